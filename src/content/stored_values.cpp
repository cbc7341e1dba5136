/*
 * Reads, checks and clears a text kept on the device for each pack. The three functions share
 * WithHashOf, so they agree on the key.
 */
#include "content/stored_values.h"

namespace tovin {
namespace {

constexpr std::string_view kHashEnding = "_hash";
constexpr std::string_view kHashMeaning = "The pack's version in the cache of an earlier release.";

template <typename Use>
auto WithHashOf(std::string_view packName, Use use) {
  // The pack "sound_en" gives the key "sound_en_hash". The key lives only until `use` returns.
  const std::string key = std::string(packName).append(kHashEnding);
  return use(DeviceValue<std::string>{key, "", kHashMeaning});
}

}  // namespace

std::string CachedPackHash(std::string_view packName) {
  return WithHashOf(packName, [](const DeviceValue<std::string>& hash) { return hash.Get(); });
}

bool HasCachedPackHash(std::string_view packName) {
  return WithHashOf(packName, [](const DeviceValue<std::string>& hash) { return hash.IsSet(); });
}

void ClearCachedPackHash(std::string_view packName) {
  // Writes the default value instead of removing the entry.
  WithHashOf(packName, [](const DeviceValue<std::string>& hash) { hash.Set(""); });
}

}  // namespace tovin
