#pragma once

#include <string>
#include <string_view>

namespace tovin {

// The place that packs are fetched from: a folder, or a file:// or https:// address.
class PackSource {
 public:
  explicit PackSource(const std::string& setting);

  // False for none, for a folder that is not there and for an address of any other kind.
  bool IsAvailable() const;
  bool IsFolder() const { return !folder_.empty(); }
  std::string AddressOf(const std::string& file) const;
  // Only for a folder.
  std::string PathOf(const std::string& file) const;

 private:
  std::string address_;
  std::string folder_;
};

// An https address, or a plain http one to 127.0.0.1: anything else could be read or changed on the way.
bool IsSecureAddress(const std::string& address);

// The sum that a list in the format of sha256sum gives for a file, in lower case; empty if it gives none.
std::string ListedSum(std::string_view list, std::string_view file);

}  // namespace tovin
