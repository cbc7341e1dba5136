#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <cstring>

#include "content/languages/language.h"
#include "content/letters/printed_form.h"
#include "content/letters/tracing_files.h"
#include "content/letters/writing_drawings.h"
#include "engine/animation/spline.h"
#include "engine/core/strings.h"
#include "tracing/layout/letter_layout.h"

namespace tovin::tool {
namespace {

Path Languages() { return canonical(Path("/proc/self/exe")).parent_path() / "../../assets/languages"; }

// A mask, read as the classic engine reads it.
class Mask {
 public:
  explicit Mask(std::string_view png) {
    const auto read = [](void* from, unsigned char* bytes, unsigned size) {
      auto& rest = *static_cast<std::string_view*>(from);
      std::memcpy(bytes, rest.data(), size);
      rest.remove_prefix(size);
      return CAIRO_STATUS_SUCCESS;
    };
    picture_ = cairo_image_surface_create_from_png_stream(read, &png);
  }
  Mask(const Mask&) = delete;
  ~Mask() { cairo_surface_destroy(picture_); }

  Vec2 Size() const {
    return Vec2(cairo_image_surface_get_width(picture_), cairo_image_surface_get_height(picture_));
  }

  // The number of the stroke that owns the pixel under a layout point, or 0.
  int StrokeAt(Vec2 point) const {
    const Vec2 at = point + Size() / 2;
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture_));
    const uint32_t argb = pixels[int(at.x) + int(Size().x) * (int(Size().y) - 1 - int(at.y))];
    return (argb | 0xFF0000) == 0xFFFFFFFF ? 256 - (argb >> 16 & 255) : 0;
  }

 private:
  cairo_surface_t* picture_;
};

void ExpectTraceable(const LetterStroke& stroke, int number, const Mask& mask, float pen) {
  int ownPoints = 0;
  for (const Vec2 point : stroke.points) {
    // A pixel of a later stroke would never be done, and the stroke never accepted.
    const int owner = mask.StrokeAt(point);
    ASSERT_TRUE(owner >= 1 && owner <= number) << point.x << "," << point.y << " is stroke " << owner << "'s";
    ownPoints += owner == number;
  }
  EXPECT_GT(ownPoints, 0) << "earlier strokes hide it";
  EXPECT_GT(stroke.eraseRadius, pen * 0.6f);
  if (stroke.tap) return;

  ASSERT_GE(stroke.fixedPoints.size(), 3u);
  const Spline road(stroke.fixedPoints);
  EXPECT_LT(Distance(road.Position(0), stroke.start), 10);
  EXPECT_LT(Distance(road.Position(1), stroke.end), 10);
  for (float along = 0; along < road.Length(); along += 10) {
    const float fraction = along / road.Length();
    const Vec2 side = road.Tangent(fraction).Perpendicular() * (pen * 0.35f);
    ASSERT_TRUE(mask.StrokeAt(road.Position(fraction) + side) &&
                mask.StrokeAt(road.Position(fraction) - side))
        << "the road leaves the letter " << along << " along";
  }
}

TEST(Letters, EveryLetterOfEveryLanguageFitsTheScreenAndCanBeTracedOnItsMask) {
  const std::vector<Letter> letters = ReadAllLetters(Languages());
  ASSERT_GE(letters.size(), 52u);
  for (const Letter& letter : letters) {
    SCOPED_TRACE(letter.place.ToString());
    const FramedLetter framed = Frame(letter);
    std::string problem;
    const std::optional<LetterLayout> layout = LetterLayout::Parse(LayoutJson(framed), problem);
    ASSERT_TRUE(layout) << problem;
    const Mask mask(MaskPng(framed));
    ASSERT_EQ(mask.Size(), layout->size);
    EXPECT_LE(std::max(layout->size.x, layout->size.y), 532);
    ASSERT_EQ(layout->strokes.size(), letter.strokes.size());
    for (int number = 1; const LetterStroke& stroke : layout->strokes) {
      SCOPED_TRACE("stroke " + std::to_string(number));
      ExpectTraceable(stroke, number++, mask, layout->penWidth);
    }
  }
}

// A round pen end misses the corners of a printed stem's square one, and the font's lines swell and thin
// where the pen's keep one width: a letter traced just as it is printed leaves no more than this of it bare.
constexpr float kMostOfPrintLeftBare = 0.1f;

TEST(Letters, EveryLetterOfEveryLanguageIsTracedOverItsPrintedForm) {
  int measured = 0;
  for (const Path& file : FilesBelow(Languages())) {
    if (file.filename() != "strokes.txt") continue;
    const std::string font = ReadLanguage(file.parent_path()).font;
    for (const Letter& letter : ReadLetters(file.parent_path())) {
      ++measured;
      EXPECT_LE(ShareOfPrintLeftBare(letter, font), kMostOfPrintLeftBare)
          << letter.list << " " << letter.name << " of " << letter.place.ToString();
    }
  }
  EXPECT_EQ(measured, std::ssize(ReadAllLetters(Languages())));
}

TEST(Letters, AStrokeOffItsPrintedFormLeavesItBare) {
  Letter stick{"small", "l", {}, {{{0, 400}, {0, 0}}}, 74, {0, 250, 400}};
  EXPECT_LT(ShareOfPrintLeftBare(stick, "Andika"), kMostOfPrintLeftBare);
  stick.name = "o";
  EXPECT_GT(ShareOfPrintLeftBare(stick, "Andika"), 0.5f);
}

TEST(Letters, EachAlphabetHasStrokesForAllItsOwnLetters) {
  const std::pair<std::string, std::string_view> alphabets[] = {
      {"en", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
      {"es", "Ññ"},
      {"de", "ÄÖÜäöüßß"},
      {"ru", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
      {"hi", "कखगघङचछजझञटठडढणतथदधनपफबभमयरलवशषसहक्षत्रज्ञअआइईउऊऋएऐओऔअंअः"}};
  for (const auto& [code, alphabet] : alphabets) {
    std::string names;
    for (const Letter& letter : ReadLetters(Languages() / code)) names += letter.name;
    EXPECT_EQ(names, alphabet);
  }
}

TEST(Letters, WritingDrawingsKeepAccentsInNodesOfTheirOwn) {
  const FileSet drawings = WritingDrawings(ReadAllLetters(Languages()));
  EXPECT_EQ(drawings.size(), 27u);
  const auto strokesIn = [&drawings](const std::string& file, const std::string& id) {
    for (const std::string& node : Split(drawings.at(file), '\n')) {
      if (node.starts_with("<g id=\"" + id + "\"")) return int(std::count(node.begin(), node.end(), 'M'));
    }
    return 0;
  };
  EXPECT_EQ(strokesIn("A.svg", "Letter"), 3);
  EXPECT_EQ(strokesIn("A.svg", "Letter1"), 2);
  EXPECT_EQ(strokesIn("A.svg", "Ä"), 2);
  EXPECT_EQ(strokesIn("N.svg", "ñ"), 1);
  EXPECT_EQ(strokesIn("B1.svg", "Letter"), 2);
}

TEST(Letters, AMistakeInTheStrokesIsReportedWithItsLine) {
  const std::tuple<std::string, int, std::string_view> cases[] = {
      {"  0,400 -- 0,0 -- 200,0", 4, "corner at 0,0"},
      {"  0,400 .. 0,0 .. 0,200", 4, "corner"},
      {"  0,400 0,0", 4, "expected '--'"},
      {"  0,400 -- 0;0", 4, "expected a point"},
      {"  0,400", 4, "two points"},
      {"  0,400 -- 0,390", 4, "too short"},
      {"  use X", 4, "no letter or mark 'X'"},
      {"  tap 1,1 2,2", 4, "did not expect"},
      {"small y\n  tap 1,1", 3, "no strokes"},
      {"  tap 1,1\ncapital x", 5, "twice"},
      {"  tap 1,1\nsmall a_b", 5, "name"},
  };
  const Path folder = Path(testing::TempDir()) / ("strokes" + std::to_string(getpid()));
  for (const auto& [text, line, message] : cases) {
    WriteFile(folder / "xx/strokes.txt", "pen 70\nlines 0 200 400\ncapital X\n" + text);
    std::string error;
    try {
      ReadLetters(folder / "xx");
    } catch (const SourceError& thrown) {
      error = thrown.what();
    }
    EXPECT_TRUE(Contains(error, "strokes.txt:" + std::to_string(line)) && Contains(error, message))
        << text << "\n"
        << error;
  }
  remove_all(folder);
}

}  // namespace
}  // namespace tovin::tool
