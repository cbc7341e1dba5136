/*
 * Hashes bytes with OpenSSL and spells each digest byte as two digits, so 10 becomes `0a` and the
 * text has 64 characters.
 */
#include "content/core/hash.h"

#include <fmt/core.h>
#include <openssl/sha.h>

namespace tovin::tool {

std::string Sha256(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  std::string text;
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace tovin::tool
