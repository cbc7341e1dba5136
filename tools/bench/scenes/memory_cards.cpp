// Memory cards from the home screen's button on: the preview, and a child who turns the cards two by two.
#include "bench/bench.h"
#include "engine/ui/selectable.h"

namespace tovin {
namespace {

constexpr int kCards = 6;
constexpr int kSweeps = 3;
constexpr float kBetweenTaps = 0.6f;

TOVIN_BENCH(memory_cards) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("MemoryCardsButton");
  const auto takesTaps = [&](const std::string& card) {
    return bench.InputAllowed() && bench.IsTappable(card) && bench.Get(card).Get<Selectable>()->IsUsable();
  };
  bench.Measure([&] {
    bench.Tap("MemoryCardsButton");
    bench.TapWhenReady("btnContinue");
    bench.Until("MemoryCard");
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
      for (int place = 1; place <= kCards; ++place) {
        const std::string card = "MemoryCardPanel/Card" + std::to_string(place);
        bench.UntilPlayable();
        if (takesTaps(card)) bench.Tap(card);
        bench.Wait(kBetweenTaps);
      }
    }
    bench.Wait(3);
  });
}

}  // namespace
}  // namespace tovin
