// One line of an .anim file, taken apart word by word. What is wrong is thrown as a BadSource.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/skeleton/keys.h"
#include "engine/core/geometry.h"

namespace tovin::rig {

// Views the text and the file name it is given.
class Line {
 public:
  Line(std::string_view text, std::string_view file, int number)
      : rest_(text), file_(file), number_(number) {}

  std::string Place() const;
  [[noreturn]] void Fail(std::string_view why, std::string_view word) const;

  bool Done() const { return rest_.empty(); }
  // The next word, or what stands in double quotes.
  std::string_view Word();
  // All that is left, or that comes before `separator`.
  std::string_view Rest(std::string_view separator = {});
  // The rest as keys and waves: "0:0 0.4:30! ~5/0.8@0.25 0.2-1".
  Keys RestAsKeys(float atRest);

  float Number(std::string_view word) const;
  float Positive(std::string_view word) const;
  // "12,-4".
  Vec2 Point(std::string_view word) const;
  // "0.2-1.5" or "0.2-"; nothing for a word of any other shape.
  std::optional<Span> AsSpan(std::string_view word) const;

 private:
  Wave AsWave(std::string_view word) const;
  Key AsKey(std::string_view word) const;

  std::string_view rest_;
  std::string_view file_;
  int number_;
};

// The text before and after the first `separator`; without one, all of it is before.
struct Halves {
  std::string_view before;
  std::string_view after;
};
Halves Cut(std::string_view text, std::string_view separator);

}  // namespace tovin::rig
