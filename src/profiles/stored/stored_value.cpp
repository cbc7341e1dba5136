/*
 * Connects declared values to their two stores: device values go to the preferences, child values
 * to the active child's document through UserDataManager. Types with their own storage format get
 * specialised accessors, and the explicit instantiations make the templates available to other
 * source files.
 */
#include "profiles/stored/stored_value.h"

#include "platform/preferences.h"
#include "profiles/user_data_manager.h"

namespace tovin {

template <>
int DeviceValue<int>::Get() const {
  return Preferences::GetInt(key, fallback);
}
template <>
std::string DeviceValue<std::string>::Get() const {
  return Preferences::GetString(key, fallback);
}
template <>
void DeviceValue<int>::Set(const int& value) const {
  Preferences::SetInt(key, value);
}
template <>
void DeviceValue<std::string>::Set(const std::string& value) const {
  Preferences::SetString(key, value);
}
template <typename T>
bool DeviceValue<T>::IsSet() const {
  return Preferences::HasKey(key);
}
template <typename T>
void DeviceValue<T>::Forget() const {
  Preferences::DeleteKey(key);
}
// Stands after the specialisations of Get and Set, which must be declared before anything
// instantiates them.
template struct DeviceValue<int>;
template struct DeviceValue<std::string>;

template <typename T>
T DeviceValues<T>::Get(std::string_view name) const {
  // The DeviceValue below holds only a view of the key, so the joined string needs a name that
  // outlives the call. Prefix "IsDone_" with name "Farm" gives "IsDone_Farm".
  const std::string key = std::string(prefix).append(name);
  return DeviceValue<T>{key, fallback, meaning}.Get();
}
template <typename T>
void DeviceValues<T>::Set(std::string_view name, const T& value) const {
  const std::string key = std::string(prefix).append(name);
  DeviceValue<T>{key, fallback, meaning}.Set(value);
}
template struct DeviceValues<int>;
template struct DeviceValues<std::string>;

// The child's document keeps every entry as text: numbers in decimal, flags as "True" or "False".
template <>
int ChildValue<int>::Get() const {
  // The integer getter gives 0 for a missing entry, so emptiness is tested first. With fallback 5,
  // no text reads as 5 and "0" reads as 0.
  if (UserDataManager::GetPrefsValueString(key).empty()) return fallback;
  return UserDataManager::GetPrefsValueInt(key);
}
template <>
bool ChildValue<bool>::Get() const {
  return UserDataManager::GetPrefsValueBool(key, fallback);
}
template <>
std::string ChildValue<std::string>::Get() const {
  const std::string value = UserDataManager::GetPrefsValueString(key);
  // A stored empty string cannot be told from a missing entry: both read as the fallback.
  return value.empty() ? std::string(fallback) : value;
}
template <>
void ChildValue<int>::Set(const int& value) const {
  UserDataManager::SetPrefsValue(key, value);
}
template <>
void ChildValue<bool>::Set(const bool& value) const {
  UserDataManager::SetPrefsValueBool(key, value);
}
template <>
void ChildValue<std::string>::Set(const std::string& value) const {
  UserDataManager::SetPrefsValue(key, value);
}
template struct ChildValue<int>;
template struct ChildValue<bool>;
template struct ChildValue<std::string>;

}  // namespace tovin
