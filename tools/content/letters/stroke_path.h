// The notation for one stroke's centre line. See docs/content.md.
#pragma once

#include <string>
#include <vector>

#include "content/core/source.h"
#include "engine/core/geometry.h"

namespace tovin::tool {

// Points close enough together to draw as a smooth line, in the direction of writing. One point is a tap.
using Stroke = std::vector<Vec2>;

// Takes the words of a line one by one, and blames the line for any that is not what it should be.
class Words {
 public:
  explicit Words(const Line& line) : place_(line.place), words_(SplitWords(line.text, line.place)) {}

  bool Done() const { return next_ == words_.size(); }
  // Takes the next word only if it is this one.
  bool Accept(std::string_view word);
  std::string Take(std::string_view expected);
  float Number();
  Vec2 Point();
  void ExpectEnd();
  [[noreturn]] void Fail(std::string_view message) const { throw SourceError(place_, message); }

 private:
  Place place_;
  std::vector<std::string> words_;
  size_t next_ = 0;
};

// Reads "0,400 -- 110,400 .. 210,300 down .. 110,200 -- 0,200". Refuses a stroke with a corner in it: a
// vehicle could not drive round one.
Stroke ReadStrokePath(Words& words);

float LengthOf(const Stroke& stroke);
Vec2 PointAlong(const Stroke& stroke, float distance);

}  // namespace tovin::tool
