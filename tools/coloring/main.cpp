// Writes what the coloring pictures are made of into the sources (docs/coloring.md):
//   coloring_pictures letters PACK_FOLDER [FONT]   every letter's drawing and template
//   coloring_pictures template DRAWING.svg         prints a background drawing's template
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "coloring/letter_drawing.h"
#include "coloring/picture_template.h"

namespace {

using tovin::tool::BackgroundTemplate;
using tovin::tool::DrawLetter;
using tovin::tool::LetterTemplate;
namespace fs = std::filesystem;

// WriteLetters stops at the closing zero, so each character in this string yields one drawing and
// one template.
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& file, const std::string& text) {
  // An ofstream creates a file but no folders, so they have to exist before it opens.
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// `name` serves only the error: a letter when called from WriteLetters, a file path when called
// from main.
tovin::PictureDrawing ReadDrawing(const std::string& text, const std::string& name) {
  auto drawing = tovin::ReadPictureDrawing(text);
  if (!drawing) throw std::runtime_error(name + " is not well-formed");
  return *drawing;
}

void WriteLetters(const fs::path& pack, const std::string& font) {
  for (const char* letter = kLetters; *letter; ++letter) {
    const std::string name(1, *letter);
    const tovin::tool::LetterDrawing drawing = DrawLetter(name, font);
    Write(pack / "art" / "letters" / (name + ".svg"), drawing.svg);
    // The SVG just drawn is parsed again, so the template's groups come from the same text that
    // was saved.
    Write(pack / "templates" / "pictures" / (name + ".xml"),
          LetterTemplate(name, ReadDrawing(drawing.svg, name), drawing.width, drawing.height));
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // With no arguments the command is empty, matches neither mode and ends at the usage text.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "letters" && argc >= 3) {
      WriteLetters(argv[2], argc > 3 ? argv[3] : "Andika");
    } else if (command == "template" && argc == 3) {
      const fs::path file = argv[2];
      // The template is named by the bare stem, so `art/farm.svg` gives `farm`, while an error
      // shows the full path.
      std::cout << BackgroundTemplate(file.stem().string(), ReadDrawing(Read(file), file.string()));
    } else {
      std::cerr << "usage: coloring_pictures letters PACK_FOLDER [FONT] | template DRAWING.svg\n";
      // 2 means a wrong command line; 1, below, means that the work itself failed.
      return 2;
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
