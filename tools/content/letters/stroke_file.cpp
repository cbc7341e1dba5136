/*
 * Turns the lines of a strokes file into letters, each with its strokes as sampled centre lines.
 * One reader goes through English's file, then the base language's if one is named, then the
 * language's own, and keeps all their shapes in one list. Lookups search that list from its end,
 * so the nearest language wins, and `first_` marks where the current file's letters begin.
 * Headings set the style or begin a letter, and indented lines add strokes to the latest letter. A
 * line that breaks a rule ends the reading with an error.
 */
#include "content/letters/stroke_file.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/letters/printed_form.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr std::string_view kFileName = "strokes.txt";
constexpr std::string_view kMarkList = "mark";
constexpr std::string_view kEnglish = "en";
constexpr float kShortestStroke = 40;
constexpr float kThinnestPen = 20;

// Reads files one after another, so that a later one can use the shapes of an earlier one.
class Reader {
 public:
  explicit Reader(Path languagesFolder) : languagesFolder_(std::move(languagesFolder)) {}

  std::vector<Letter> Read(const Path& file) {
    if (!exists(file)) return {};
    // Only shapes carry over from the file before: each file has to set its own pen and lines.
    first_ = shapes_.size();
    style_ = {};
    for (const Line& line : ReadLines(file)) {
      Words words(line);
      line.indented ? ReadStrokes(words, line.place) : ReadHeading(words, line.place);
      words.ExpectEnd();
    }
    // Copies, because the shapes must stay for later files to use. Marks must have strokes too, so
    // they are dropped only after the check, and from the copy alone.
    std::vector<Letter> letters(shapes_.begin() + first_, shapes_.end());
    for (const Letter& letter : letters) {
      if (letter.strokes.empty()) throw SourceError(letter.place, letter.name + " has no strokes");
    }
    std::erase_if(letters, [](const Letter& letter) { return letter.list == kMarkList; });
    return letters;
  }

 private:
  void ReadHeading(Words& words, const Place& place) {
    const std::string word = words.Take("a heading");
    if (word == "base") {
      ReadBase(words);
    } else if (word == "pen") {
      style_.pen = words.Number();
    } else if (word == "lines") {
      for (float& height : style_.lines) height = words.Number();
    } else if (word == "capital" || word == "small" || word == kMarkList) {
      // The letter copies the style as it is now, so a later pen or lines heading changes only the
      // letters that follow it.
      Begin({word, words.Take("a name"), place, {}, style_.pen, style_.lines}, words);
    } else {
      words.Fail(fmt::format("expected base, pen, lines, capital, small or mark, not '{}'", word));
    }
  }

  // Another language's letters, which this one's may use before English's.
  void ReadBase(Words& words) {
    const std::string folder = words.Take("a language's folder");
    if (inBase_) words.Fail("a base language may not have a base of its own");
    if (shapes_.size() != first_) words.Fail("'base' comes before the first letter");
    if (folder == kEnglish) words.Fail("every language may use English's letters without naming it");
    const Path file = languagesFolder_ / folder / kFileName;
    if (folder.find_first_of("/.") != std::string::npos || !exists(file))
      words.Fail(fmt::format("no language '{}' with strokes of its own lies beside English", folder));
    // Read clears the style and fills it from the base's file, so this file's own is put back
    // afterwards. `first_` then moves past the base's letters: they can be used, but are not
    // returned with this language's and do not count as duplicates of them.
    const Letter style = style_;
    inBase_ = true;
    Read(file);
    inBase_ = false;
    first_ = shapes_.size();
    style_ = style;
  }

  void Begin(Letter letter, const Words& words) {
    // Until a file sets them, the pen and the lines are 0, which fails both tests.
    if (letter.pen < kThinnestPen || letter.lines[2] <= letter.lines[0]) {
      words.Fail(fmt::format("set 'pen' (at least {}) and 'lines' before the first letter", kThinnestPen));
    }
    if (letter.name.empty() || letter.name.find_first_of("_/\\.<>&") != std::string::npos) {
      words.Fail("a name may hold none of _ / \\ . < > &");
    }
    // Case is ignored only within one list: a capital A and a small a can stand together, but a
    // small a and a small A cannot.
    const auto same = [&letter](const Letter& other) {
      return other.list == letter.list && EqualsIgnoringCase(other.name, letter.name);
    };
    if (std::any_of(shapes_.begin() + first_, shapes_.end(), same))
      words.Fail(letter.name + " is here twice");
    shapes_.push_back(std::move(letter));
  }

  void ReadStrokes(Words& words, const Place& place) {
    // Compared with `first_` because the list may already hold other languages' letters, and a
    // stray stroke would join the last of those.
    if (shapes_.size() == first_) words.Fail("a stroke belongs under a letter");
    const std::vector<Stroke> strokes = words.Accept("use")       ? ReadUse(words)
                                        : words.Accept("letters") ? ReadLettersSideBySide(words, place)
                                        : words.Accept("tap")     ? std::vector<Stroke>{Stroke{words.Point()}}
                                                              : std::vector<Stroke>{ReadStrokePath(words)};
    // Copied strokes are measured here too, as a scale may have made them too short. A tap has one
    // point and no length, so it is let through.
    for (const Stroke& stroke : strokes) {
      if (stroke.size() > 1 && LengthOf(stroke) < kShortestStroke)
        words.Fail("too short to trace: make it a tap");
      shapes_.back().strokes.push_back(stroke);
    }
  }

  // The latest shape of that name: this language's own, then its base's, then English's.
  const Letter& Earlier(Words& words, std::string_view kind) const {
    const std::string name = words.Take(kind);
    // Skips the last shape, which is the one being written, so a letter may build on an earlier
    // one of its own name. Case counts here, unlike in the test for duplicates.
    const auto found = std::find_if(shapes_.rbegin() + 1, shapes_.rend(),
                                    [&name](const Letter& shape) { return shape.name == name; });
    if (found == shapes_.rend())
      words.Fail(fmt::format("no letter or mark '{}' comes before this line", name));
    if (found->strokes.empty()) words.Fail(name + " has no strokes yet");
    return *found;
  }

  // Each option may be left out, but they come in this order; one out of place is left over and
  // refused at the end of the line. Only strokes are taken, so the new letter's pen draws them,
  // whatever the scale.
  std::vector<Stroke> ReadUse(Words& words) const {
    const Letter& used = Earlier(words, "a letter or a mark");
    const Vec2 scale = words.Accept("scale") ? words.Point() : Vec2(1, 1);
    const float turn = words.Accept("turn") ? words.Number() : 0;
    const Vec2 shift = words.Accept("at") ? words.Point() : Vec2();
    return used.Transformed(Matrix::Of(shift, turn, scale)).strokes;
  }

  // A digraph such as Cs: the strokes of each letter in turn, the middle of each as far from that of the
  // one before as the font prints them.
  std::vector<Stroke> ReadLettersSideBySide(Words& words, const Place& place) const {
    std::vector<Stroke> strokes;
    const Letter* before = nullptr;
    float middle = 0;
    do {
      const Letter& letter = Earlier(words, "a letter");
      // Ink reaches half a pen beyond both lines: with lines at 0 and 400 and a pen of 50, it is
      // 450 high.
      const float capitalInk = letter.lines[2] - letter.lines[0] + letter.pen;
      // If the last middle is at 100, the font's distance is 150 and this letter's own middle is
      // at 60, it shifts by 100 + 150 - 60 = 190, and its middle comes to 250.
      const float shift = before ? middle + PrintedDistance(before->name, letter.name, capitalInk, place) -
                                       letter.Ink().Centre().x
                                 : 0;
      middle = letter.Ink().Centre().x + shift;
      for (const Stroke& stroke : letter.Transformed(Matrix::Of({shift, 0})).strokes)
        strokes.push_back(stroke);
      before = &letter;
    } while (!words.Done());
    return strokes;
  }

  Path languagesFolder_;
  std::vector<Letter> shapes_;
  size_t first_ = 0;
  Letter style_;
  bool inBase_ = false;
};

}  // namespace

// Needs at least one stroke, and no empty ones. With a pen of 50 a tap is 60 wide, so one at
// 100,400 has ink from 70,370 to 130,430.
Rect Letter::Ink() const {
  Vec2 low = strokes[0][0], high = low;
  for (const Stroke& stroke : strokes) {
    const float reach = WidthOf(stroke) / 2;
    for (const Vec2 point : stroke) {
      low = {std::min(low.x, point.x - reach), std::min(low.y, point.y - reach)};
      high = {std::max(high.x, point.x + reach), std::max(high.y, point.y + reach)};
    }
  }
  return {low, high - low};
}

Letter Letter::Transformed(const Matrix& matrix) const {
  Letter moved = *this;
  for (Stroke& stroke : moved.strokes) {
    for (Vec2& point : stroke) point = matrix.Point(point);
  }
  // Heights are followed at x = 0, so they hold for the whole letter only if the matrix does not
  // turn it.
  for (float& height : moved.lines) height = matrix.Point({0, height}).y;
  // The pen follows the vertical scale. Taking a length keeps it positive when the matrix flips y.
  moved.pen *= matrix.yAxis.Length();
  return moved;
}

std::vector<Letter> ReadLetters(const Path& languageFolder, const Path& languagesFolder) {
  Reader reader(languagesFolder);
  // Read for its shapes alone; the letters it returns are dropped.
  if (languageFolder.filename() != kEnglish) reader.Read(languagesFolder / kEnglish / kFileName);
  return reader.Read(languageFolder / kFileName);
}

std::vector<Letter> ReadLetters(const Path& languageFolder) {
  return ReadLetters(languageFolder, languageFolder.parent_path());
}

// Each language gets a fresh reader, so a name that several languages write comes back once for
// each of them.
std::vector<Letter> ReadAllLetters(const Path& languagesFolder) {
  std::vector<Letter> letters;
  for (const Path& file : FilesBelow(languagesFolder)) {
    if (file.filename() == kFileName)
      std::ranges::move(ReadLetters(file.parent_path()), back_inserter(letters));
  }
  return letters;
}

}  // namespace tovin::tool
