// Two hundred rounds of the letter games that a child plays to their end before Next deals another.
#include <string>

#include "bench/scenes/rounds.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "games/finding/balloon_pop/balloon_pop_mode.h"
#include "games/finding/balloon_pop/rising_balloon.h"
#include "games/matching/memory/memory_card.h"
#include "games/matching/three_columns/three_columns_mode.h"

namespace tovin {
namespace {

constexpr float kBetweenTaps = 0.6f;
constexpr float kMargin = 40;  // Of the window, within which a balloon is in sight.

// Pops, as soon as they are in sight, the balloons of the round's letter and those that carry pictures,
// until the round's board is up.
void PopBalloons(Bench& bench) {
  constexpr const char* kScreen = "BalloonMode";
  bench.UntilInputAllowed();
  Object& game = bench.Get(kScreen);
  const std::string& letter = game.Get<BalloonPopMode>()->getCurrentSelectedLetter();
  Object& sky = bench.Get("BalloonContainer");
  bench.Until(
      [&] {
        if (bench.IsTappable("btnFindNext")) return true;
        for (const auto& child : sky.Children()) {
          const Ref<RisingBalloon> balloon = child ? child->Get<RisingBalloon>() : nullptr;
          if (!balloon || !(balloon->IsFlyer() || balloon->BalloonLetter == letter)) continue;
          const Vec2 centre = bench.RectOf(*child).Centre();
          const Vec2 window = bench.WindowSize();
          if (centre.x > kMargin && centre.x < window.x - kMargin && centre.y > kMargin &&
              centre.y < window.y - kMargin && bench.InputAllowed())
            bench.Tap(centre);
        }
        return false;
      },
      120);
  bench.PressNextAndUntilNextRound(kScreen);
}

// Taps every picture on the card in turn until a line is found, and then Next.
void PlayBingo(Bench& bench) {
  bench.UntilInputAllowed();
  while (!bench.IsTappable("btnFindNext")) {
    for (const Ref<Button>& cell : bench.Get("Cards").GetAllInChildren<Button>()) {
      bench.UntilInputAllowed();
      if (bench.IsTappable("btnFindNext")) break;
      if (cell && cell->IsUsable() && bench.IsTappable(cell->Self().name)) bench.Tap(cell->Self());
      bench.Wait(kBetweenTaps);
    }
  }
  bench.TapWhenReady("btnFindNext");
  bench.Until([&] { return !bench.IsVisible("btnFindNext"); });
}

// Draws from every letter to every picture until the board is done, and waits for the next, which comes by
// itself.
void MatchColumns(Bench& bench) {
  const auto done = [&] { return bench.Heard("fanfare"); };
  while (!done()) {
    for (const char* letter : {"Left1", "Left2", "Left3", "Right1", "Right2", "Right3"}) {
      for (const char* picture : {"Middle1", "Middle2", "Middle3"}) {
        bench.UntilInputAllowed();
        if (!done() && bench.IsVisible(letter)) bench.Drag(bench.CentreOf(letter), bench.CentreOf(picture));
      }
    }
    bench.Step();
  }
  bench.TakeHeard();
  bench.UntilHeard("bubble");
}

// Turns each pair as soon as the cards take taps, as a child who watched where they lay, and then Next.
void TurnPairs(Bench& bench) {
  constexpr int kCards = 6;
  const auto card = [](int place) { return "MemoryCardPanel/Card" + std::to_string(place + 1); };
  const auto faceDown = [&](int place) { return bench.Get(card(place)).Get<MemoryCard>()->IsFaceDown(); };
  const auto turn = [&](int place) {
    bench.Until([&] {
      return bench.InputAllowed() && faceDown(place) && bench.IsTappable(card(place)) &&
             bench.Get(card(place)).Get<Button>()->IsUsable();
    });
    bench.Tap(card(place));
    bench.Until([&] { return !faceDown(place); });
  };
  bench.Until([&] {
    for (int place = 0; place < kCards; ++place) {
      if (!faceDown(place)) return false;
    }
    return true;
  });
  for (int place = 0; place < kCards; ++place) {
    if (!faceDown(place)) continue;
    const std::string& letter = bench.Get(card(place)).Get<MemoryCard>()->Letter();
    for (int partner = place + 1; partner < kCards; ++partner) {
      if (bench.Get(card(partner)).Get<MemoryCard>()->Letter() != letter) continue;
      turn(place);
      turn(partner);
      break;
    }
  }
  bench.PressNextAndUntilNextRound("MemoryCard");
}

TOVIN_BENCH(rounds_balloon_pop) {
  MeasureRounds(bench, {"BalloonPopButton"}, "BalloonMode", [&] { PopBalloons(bench); });
}
TOVIN_BENCH(rounds_bingo) {
  MeasureRounds(bench, {"FunModesButton", "BingoButton"}, "BingoMode", [&] { PlayBingo(bench); });
}
// Letters and pictures, by turns.
TOVIN_BENCH(rounds_memory_cards) {
  constexpr const char* kPictures = "btn_LetterToImage/Toggle";
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("MemoryCardsButton");
  bench.Until("SelectMemoryCase");
  if (!bench.Get(kPictures).Get<Toggle>()->IsOn()) bench.TapWhenReady(kPictures);
  bench.TapWhenReady("btnContinue");
  bench.Until("MemoryCard");
  PlayRounds(bench, [&] { TurnPairs(bench); });
}
TOVIN_BENCH(rounds_three_columns) {
  MeasureRounds(bench, {"FunModesButton", "UppercaseLowercaseAndObjectsButton"}, ThreeColumnsMode::kName,
                [&] { MatchColumns(bench); });
}

}  // namespace
}  // namespace tovin
