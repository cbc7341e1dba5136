#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tovin {

// Owns an open file of the operating system. After a failure, errno says why.
class Descriptor {
 public:
  Descriptor() = default;
  // `flags` are those of open(2). Programs that the game starts do not inherit the file.
  Descriptor(const std::string& path, int flags);
  // Takes over a file already open.
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor();

  explicit operator bool() const { return number_ >= 0; }
  int Number() const { return number_; }
  bool WriteAll(std::string_view bytes) const;

 private:
  int number_ = -1;
};

}  // namespace tovin
