// The caterpillar from the fun-modes popup on: letters are carried slowly to the caterpillar, so that most
// frames are mid-drag, right ones to their gaps and wrong ones that shake back.
#include "bench/bench.h"
#include "engine/text/text.h"
#include "games/catch_and_seek/caterpillar/caterpillar_mode.h"

namespace tovin {
namespace {

constexpr float kDragSeconds = 2.5f;
constexpr int kDrops = 8;

Ref<Object> ButtonFor(bool right, const std::string& needed) {
  for (const Ref<Object>& child : CaterpillarMode::Instance->BottomPanel()->Children()) {
    if (child && child->name.starts_with("Btn_") && (child->Get<Text>("Txt")->text == needed) == right)
      return child;
  }
  return nullptr;
}

TOVIN_BENCH(caterpillar) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunModesButton");
  bench.Measure([&] {
    bench.Tap("FunModesButton");
    bench.TapWhenReady("CaterpillarButton");
    bench.Until(CaterpillarMode::kScreenName);
    for (int drop = 0; drop < kDrops; ++drop) {
      bench.Until([] { return CaterpillarMode::Instance && CaterpillarMode::Instance->FirstOpenBlank(); });
      bench.Until([&] {
        const Ref<Object> card =
            ButtonFor(true, CaterpillarMode::Instance->FirstOpenBlank()->Get<Text>("Text")->text);
        return card && card->scale.x == 1 && bench.InputAllowed();
      });
      const Ref<Object> blank = CaterpillarMode::Instance->FirstOpenBlank();
      const std::string needed = blank->Get<Text>("Text")->text;
      const Ref<Object> button = ButtonFor(drop % 3 != 2, needed);
      if (!button) continue;
      bench.Drag(bench.RectOf(*button).Centre(), bench.RectOf(*blank).Centre(), kDragSeconds);
      bench.Wait(0.4f);
    }
  });
}

}  // namespace
}  // namespace tovin
