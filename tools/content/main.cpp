// Makes the game's resources and packs from the sources in assets/. See docs/content.md.
#include <fmt/core.h>

#include <cstdlib>

#include "content/build_content.h"

namespace {

using tovin::tool::Path;

// The user's own, so that every checkout and build folder shares it.
Path CacheFolder(const Path& buildFolder) {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
    return Path(cache) / "tovins-letters/content";
  if (const char* home = std::getenv("HOME"); home && *home)
    return Path(home) / ".cache/tovins-letters/content";
  return buildFolder / "cache";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: content <project folder> <build folder>\n");
    return 2;
  }
  const Path project = argv[1];
  try {
    tovin::tool::BuildContent({.assets = project / "assets",
                               .iconSet = project / "node_modules/@iconify-json/fluent-emoji-flat/icons.json",
                               .build = argv[2],
                               .cache = CacheFolder(argv[2])});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
