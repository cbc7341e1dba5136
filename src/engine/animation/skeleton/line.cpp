/*
 * Takes a line apart from the front: Word and Rest cut a piece off rest_ and trim what follows,
 * and the other readers turn such pieces into numbers, points, keys and waves. RestAsKeys joins
 * the two and tells the kinds of word apart by their shape. Text that does not fit ends in a
 * BadSource that carries the file and line number.
 */
#include "engine/animation/skeleton/line.h"

#include <fmt/core.h>

#include "engine/animation/skeleton/readers.h"
#include "engine/core/strings.h"

namespace tovin::rig {

Halves Cut(std::string_view text, std::string_view separator) {
  // An empty separator counts as missing, which is how Rest() hands over the whole remainder.
  const size_t at = separator.empty() ? text.npos : text.find(separator);
  if (at == text.npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

std::string Line::Place() const { return fmt::format("{}:{}", file_, number_); }

void Line::Fail(std::string_view why, std::string_view word) const {
  throw BadSource{fmt::format("{}: {} \"{}\"", Place(), why, word)};
}

std::string_view Line::Word() {
  if (!rest_.starts_with('"')) return Rest(" ");
  rest_.remove_prefix(1);
  return Rest("\"");
}

std::string_view Line::Rest(std::string_view separator) {
  if (Done()) throw BadSource{Place() + ": the line ends too soon"};
  const auto [before, after] = Cut(rest_, separator);
  rest_ = Trim(after);
  return Trim(before);
}

Keys Line::RestAsKeys(float atRest) {
  Keys result;
  do {
    const std::string_view word = Word();
    if (word.starts_with('~') || word.starts_with('^')) {
      result.waves.push_back(AsWave(word));
    } else if (const std::optional<Span> span = AsSpan(word)) {
      // A span belongs to the wave just before it, so "~5/0.8 0.2-1" limits that wave alone.
      if (result.waves.empty()) Fail("a wave must come before the times", word);
      result.waves.back().span = *span;
    } else {
      const Key key = AsKey(word);
      // Equal times are refused too, since the curve divides by the gap between neighbouring keys.
      if (!result.keys.empty() && key.time <= result.keys.back().time) Fail("time must go forwards at", word);
      result.keys.push_back(key);
    }
  } while (!Done());
  // With waves alone, they swing about the resting value.
  if (result.keys.empty()) result.keys.push_back({0, atRest});
  return result;
}

float Line::Number(std::string_view word) const {
  const std::optional<float> number = ParseFloat(word);
  if (!number || !std::isfinite(*number)) Fail("expected a number, not", word);
  return *number;
}

float Line::Positive(std::string_view word) const {
  if (Number(word) <= 0) Fail("expected a number above 0, not", word);
  return Number(word);
}

Vec2 Line::Point(std::string_view word) const {
  const auto [x, y] = Cut(word, ",");
  return {Number(x), Number(y)};
}

std::optional<Span> Line::AsSpan(std::string_view word) const {
  const auto [from, to] = Cut(word, "-");
  // Equal sizes mean that no dash was found.
  if (from.size() == word.size() || !ParseFloat(from)) return std::nullopt;
  const Span span{Number(from), to.empty() ? kForEver : Number(to)};
  if (span.to <= span.from) Fail("time must go forwards in", word);
  return span;
}

Wave Line::AsWave(std::string_view word) const {
  const auto [shape, phase] = Cut(word.substr(1), "@");
  const auto [height, period] = Cut(shape, "/");
  return {Number(height), Positive(period), phase.empty() ? 0 : Number(phase), word.starts_with('^'), {}};
}

Key Line::AsKey(std::string_view word) const {
  // A bare number is a key at time 0, so it can only be the first key.
  if (!Contains(word, ":")) return {0, Number(word)};
  const auto [time, value] = Cut(Cut(word, "!").before, ":");
  return {Number(time), Number(value), word.ends_with('!')};
}

}  // namespace tovin::rig
