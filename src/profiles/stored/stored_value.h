#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace tovin {

// A value kept between runs, declared once beside the code that owns it: its key as the files spell it, what
// it reads as while unset, and a line of what it means. Nothing else names the key.
//
// A DeviceValue lives in the device preferences and outlives every child; it holds a number or a string. A
// ChildValue is an entry of the active child's document and follows her: it holds a number, a flag or a
// string, and only the entries her document was made with can be written (docs/profiles.md).
template <typename T>
using StoredFallback = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

template <typename T>
struct DeviceValue {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::string>);
  std::string_view key;
  StoredFallback<T> fallback;
  std::string_view meaning;

  T Get() const;
  void Set(const T& value) const;
  bool IsSet() const;
  void Forget() const;
};

// Device values whose keys share a prefix and end in a name, as "IsDone_" and a pack's name.
template <typename T>
struct DeviceValues {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::string>);
  std::string_view prefix;
  StoredFallback<T> fallback;
  std::string_view meaning;

  T Get(std::string_view name) const;
  void Set(std::string_view name, const T& value) const;
};

template <typename T>
struct ChildValue {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>);
  std::string_view key;
  StoredFallback<T> fallback;
  std::string_view meaning;

  T Get() const;
  void Set(const T& value) const;
};

}  // namespace tovin
