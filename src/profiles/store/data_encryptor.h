#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovin {

// The whole-file cipher of stored documents: AES-256 in ECB mode with PKCS7 padding, as Base64 on one line.
// The key is the build setting TOVIN_PROFILE_KEY.
struct DataEncryptor {
  // Nothing if the cipher fails; never the text itself.
  static std::optional<std::string> Encrypt(std::string_view text);
  // A text that cannot be decrypted comes back unchanged, so a plain document still loads.
  static std::string Decrypt(std::string_view text);
};

}  // namespace tovin
