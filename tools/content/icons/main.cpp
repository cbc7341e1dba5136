// Draws the menu icon from its vector in the sizes that menus take from an icon theme:
// `menu_icons ICON.svg THEME NAME SIZE...` writes THEME/<size>x<size>/apps/NAME.png for each size.
#include <fmt/core.h>

#include <string>

#include "content/core/pictures.h"

int main(int argc, char** argv) {
  using namespace tovin::tool;
  if (argc < 5) {
    fmt::print(stderr, "usage: menu_icons <icon.svg> <theme folder> <name> <size>...\n");
    return 2;
  }
  try {
    const Path icon = argv[1];
    const std::string svg = ReadFile(icon);
    for (int index = 4; index < argc; ++index) {
      const int size = std::stoi(argv[index]);
      const Path png =
          Path(argv[2]) / fmt::format("{0}x{0}", size) / "apps" / (std::string(argv[3]) + ".png");
      WriteFile(png, SvgToPng(svg, size, size, {icon}));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
