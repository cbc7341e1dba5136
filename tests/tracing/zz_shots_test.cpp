/*
 * Plays fun tracing in the real game and saves pictures of the window under /tmp/veh. Shots opens
 * a letter directly through OpenTracing, and its helpers reach the live screen, tracer and ride
 * through their Instance pointers, so a letter must be open before they are used. A stroke is
 * drawn only once the tracer can be dragged. Themes takes the stages of a ride at several window
 * sizes, Bare takes letters with the model switched off, and Sheet takes one picture for each
 * letter it traces.
 */
#include <algorithm>
#include <set>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/strings.h"
#include "finger.h"
#include "profiles/records/xml_parser.h"
#include "support/round_game_test.h"
#include "tracing/chooser/open_tracing.h"
#include "tracing/common/letter_files.h"
#include "tracing/vehicle/fun_tracing_mode.h"
#include "tracing/vehicle/ride/vehicle_ride.h"
#include "tracing/vehicle/strokes/stroke_tracer.h"

namespace tovin {
namespace {

class Shots : public RoundGameTest {
 protected:
  Shots() { options.returning = true; }

  void Begin(const std::string& letter, int alphabet = Constants::kEnglishCapitals) {
    StartIn(*this, "EN");
    Until("MainScreen");
    SelectAlphabet(alphabet);
    OpenLetter(letter);
  }

  void OpenLetter(const std::string& letter) {
    // Sheet opens one letter after another without going home, so the gameplay screen still
    // standing is destroyed first.
    if (GameplayUI::Instance) GameplayUI::Instance->Self().Destroy();
    Constants::tracingDesignType = TracingDesignType::FunTracing;
    ASSERT_TRUE(OpenTracing(letter));
    Step();
  }

  static FunTracingMode& Screen() { return *FunTracingMode::Instance; }
  static StrokeTracer& Tracer() { return Screen().Tracer(); }
  static Path_Movement_Spline& Ride() { return *Path_Movement_Spline::Instance; }
  static LetterLayout Layout() { return LetterFiles::Load(Screen().LetterChar)->layout; }
  std::string LionPlays() const { return Get("Stage/Tovin").Get<Skeleton>()->Current(); }

  Vec2 Pixel(Vec2 point) const { return PixelOf(Tracer().Self().ToWorld(point)); }
  Vec2 Along(float share) const {
    // CurrentPart counts strokes from 1 and the list from 0. A share of 0 is the stroke's start
    // and 1 its end.
    return Pixel(Tracer().Letter().strokes[Tracer().CurrentPart() - 1].spline.Position(share));
  }
  void UntilArmed() {
    Until([] { return Tracer().CanDrag(); });
  }

  // Tells whether every stroke was accepted at the first go, and the ride began.
  bool TraceLetter() {
    UntilArmed();
    const LetterLayout layout = Layout();
    for (const LetterStroke& stroke : layout.strokes) {
      UntilArmed();
      TraceStroke(*this, Tracer().Self(), stroke, layout.penWidth);
      // If the tracer can still be dragged straight after a stroke, it did not take that stroke,
      // and the tracing ends as a failure.
      if (Tracer().CanDrag()) return false;
    }
    Wait(1.2f);
    return Ride().IsRiding();
  }

  int TimesHeard(std::string_view clip) {
    const std::vector<std::string> heard = TakeHeard();
    // Matched by the end of the name, so a caller may leave out what stands before it.
    return std::count_if(heard.begin(), heard.end(),
                         [clip](const auto& name) { return name.ends_with(clip); });
  }
};

TEST_F(Shots, Themes) {
  const char* names[] = {"train", "road", "water", "plane"};
  for (auto [w, h] : {std::pair{1136, 640}, {1024, 768}, {2340, 1080}}) {
    options.width = w;
    options.height = h;
    Begin("A");
    for (int n = 0; n < 4; ++n) {
      UntilArmed();
      const LetterLayout layout = Layout();
      // The theme is read before Next is tapped, so picture 3, taken after the tap, still bears
      // the name of the ride just left.
      const std::string base = fmt::format("/tmp/veh/s/{}_{}_", w, names[int(Ride()._currentTheme)]);
      Wait(1.3f);
      if (w == 1136) Shot(base + "0.png");
      for (size_t k = 0; k < layout.strokes.size(); ++k) {
        UntilArmed();
        // The last stroke is drawn by hand at this width, to take a picture with the finger down:
        // 39 moves of 0.014 reach 0.546 of the stroke, and the 72nd, at 1.008, passes its end.
        if (k + 1 == layout.strokes.size() && w == 1136) {
          Down(Along(0));
          for (int i = 1; i < 40; ++i) Move(Along(i * 0.014f));
          Shot(base + "1.png");
          for (int i = 40; i <= 72; ++i) Move(Along(i * 0.014f));
          Up();
        } else
          TraceStroke(*this, Tracer().Self(), layout.strokes[k], layout.penWidth);
      }
      Wait(1.2f);
      UntilTappable("btnNext", 40);
      Wait(0.7f);
      Shot(base + "2.png");
      Tap("btnNext");
      Wait(0.5f);
      if (w == 1136) Shot(base + "3.png");
      Wait(1);
    }
  }
}
TEST_F(Shots, Bare) {
  Begin("h", 2);
  Constants::IsShowModel = false;
  for (int n = 0; n < 4; ++n) {
    Screen().AutoNext();
    UntilArmed();
    Wait(.5f);
    // The first two letters are shot after one drag from a stroke's start to its end, the other
    // two untouched.
    if (n < 2) {
      Drag(Along(0), Along(1));
      UntilArmed();
      Wait(.5f);
    }
    Shot(fmt::format("/tmp/veh/s/bare{}.png", n));
  }
}
TEST_F(Shots, Sheet) {
  int n = 0;
  ForEveryTracedLetter(*this, [&](const Letter& letter) {
    if (Constants::tracingLocale != "EN" && Constants::isValid(letter.load) && letter.load.size() == 1)
      return;
    // Setting SKIP_EN to anything, even nothing, skips English. Skipped letters leave no gap in
    // the numbers, which run on from one locale to the next.
    if (getenv("SKIP_EN") && Constants::tracingLocale == "EN") return;
    OpenLetter(letter.load);
    UntilArmed();
    const LetterLayout layout = Layout();
    for (auto& stroke : layout.strokes) {
      UntilArmed();
      TraceStroke(*this, Tracer().Self(), stroke, layout.penWidth);
    }
    Wait(1);
    Shot(fmt::format("/tmp/veh/l/{}_{:03}.png", Constants::tracingLocale, n++));
  });
}
}  // namespace
}  // namespace tovin
