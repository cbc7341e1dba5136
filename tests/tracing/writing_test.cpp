/*
 * Plays the letter writing mode, where a model letter stands on the left page and the right page
 * is written on. A round runs from the model and its sound, through painting, to Next, which
 * brings a cheer and then the following letter on blank boards. Ink is judged from the boards' own
 * pictures of 500 by 500 pixels. Stamps may lag behind the finger, so tests let time pass after a
 * stroke before they count ink.
 */
#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/assets/library.h"
#include "engine/audio/audio_source.h"
#include "engine/render/bitmap.h"
#include "home/flow/reward_rotation.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "profiles/records/child_records.h"
#include "support/heard_loudness.h"
#include "support/language_test.h"
#include "tracing/chooser/open_tracing.h"
#include "tracing/common/letter_clips.h"
#include "tracing/common/letter_files.h"
#include "tracing/writing/board/painting.h"
#include "tracing/writing/model_letter.h"

namespace tovin {
namespace {

constexpr const char* kScreen = "LetterWritingMode";
constexpr const char* kRight = "PaintingArea";
constexpr const char* kLeft = "TraceableArea";

class LetterWriting : public GameTest {
 protected:
  // Sets the session and opens the letter directly, past the chooser. The two seconds waited here
  // already count towards the first reminder.
  void Begin(const std::string& letter, const std::string& language = "EN") {
    StartIn(*this, language);
    Until("MainScreen");
    Session::tracingLocale = language;
    Session::tracingType = language == "EN" ? Session::kEnglishCapitals : Session::kOwnCapitals;
    ASSERT_TRUE(OpenTracing(letter, TracingDesignType::LetterWriting));
    Wait(2);
  }

  // Places on a board are pixels of its saved picture.
  Vec2 On(float x, float y, const char* board = kRight) const {
    // The y share is turned round because picture rows go up while window places go down: y 400 is
    // a fifth from the top. Values outside 0 to 500 give places off the board.
    return RectOf(Get(board)).At({x / 500, 1 - y / 500});
  }
  Bitmap Painted(const char* board = kRight) const { return Get(board).Get<Painting>()->GetPaintedTexture(); }
  bool IsBlank(const char* board = kRight) const { return Painted(board) == Bitmap(500, 500); }
  int InkInRow(int y) const {
    const Bitmap row = Painted().Cropped(0, y, 500, 1);
    return std::ranges::count_if(row.Pixels(), [](Rgba pixel) { return pixel.a >= 128; });
  }
  ModelLetter& Model() const { return *Get("LeftPart/Letters").Get<ModelLetter>(); }
  std::string Shown() const { return Model().Depict().value; }

  void WriteAndHandIn() {
    Drag(On(100, 250), On(400, 250), 0.2f);
    Wait(0.6f);
    Tap("NextButton");
  }
  void Leave() {
    const Vec2 knob = CentreOf("Close_Right");
    Drag(knob, knob - Vec2(700, 0));
    Until("MainScreen");
  }
};

TEST(WritingRules, ALetterFindsItsModel) {
  using Nodes = std::vector<std::string>;
  const struct {
    const char *letter, *language, *loadName;
    bool isDrawing;
    Nodes nodes;
    float y;
  } cases[] = {{"B", "EN", "B", true, {}, 0},
               {"G", "EN", "G", true, {"Letter", "Letter1"}, -30},
               {"Ä", "DE", "A", true, {"Letter", "Letter1", "Ä", "ä"}, 0},
               {"Å", "SV", "A", true, {"Letter", "Letter1", "Å", "å"}, 15},
               {"ß", "DE", "B1", true, {}, 0},
               {"É", "FR", "É", false, {}, 0},
               {"Ñ", "ES", "Ñ", false, {}, 0},
               {"G", "PL", "G", false, {}, 0}};
  // The language matters as well as the letter: G is a drawing in EN but not in PL. Ä and Å both
  // load A's drawing and add nodes of their own.
  for (const auto& expected : cases) {
    const ModelSource source = ModelSource::Of(expected.letter, expected.language);
    EXPECT_EQ(std::tie(source.loadName, source.isDrawing, source.nodes, source.y),
              std::tie(expected.loadName, expected.isDrawing, expected.nodes, expected.y));
  }
  // 660 by 400 is halved, and 301 by 530 is scaled by 400/530 to 227 by 400, both in proportion.
  // The smaller 200 by 300 is not enlarged.
  EXPECT_EQ(ModelPictureSize({660, 400}), Vec2(330, 200));
  EXPECT_EQ(ModelPictureSize({301, 530}), Vec2(227, 400));
  EXPECT_EQ(ModelPictureSize({200, 300}), Vec2(200, 300));
}

TEST_F(LetterWriting, IsPlayedFromHomeThroughAnInterludeAndBackInEveryLanguage) {
  for (const std::string& code : OfferedLanguages()) {
    SCOPED_TRACE(code);
    StartIn(*this, code);
    TapWhenReady("FunModesButton");
    Until("FunModesScreen");
    TapWhenReady("LetterWritingButton");
    Until("LetterSelection");
    const std::vector<Letter> letters = WrittenAlphabet();
    // Starting at the second letter puts letters 1 to 3 before the interlude, after which play
    // goes on with letter 4.
    TapWhenReady("Letters/" + letters[1].load);
    Until(kScreen);
    Wait(2);
    EXPECT_EQ(IsVisible("Horizontal Lines/Left/Base"), !Model().ShowsPicture());
    Tap(On(250, 250, kLeft));
    EXPECT_EQ(IsBlank(kLeft), WritesFromPictures(code));

    for (int index = 1; index <= 3; ++index) {
      EXPECT_EQ(Top(), kScreen);
      EXPECT_EQ(Shown(), letters[index].load);
      EXPECT_TRUE(Heard(LetterClips::Of(letters[index]).letter.Name()));
      // Cleared before writing and not after it, because the next letter's sound plays within the
      // wait below and is checked on the next turn.
      TakeHeard();
      WriteAndHandIn();
      Wait(4.2f);
      const LetterClips clips = LetterClips::Of(letters[index]);
      EXPECT_TRUE(Heard("cheer") && (clips.words.empty() || Heard(clips.words.front().Name())));
    }
    Until([this] { return Top() == "TovinSpecialScreen"; }, 1);
    EXPECT_FALSE(IsVisible("Close_Right"));
    Until(kScreen, 60);
    Wait(1.1f);
    EXPECT_EQ(Shown(), letters[4].load);
    EXPECT_TRUE(IsBlank() && IsBlank(kLeft) && IsTappable("EraserButton"));

    for (const Letter& letter : letters) {
      Model().LoadLetterFunction(letter.load);
      EXPECT_EQ(Shown(), letter.load);
    }
    Leave();
    EXPECT_FALSE(RewardRotation::BackToLetterWriting().HasListeners());
  }
}

TEST_F(LetterWriting, EveryModelStandsBetweenTheLinesWithRoomOnBothSides) {
  constexpr float kRoom = 24;
  const std::string shot = JoinPath(DataFolder(), "model.png");
  // Where the model's ink is seen on the left page, in window pixels.
  const auto inkSeen = [&] {
    Shot(shot);
    const Bitmap picture = *Bitmap::Load(shot);
    const Rect page = RectOf(Get("LeftPart"));
    // The extremes start crossed over, so the first ink pixel sets all four. If no ink is found
    // the box stays absurd and the checks fail.
    Vec2 low(1e6f, 1e6f), high(-1e6f, -1e6f);
    for (int y = page.min.y; y < page.Max().y; ++y) {
      for (int x = page.min.x; x < page.Max().x; ++x) {
        const Rgba pixel = picture.At(x, picture.Height() - 1 - y);  // Its rows go up.
        // Ink is told by its colour alone, strong blue with limited red and green, so anything
        // else drawn on the page has to stay outside this range.
        if (pixel.r > 200 || pixel.g > 170 || pixel.b < 200) continue;
        low = {std::min(low.x, float(x)), std::min(low.y, float(y))};
        high = {std::max(high.x, x + 1.f), std::max(high.y, y + 1.f)};
      }
    }
    return Rect{low, high - low};
  };
  Begin("A");
  const Rect top = RectOf(Get("Horizontal Lines/Left/Top"));
  const Rect base = RectOf(Get("Horizontal Lines/Left/Base"));
  for (const Letter& letter : WrittenAlphabet()) {
    SCOPED_TRACE(letter.load);
    Model().LoadLetterFunction(letter.load);
    Step();
    const Rect ink = inkSeen();
    EXPECT_NEAR(ink.min.y, top.Centre().y, 3);
    // These letters may reach below the base line, so only their top is held to a line.
    if (std::string_view("GJPQY").find(letter.load) == std::string_view::npos) {
      EXPECT_NEAR(ink.Max().y, base.Centre().y, 3);
    }
    EXPECT_GE(ink.min.x, top.min.x + kRoom);
    EXPECT_LE(ink.Max().x, top.Max().x - kRoom);
  }
}

TEST_F(LetterWriting, TheBrushLeavesNoGapsAtAnySpeedAndJoinsNoTwoStrokes) {
  Begin("A");
  Tap(On(250, -20));
  Wait(0.6f);
  EXPECT_TRUE(IsBlank() && !IsTappable("NextButton"));

  // Right across and off the edge in one frame, and at once a new press while those stamps still wait.
  Down(On(5, 400));
  Move(On(540, 400));
  Move(On(-10, 400));
  Move(On(495, 400));
  Up();
  Down(On(100, 100));
  for (int x = 100; x <= 200; ++x) Move(On(x, 100));
  Up();
  Wait(0.6f);
  EXPECT_EQ(InkInRow(410), 500);
  // A line joining the last point, (495, 400), to the new press at (100, 100) would cross row 250.
  EXPECT_EQ(InkInRow(250), 0);
  // The finger covers 100 pixels, and the brush adds about 12.5 at each end.
  EXPECT_NEAR(InkInRow(100), 125, 3);
  EXPECT_TRUE(IsTappable("NextButton"));
}

TEST_F(LetterWriting, TheBrushIsHeardAsLoudAsAnyEffect) {
  Begin("A");
  const Ref<AudioSource> brush = Get(kScreen).Get<AudioSource>();
  // A stroke may draw no sound at all.
  for (int stroke = 0; stroke < 20 && !brush->clip; ++stroke) {
    Down(On(100, 100));
    Move(On(200, 100));
    Up();
    Wait(0.1f);
  }
  ASSERT_TRUE(brush->clip);
  EXPECT_NEAR(HeardLoudness(brush->clip, *brush), kEffectLoudness, kLoudnessSpread);
}

TEST_F(LetterWriting, TheKeysWriteTheLetterStrokeByStrokeAndThenPressNext) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Begin("A");
  const std::string first = Shown();
  const size_t strokes = LetterFiles::Load("A")->layout.strokes.size();
  for (size_t stroke = 0; stroke < strokes; ++stroke) {
    const Bitmap before = Painted();
    PressKey("Return");
    Wait(0.6f);
    EXPECT_FALSE(Painted() == before) << stroke;
  }
  EXPECT_TRUE(IsTappable("NextButton"));
  // After the last stroke the frame stands on Next without an arrow key, so Return now presses it.
  const Ref<Object> frame = KeyboardMode::HighlightImage;
  ASSERT_TRUE(frame && frame->IsActive());
  EXPECT_EQ(frame->Parent()->name, "NextButton");
  PressKey("Return");
  Wait(5);
  EXPECT_NE(Shown(), first);
  EXPECT_TRUE(IsBlank());
}

TEST_F(LetterWriting, AFastLoopComesOutRound) {
  Begin("A");
  const auto round = [](float degrees) { return Vec2(250, 250) + Direction(degrees) * 200; };
  Down(On(450, 250));
  // The brush gets only places 60 degrees apart. Straight joins would pass 200 * cos 30 = 173 from
  // the centre, 27 inside the circle and beyond the pen's half width of about 12, so the points
  // checked midway would stay without ink.
  for (int degrees = 60; degrees <= 360; degrees += 60) Move(On(round(degrees).x, round(degrees).y));
  Up();
  Step(2);
  const Bitmap painted = Painted();
  for (int degrees = 60; degrees < 360; degrees += 10)
    EXPECT_EQ(painted.At(round(degrees).x, round(degrees).y).a, 255) << degrees;
}

TEST_F(LetterWriting, TheEraserIsTwiceThePenAndClearingGoesBackToThePen) {
  Begin("A");
  Drag(On(250, 100), On(250, 400));
  const int pen = InkInRow(250);
  // Fills row 250 from edge to edge, so the eraser's width can be read as 500 minus the ink that
  // is left.
  Drag(On(0.5f, 250), On(499.5f, 250));
  Tap("EraserButton");
  Tap("EraserButton");  // Too soon to count.
  // The button shows the tool it would switch to: a pencil while erasing, an eraser while writing.
  EXPECT_TRUE(IsVisible("Pencil") && !IsVisible("Eraser"));
  Drag(On(250, 100), On(250, 400));
  EXPECT_NEAR(500 - InkInRow(250), 2 * pen, 2);

  Tap("RedoButton");
  EXPECT_TRUE(IsBlank() && IsVisible("Eraser") && !IsVisible("Pencil") && IsTappable("NextButton"));
  Tap(On(250, 250));
  EXPECT_EQ(Painted().At(250, 250), (Rgba{0, 0, 0, 255}));
}

TEST_F(LetterWriting, NothingIsPaintedUnderTheCloseHandleOrAfterNext) {
  Begin("A");
  // The press belongs to the handle it began on, so moving on over the board paints nothing.
  Down(CentreOf("Close_Right"));
  Move(On(400, 250));
  Up();
  Step(2);
  EXPECT_TRUE(IsBlank());

  WriteAndHandIn();
  const Bitmap handedIn = Painted();
  Tap("Close_Right");
  Tap(On(50, 50));
  Tap("RedoButton");
  EXPECT_TRUE(Painted() == handedIn);
}

TEST_F(LetterWriting, AnIdleChildIsRemindedAtTwelveSecondsAndThenEveryTen) {
  Begin("A");
  const auto secondsToReminder = [this] {
    // Forgets earlier sounds, so that the last reminder is not taken for the next one.
    TakeHeard();
    const double start = Time();
    UntilHeard("apple_EN");
    return Time() - start;
  };
  EXPECT_NEAR(2 + secondsToReminder(), 12, 0.1);
  EXPECT_NEAR(secondsToReminder(), 10, 0.1);
  Wait(5.5f);
  // Left alone, the next reminder would come 4.5 seconds from here; the tap puts it off to about
  // 9.5.
  Tap(On(250, 250));
  EXPECT_NEAR(secondsToReminder(), 9.5, 0.2);
}

TEST_F(LetterWriting, TheRightPageIsSavedForTheReportCardOnlyWhileReportsAreOn) {
  Begin("Z");
  const std::string folder = DataPath("LetterWritingMode/Child 1");
  // Puts ink on the left page where the right page gets none, so saving the wrong board would show
  // in the comparison.
  Tap(On(50, 50, kLeft));
  WriteAndHandIn();
  ASSERT_EQ(ChildRecords::activities.size(), 1u);
  const ActivityRecord record = ChildRecords::activities[0];
  EXPECT_EQ(record.GameMode + " " + record.LetterName, "writing Z");
  EXPECT_TRUE(Bitmap::Load(JoinPath(folder, record.TimeOfDo_Unix + ".png")) == Painted());

  Wait(4.2f);
  EXPECT_EQ(Shown(), "A");
  // Here 1 turns reports off: the second letter adds neither a record nor a file.
  ChildSettings::report = 1;
  WriteAndHandIn();
  EXPECT_EQ(ChildRecords::activities.size(), 1u);
  EXPECT_EQ(ListFiles(folder).size(), 1u);

  Leave();
  Open("UIPrefab/ReportCard");
  Wait(1);
  EXPECT_EQ(std::ranges::count_if(Tree("ReportCard"),
                                  [&](const Sighting& seen) {
                                    return seen.picture.find(record.TimeOfDo_Unix) != std::string::npos;
                                  }),
            1);
}

TEST_F(LetterWriting, AStrangeLetterOrAModelThatCannotBeReadLeavesTheScreenWorking) {
  Begin("?");
  EXPECT_EQ(Shown(), "A");
  const std::string folder = DataPath("broken");
  WriteFile(JoinPath(folder, "art/B.svg"), "<svg><g");
  // The model is given this address, so the library has to live until the screen is left.
  const FolderLibrary broken(folder);
  Model().letterAssetBundle = &broken;
  // B's file is cut short and C has none, so the two turns meet first the malformed model and then
  // the missing one.
  for (int malformedThenMissing = 0; malformedThenMissing < 2; ++malformedThenMissing) {
    WriteAndHandIn();
    Wait(4.2f);
    Draw();
    EXPECT_EQ(Shown(), "");
  }
  Model().LoadLetterFunction("no such picture");
  Draw();
  Leave();
}

}  // namespace
}  // namespace tovin
