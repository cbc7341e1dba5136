#include "platform/delivery/pack_source.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include "engine/core/strings.h"
#include "platform/files.h"

namespace tovin {
namespace {

constexpr size_t kSumDigits = 64;

class Url {
 public:
  bool Set(CURLUPart part, const std::string& text, unsigned flags = 0) {
    return curl_url_set(url_.get(), part, text.c_str(), flags) == CURLUE_OK;
  }

  std::string Get(CURLUPart part, unsigned flags = 0) const {
    char* text = nullptr;
    if (curl_url_get(url_.get(), part, &text, flags) != CURLUE_OK) return "";
    const std::string copy = text;
    curl_free(text);
    return copy;
  }

 private:
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
};

// Everything but letters, digits and slashes, so that no character of a name has a meaning in the address.
std::string Escaped(std::string_view path) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string escaped;
  for (const unsigned char c : path) {
    if (std::isalnum(c) || Contains("/._-", std::string(1, c))) {
      escaped += c;
    } else {
      escaped += {'%', kDigits[c / 16], kDigits[c % 16]};
    }
  }
  return escaped;
}

}  // namespace

PackSource::PackSource(const std::string& setting) {
  if (setting.empty()) return;
  if (!Contains(setting, "://")) {
    folder_ = std::filesystem::absolute(setting);
    return;
  }
  Url url;
  if (!url.Set(CURLUPART_URL, setting)) return;
  if (url.Get(CURLUPART_SCHEME) == "file") folder_ = url.Get(CURLUPART_PATH, CURLU_URLDECODE);
  // Plain HTTP would let anyone on the way change a pack and its sum alike.
  if (IsSecureAddress(setting)) address_ = setting;
}

bool IsSecureAddress(const std::string& address) {
  Url url;
  if (address.empty() || !url.Set(CURLUPART_URL, address)) return false;
  const std::string scheme = url.Get(CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && url.Get(CURLUPART_HOST) == "127.0.0.1");
}

bool PackSource::IsAvailable() const { return IsFolder() ? FolderExists(folder_) : !address_.empty(); }

std::string PackSource::AddressOf(const std::string& file) const {
  return IsFolder() ? "file://" + Escaped(PathOf(file)) : JoinPath(address_, Escaped(file));
}

std::string PackSource::PathOf(const std::string& file) const { return JoinPath(folder_, file); }

std::string ListedSum(std::string_view list, std::string_view file) {
  for (const std::string& line : SplitList(list, '\n')) {
    // The sum, a space, a space or a star, the name.
    if (line.size() > kSumDigits + 2 && line.substr(kSumDigits + 2) == file) {
      return ToLower(line.substr(0, kSumDigits));
    }
  }
  return "";
}

}  // namespace tovin
