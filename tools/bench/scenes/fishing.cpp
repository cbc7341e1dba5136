#include "bench/bench.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "games/arcade/fishing/fishing_content.h"
#include "games/arcade/fishing/fishing_mode.h"

constexpr float kIntroSeconds = 6;
constexpr float kSpawnGapSeconds = 1.1f;
constexpr float kPlaySeconds = 20;
constexpr float kTapEvery = 1.5f;

// The way in from the fun modes, then the sea at its fullest, ten letter fish and the dark ones behind them,
// with a child catching every fish of the letter that comes near.
TOVIN_BENCH(fishing) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunModesButton");
  bench.Measure([&] {
    bench.Tap("FunModesButton");
    bench.TapWhenReady("FishButton");
    bench.Until("FishingMode_GamePlay");
    bench.Wait(kIntroSeconds);
  });
  tovin::FishingContent& sea = *tovin::FishingContent::Instance;
  while (sea.LetterFishCount() < tovin::fishing::kMostLetterFish) {
    sea.Start(&tovin::FishingContent::GenerateFish);
    bench.Wait(kSpawnGapSeconds);
  }
  bench.Draw();
  bench.Measure([&] {
    for (float played = 0; played < kPlaySeconds; played += kTapEvery) {
      const std::string& asked = tovin::FishingMode::Instance->RightAnswer;
      for (const auto& fish : sea.FishPanel->Children()) {
        const auto letter = fish->Get<tovin::Text>("Fish_Image/bone_1/bone_2/bone_3/AnsVal/Text");
        const tovin::Vec2 middle = bench.RectOf(*fish).Centre();
        if (letter && letter->text == asked && middle.x > 0 && middle.x < bench.WindowSize().x &&
            bench.InputAllowed())
          bench.Tap(middle);
      }
      bench.Wait(kTapEvery);
    }
  });
}
