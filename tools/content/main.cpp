// Makes the game's resources and packs from the sources in assets/. See docs/content.md.
#include <fmt/core.h>

#include "content/build_content.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: content <project folder> <build folder>\n");
    return 2;
  }
  const tovin::tool::Path project = argv[1];
  try {
    tovin::tool::BuildContent({.assets = project / "assets",
                               .iconSet = project / "node_modules/@iconify-json/fluent-emoji-flat/icons.json",
                               .build = argv[2]});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
