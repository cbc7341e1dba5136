// A language's strokes.txt: how each of its letters is written. See docs/content.md.
#pragma once

#include <array>

#include "content/letters/stroke_path.h"

namespace tovin::tool {

// A letter as its writer measured it: y up, from the base line.
struct Letter {
  // "capital" or "small", which is also its folder in a pack.
  std::string list;
  // The load name, which is also the printed form.
  std::string name;
  Place place;
  std::vector<Stroke> strokes;
  float pen = 0;
  // The heights of the base, middle and top lines.
  std::array<float, 3> lines{};

  // A dot is a little fatter than a line, as in print.
  float WidthOf(const Stroke& stroke) const { return stroke.size() == 1 ? pen * 1.2f : pen; }
  Rect Ink() const;
  Letter Transformed(const Matrix& matrix) const;
};

// The letters in the file's order; none if the language has no strokes of its own. They may use the
// letters and marks of English, and those of the base language that the file may name, whose folders lie in
// `languagesFolder`: by default, beside this one.
std::vector<Letter> ReadLetters(const Path& languageFolder, const Path& languagesFolder);
std::vector<Letter> ReadLetters(const Path& languageFolder);
std::vector<Letter> ReadAllLetters(const Path& languagesFolder);

}  // namespace tovin::tool
