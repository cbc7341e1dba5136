/*
 * Checks the strokes that letters are traced by: that a letter's layout and mask agree, that its
 * strokes cover the printed letter, that alphabets are complete and that mistakes are reported
 * with their line. The earlier tests read the real language folders, found from the path of the
 * running test, and the later ones write small strokes files of their own. Frame, LayoutJson and
 * MaskPng make what the game is given, and LetterLayout::Parse and Mask read it back, so writer
 * and reader are tested against each other.
 */
#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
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

// Does not depend on the working directory, but the test program has to lie two folders below the
// project's root.
Path Languages() { return canonical(Path("/proc/self/exe")).parent_path() / "../../assets/languages"; }

// A letter with each of English's marks, and letters written as two or three.
std::vector<Letter> MarkedLetters() {
  // These letters lie outside the languages folder, so that folder is passed along for the letters
  // they borrow.
  return ReadLetters(Languages() / "../../tests/tools/marked_letters", Languages());
}

// Every language's letters, and the marked ones, with the font that prints each.
std::vector<std::pair<Letter, PrintFont>> LettersAndFonts() {
  std::vector<std::pair<Letter, PrintFont>> letters;
  for (const Path& file : FilesBelow(Languages())) {
    if (file.filename() != "strokes.txt") continue;
    const Language language = ReadLanguage(file.parent_path());
    const PrintFont font{language.font, language.Tag()};
    for (Letter& letter : ReadLetters(file.parent_path())) letters.emplace_back(std::move(letter), font);
  }
  for (Letter& letter : MarkedLetters()) letters.emplace_back(std::move(letter), PrintFont());
  return letters;
}

// A mask, read as the classic engine reads it.
class Mask {
 public:
  // cairo asks for the PNG piece by piece. Each call copies the next bytes and cuts them off the
  // front of the view, so the parameter itself keeps the place. The lambda can have no captures,
  // as cairo takes a plain function pointer.
  explicit Mask(std::string_view png) {
    const auto read = [](void* from, unsigned char* bytes, unsigned size) {
      auto& rest = *static_cast<std::string_view*>(from);
      std::memcpy(bytes, rest.data(), size);
      rest.remove_prefix(size);
      return CAIRO_STATUS_SUCCESS;
    };
    picture_ = cairo_image_surface_create_from_png_stream(read, &png);
  }
  // The destructor frees the picture, so a copy would free it a second time.
  Mask(const Mask&) = delete;
  ~Mask() { cairo_surface_destroy(picture_); }

  Vec2 Size() const {
    return Vec2(cairo_image_surface_get_width(picture_), cairo_image_surface_get_height(picture_));
  }

  // The number of the stroke that owns the pixel under a layout point, or 0.
  int StrokeAt(Vec2 point) const {
    // Layout points count from the middle of the picture with y upwards. Half the size moves the
    // origin to the lower left corner, and the row is then turned over because cairo stores the
    // top row first: in a picture 200 high, y = 0 becomes 100 and reads row 99.
    const Vec2 at = point + Size() / 2;
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture_));
    const uint32_t argb = pixels[int(at.x) + int(Size().x) * (int(Size().y) - 1 - int(at.y))];
    // The stroke's number is in the red channel, counted down from 255: 255 is stroke 1 and 254 is
    // stroke 2. Setting all red bits before comparing tests that alpha, green and blue are full,
    // and any other pixel belongs to no stroke.
    return (argb | 0xFF0000) == 0xFFFFFFFF ? 256 - (argb >> 16 & 255) : 0;
  }

 private:
  cairo_surface_t* picture_;
};

// Checks one stroke, numbered from 1, against the mask. Where strokes cross, the earlier one may
// own the pixel, so a point may belong to this stroke or one before it, but at least one point
// must be the stroke's own.
void ExpectTraceable(const LetterStroke& stroke, int number, const Mask& mask, float pen) {
  int ownPoints = 0;
  for (const Vec2 point : stroke.points) {
    // A pixel of a later stroke would never be done, and the stroke never accepted.
    const int owner = mask.StrokeAt(point);
    ASSERT_TRUE(owner >= 1 && owner <= number) << point.x << "," << point.y << " is stroke " << owner << "'s";
    ownPoints += owner == number;
  }
  EXPECT_GT(ownPoints, 0) << "earlier strokes hide it";
  // Half the pen's width would just reach the edge of the line, so the eraser must go further:
  // with a pen of 74, beyond 44.4 where the edge is at 37.
  EXPECT_GT(stroke.eraseRadius, pen * 0.6f);
  // A tap has no road to follow, so the checks below do not apply.
  if (stroke.tap) return;

  ASSERT_GE(stroke.fixedPoints.size(), 3u);
  const Spline road(stroke.fixedPoints);
  EXPECT_LT(Distance(road.Position(0), stroke.start), 10);
  EXPECT_LT(Distance(road.Position(1), stroke.end), 10);
  // Every 10 units along the road, looks to both sides at 0.35 of the pen's width. The line
  // reaches 0.5, so with a pen of 74 the looks fall at 25.9 of 37 and must still hit the letter.
  for (float along = 0; along < road.Length(); along += 10) {
    const float fraction = along / road.Length();
    const Vec2 side = road.Tangent(fraction).Perpendicular() * (pen * 0.35f);
    ASSERT_TRUE(mask.StrokeAt(road.Position(fraction) + side) &&
                mask.StrokeAt(road.Position(fraction) - side))
        << "the road leaves the letter " << along << " along";
  }
}

TEST(Letters, EveryLetterOfEveryLanguageFitsTheScreenAndCanBeTracedOnItsMask) {
  const auto letters = LettersAndFonts();
  // English alone has 52 letters, so a folder that was not found cannot pass as a loop over
  // nothing.
  ASSERT_GE(letters.size(), 52u);
  for (const auto& [letter, font] : letters) {
    SCOPED_TRACE(letter.place.ToString());
    const FramedLetter framed = Frame(letter);
    std::string problem;
    const std::optional<LetterLayout> layout = LetterLayout::Parse(LayoutJson(framed), problem);
    ASSERT_TRUE(layout) << problem;
    const Mask mask(MaskPng(framed));
    ASSERT_EQ(mask.Size(), layout->size);
    EXPECT_LE(std::max(layout->size.x, layout->size.y), 532);
    ASSERT_EQ(layout->strokes.size(), letter.strokes.size());
    // Counts from 1, as the mask does.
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
  const auto letters = LettersAndFonts();
  for (const auto& [letter, font] : letters) {
    EXPECT_LE(ShareOfPrintLeftBare(letter, font), kMostOfPrintLeftBare)
        << letter.list << " " << letter.name << " of " << letter.place.ToString();
  }
  // Counts the letters a second way, so that a language skipped by LettersAndFonts would be
  // noticed.
  EXPECT_EQ(letters.size(), ReadAllLetters(Languages()).size() + MarkedLetters().size());
}

// Proves that the measure used above can fail: one upright stroke covers a printed l, but the same
// stroke leaves more than half of an o bare.
TEST(Letters, AStrokeOffItsPrintedFormLeavesItBare) {
  Letter stick{"small", "l", {}, {{{0, 400}, {0, 0}}}, 74, {0, 250, 400}};
  EXPECT_LT(ShareOfPrintLeftBare(stick, {"Andika"}), kMostOfPrintLeftBare);
  stick.name = "o";
  EXPECT_GT(ShareOfPrintLeftBare(stick, {"Andika"}), 0.5f);
}

TEST(Letters, ASignAloneIsMeasuredWithoutADottedCircle) {
  // Visarga, two rings one above the other, however a chart writes it.
  const auto ring = [](Vec2 centre) {
    Stroke points;
    // Steps of 0.1745 radians are about 10 degrees, so 36 of them close the ring.
    for (int step = 0; step <= 36; ++step)
      points.push_back(centre + Vec2(std::cos(step * 0.1745f), std::sin(step * 0.1745f)) * 60);
    return points;
  };
  // The second name has a zero-width joiner in front of the sign, and both must measure the same
  // as far as the limit goes.
  for (const std::string name : {"\u0983", "\u200D\u0983"}) {
    const Letter visarga{"capital", name, {}, {ring({131, 291}), ring({131, 82})}, 48, {0, 176, 352}};
    EXPECT_LT(ShareOfPrintLeftBare(visarga, {"Noto Sans Bengali"}), kMostOfPrintLeftBare) << name;
  }
}

// The names are joined in the order of the file and compared as one text, so a missing, extra or
// misplaced letter fails. Some names are several code points long, such as क्ष. Spanish and German
// list just the letters they add to English's.
TEST(Letters, EachAlphabetHasStrokesForAllItsOwnLetters) {
  const std::pair<std::string, std::string_view> alphabets[] = {
      {"en", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
      {"es", "Ññ"},
      {"de", "ÄÖÜäöüßß"},
      {"ru", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
      {"hi", "कखगघङचछजझञटठडढणतथदधनपफबभमयरलवशषसहक्षत्रज्ञअआइईउऊऋएऐओऔअंअः"},
      {"te", "కఖగఘఙచఛజఝఞటఠడఢణతథదధనపఫబభమయరలవశషసహళక్షఱఅఆఇఈఉఊఋౠఎఏఐఒఓఔఅంఅః"},
      {"ml", "കഖഗഘങചഛജഝഞടഠഡഢണതഥദധനപഫബഭമയരലവശഷസഹളഴറഅആഇഈഉഊഋഎഏഐഒഓഔഅംഅഃ"},
      {"bn", "কখগঘঙচছজঝঞটঠডঢণতথদধনপফবভমযরলশষসহড়ঢ়য়ৎং\u200Dঃ\u200D \u200Dঁঅআইঈউঊঋএঐওঔ"}};
  for (const auto& [code, alphabet] : alphabets) {
    std::string names;
    for (const Letter& letter : ReadLetters(Languages() / code)) names += letter.name;
    EXPECT_EQ(names, alphabet);
  }
}

// A letter written out in strokes but left out of its alphabet is never taught.
TEST(Letters, EveryLetterWithStrokesIsInItsAlphabet) {
  for (const Path& file : FilesBelow(Languages())) {
    // A language without a strokes file of its own has nothing to compare.
    if (file.filename() != "alphabet.txt" || !exists(file.parent_path() / "strokes.txt")) continue;
    std::vector<std::string> forms;
    for (const AlphabetLetter& letter : ReadLanguage(file.parent_path()).alphabet.letters)
      forms.insert(forms.end(), {letter.capital, letter.small});
    for (const Letter& letter : ReadLetters(file.parent_path()))
      EXPECT_TRUE(std::ranges::count(forms, letter.name))
          << file.parent_path().filename() << " " << letter.name;
  }
}

TEST(Letters, WritingDrawingsKeepAccentsInNodesOfTheirOwn) {
  const FileSet drawings = WritingDrawings(ReadAllLetters(Languages()));
  EXPECT_EQ(drawings.size(), 27u);
  // Counts the moves, "M", in the path data, one for each stroke. It relies on every node being on
  // one line, and the quote after the id keeps "Letter" from matching "Letter1".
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

// Strokes files in a folder of languages of their own, removed at the end.
class StrokeFiles {
 public:
  // The process id keeps test programs that run at the same time out of each other's folders.
  StrokeFiles() : folder_(Path(testing::TempDir()) / ("languages" + std::to_string(getpid()))) {}
  StrokeFiles(const StrokeFiles&) = delete;
  ~StrokeFiles() { remove_all(folder_); }

  void Write(const std::string& language, const std::string& strokes) {
    WriteFile(folder_ / language / "strokes.txt", "pen 70\nlines 0 200 400\n" + strokes);
  }
  std::vector<Letter> Read(const std::string& language) const { return ReadLetters(folder_ / language); }
  // The error that reading a language's letters throws, or "".
  std::string ErrorOf(const std::string& language) const {
    try {
      Read(language);
    } catch (const SourceError& thrown) {
      return thrown.what();
    }
    return "";
  }

 private:
  Path folder_;
};

TEST(Letters, ALanguageUsesItsBaseLanguagesLettersBeforeEnglishs) {
  StrokeFiles files;
  files.Write("en", "capital K\n  0,400 -- 0,0\ncapital L\n  0,0 -- 200,0\n");
  files.Write("ba", "capital K\n  0,400 -- 200,400\n  0,0 -- 200,0\ncapital Б\n  tap 0,0\n");
  // K is in both files and must come from ba, with two strokes and not English's one. Б is only in
  // ba and L only in en, so the search has to go on to English when the base has no such letter.
  files.Write("xx", "base ba\ncapital K\n  use K\ncapital Б\n  use Б\ncapital Л\n  use L\n");
  const std::vector<Letter> letters = files.Read("xx");
  ASSERT_EQ(letters.size(), 3u);
  EXPECT_EQ(letters[0].strokes, files.Read("ba")[0].strokes);
  EXPECT_EQ(letters[1].strokes.size(), 1u);
  EXPECT_EQ(letters[2].strokes, files.Read("en")[1].strokes);
  // Its own style holds after the base's.
  EXPECT_EQ(letters[0].pen, 70);
}

TEST(Letters, ADigraphLaysItsLettersSideBySideAsTheyArePrinted) {
  const std::vector<Letter> english = ReadLetters(Languages() / "en");
  // Tells how many strokes English gives a letter. The strokes of a digraph follow in the order of
  // its letters, so taking that many at a time cuts it into its parts.
  const auto strokesOf = [&english](char name) {
    return std::ranges::find(english, std::string(1, name), &Letter::name)->strokes.size();
  };
  for (const Letter& letter : MarkedLetters()) {
    if (letter.name != "Dzs" && letter.name != "ij") continue;
    SCOPED_TRACE(letter.name);
    size_t first = 0;
    std::optional<Rect> before;
    for (const char name : letter.name) {
      // A copy that keeps just this part's strokes, so that Ink measures the part and not the
      // whole digraph.
      Letter part = letter;
      part.strokes.assign(letter.strokes.begin() + first, letter.strokes.begin() + first + strokesOf(name));
      first += strokesOf(name);
      // Each after the one before, as close as print: the hook of j reaches back under the i.
      if (before) {
        EXPECT_GT(part.Ink().Centre().x, before->Centre().x);
        // The gap may run from half a pen of overlap to one and a half pens of space: for a pen of
        // 70, from -35 to 105.
        EXPECT_GT(part.Ink().min.x - before->Max().x, -letter.pen / 2);
        EXPECT_LT(part.Ink().min.x - before->Max().x, letter.pen * 1.5f);
      }
      before = part.Ink();
    }
    // No stroke may be left over after the last letter.
    EXPECT_EQ(first, letter.strokes.size());
  }
}

TEST(Letters, AMistakeInTheBaseLanguageIsReportedWithItsLine) {
  const std::tuple<std::string, std::string_view, std::string_view> cases[] = {
      {"capital X\n  tap 1,1\nbase ba", "xx/strokes.txt:5", "before the first letter"},
      {"base zz", "xx/strokes.txt:3", "no language 'zz'"},
      {"base ../ba", "xx/strokes.txt:3", "no language '../ba'"},
      {"base en", "xx/strokes.txt:3", "without naming it"},
      {"base nested", "nested/strokes.txt:3", "base of its own"},
  };
  StrokeFiles files;
  files.Write("en", "capital X\n  tap 1,1\n");
  files.Write("ba", "capital Y\n  tap 1,1\n");
  files.Write("nested", "base ba\n");
  for (const auto& [text, place, message] : cases) {
    files.Write("xx", text);
    const std::string error = files.ErrorOf("xx");
    EXPECT_TRUE(Contains(error, place) && Contains(error, message)) << text << "\n" << error;
  }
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
      {"  letters Q", 4, "no letter or mark 'Q'"},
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
