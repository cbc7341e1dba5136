/*
 * Encrypts a text and then puts it in Base64, or undoes both in the reverse order; Transform does
 * the cipher work for either direction. The two ways fail differently: Encrypt returns nothing,
 * while Decrypt returns its input, so its caller learns of a failure only when the result does not
 * parse.
 */
#include "profiles/store/data_encryptor.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace tovin {
namespace {

constexpr std::string_view kKey = TOVIN_PROFILE_KEY;
// AES-256 reads exactly 32 bytes from the key pointer and is told no length, so a key of another
// size has to stop the build.
static_assert(kKey.size() == 32 && kKey.find_first_not_of("0123456789") == kKey.npos,
              "TOVIN_PROFILE_KEY must be 32 decimal digits");

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> Transform(std::string_view input, Direction direction) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting, so the output outgrows the input. A text of 20
  // bytes gives a body of 16 and a tail of 16, 32 in all.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  const bool done =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, Bytes(kKey), nullptr,
                        direction == Direction::Encrypt) &&
      EVP_CipherUpdate(cipher.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(cipher.get(), Room(output) + body, &tail);
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Every 3 bytes, or part of 3, become 4 characters, and EVP_EncodeBlock adds a closing zero: 32
  // bytes need 44 characters and a buffer of 45. The resize then drops the zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  // For 44 characters ending in a single "=" this returns 33, and the resize below leaves 32. With
  // "==" both of its conditions hold, so 2 bytes come off.
  const int size = EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size()));
  // Zero, which an empty text gives, is a failure too: even an empty plain text encrypts to a
  // block of 16 bytes.
  if (size <= 0) return std::nullopt;
  // The decoder counts padding as bytes.
  bytes.resize(size - text.ends_with("=") - text.ends_with("=="));
  return bytes;
}

}  // namespace

std::optional<std::string> DataEncryptor::Encrypt(std::string_view text) {
  if (const auto encrypted = Transform(text, Direction::Encrypt)) return ToBase64(*encrypted);
  LogError("Error : the text cannot be encrypted");
  return std::nullopt;
}

std::string DataEncryptor::Decrypt(std::string_view text) {
  // Trimmed so that the padding is at the very end, where FromBase64 looks for it, even if the
  // file closes with a newline.
  const auto encrypted = FromBase64(Trim(text));
  if (auto plain = encrypted ? Transform(*encrypted, Direction::Decrypt) : std::nullopt)
    return std::move(*plain);
  LogError("Error : the text is not encrypted with this key");
  return std::string(text);
}

}  // namespace tovin
