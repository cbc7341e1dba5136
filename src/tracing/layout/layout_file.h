// A letter's layout file, read into tables. The file is a list of small named rectangles, the markers:
// "start1", "end1", "tap2", "part1-3", "fixpart1-3", "box1-40", "pen-74", "line-base".
// LetterLayout makes strokes of them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace tovin {

// The heights of the school lines that a letter is written on. Those it does not reach are absent.
struct RuledLines {
  std::optional<float> top;
  std::optional<float> middle;
  std::optional<float> base;
};

// Tables are keyed by stroke number, from 1. Points are in pixels from the document's centre, y up.
struct LayoutMarks {
  Vec2 documentSize;
  std::map<int, Vec2> startpointList;
  std::map<int, Vec2> endpointList;
  std::map<int, Vec2> tappointList;
  std::map<int, std::vector<Vec2>> partPointsList;
  std::map<int, std::vector<Vec2>> fixpartPointsList;
  // Key 0 serves every stroke that has no radius of its own.
  std::map<int, int> erSizeList;
  int totalParts = 0;
  RuledLines lines;
  float penWidth = 0;
};

// Nothing when the text is not a layout or marks a stroke's start, end or tap twice; `problem` says why.
std::optional<LayoutMarks> ReadLayoutMarks(std::string_view json, std::string& problem);

}  // namespace tovin
