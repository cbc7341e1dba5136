/*
 * Feeds pieces of data to one OpenSSL digest context and turns the result into text. Finish sets
 * the context up again at once, so that one object can take several sums in turn.
 */
#include "platform/delivery/sha256.h"

#include <fmt/core.h>
#include <openssl/evp.h>

namespace tovin {

Sha256::Sha256() : digest_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  EVP_DigestInit_ex(digest_.get(), EVP_sha256(), nullptr);
}

void Sha256::Add(std::string_view bytes) { EVP_DigestUpdate(digest_.get(), bytes.data(), bytes.size()); }

std::string Sha256::Finish() {
  unsigned char bytes[EVP_MAX_MD_SIZE];
  unsigned count = 0;
  EVP_DigestFinal_ex(digest_.get(), bytes, &count);
  EVP_DigestInit_ex(digest_.get(), EVP_sha256(), nullptr);
  std::string digits;
  // Two digits a byte, with a leading zero: 10 gives "0a", and 32 bytes give 64 digits.
  for (unsigned i = 0; i < count; ++i) digits += fmt::format("{:02x}", bytes[i]);
  return digits;
}

}  // namespace tovin
