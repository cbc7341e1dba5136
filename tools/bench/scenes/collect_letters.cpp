// Collect letters at its fastest falls: a child holds the lion and carries him under the chocolates with the
// letter until the falls are at their shortest, then chases the other chocolates there for the measured
// stretch, so that the level goes on and the power items keep coming.
#include "bench/bench.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "games/catch_and_seek/collect/collect_content.h"

namespace tovin {
namespace {

constexpr const char* kContent = "CollectLetterMode/SafeArea/MainContent";
constexpr int kFastestFrom = 16;  // Right catches after which the falls are at their shortest.
constexpr float kMeasuredSeconds = 20;

std::string LookOf(const Object& holder) {
  const Ref<Object> picture = holder.Find("Image");
  if (picture && picture->IsActive()) return picture->Get<Image>()->sprite.Name();
  const Ref<Object> text = holder.Find("OtherLanguageLetterText");
  return text ? text->At("Glyph").Get<Text>()->text : "";
}

// Moves the held finger under the lowest chocolate with (or without) the letter, if one is falling.
void Follow(Bench& bench, Vec2& finger, bool letter) {
  Object& content = bench.Get(kContent);
  const Ref<Object> framed = content.Find("TargetFrame/Frame/TargetLetter");
  const std::string target = LookOf(framed ? *framed : content.At("TargetLetter"));
  const float lionY = content.At("Lion").WorldPosition().y;
  Ref<Object> lowest;
  for (const Ref<Object>& chocolate : content.At("QuestionPanel").Children()) {
    if (!chocolate->Get<FallingChocolate>() || (LookOf(*chocolate) == target) != letter) continue;
    const float y = chocolate->WorldPosition().y;
    if (y > lionY && (!lowest || y < lowest->WorldPosition().y)) lowest = chocolate;
  }
  if (!lowest) return;
  finger.x = bench.PixelOf(lowest->WorldPosition()).x;
  bench.Move(finger);
}

TOVIN_BENCH(collect_letters) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunModesButton");
  bench.Tap("FunModesButton");
  bench.TapWhenReady("CollectLetterButton");
  bench.Until("CollectLetterMode");
  bench.Until([&] { return bench.Get(kContent).At("QuestionPanel").ChildCount() > 0; });
  Vec2 finger = bench.PixelOf(bench.Get(kContent).At("Lion").WorldPosition());
  bench.Down(finger);
  bench.Until(
      [&] {
        Follow(bench, finger, true);
        return CollectContent::Instance && CollectContent::Instance->Caught() >= kFastestFrom;
      },
      300);
  bench.Measure([&] {
    const double end = bench.Time() + kMeasuredSeconds;
    bench.Until(
        [&] {
          Follow(bench, finger, false);
          return bench.Time() >= end;
        },
        kMeasuredSeconds + 5);
  });
  bench.Up();
}

}  // namespace
}  // namespace tovin
