// The album's other tabs, the toys it opens on, the stamps and the certificates, each turned to in turn.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kTabSeconds = 3;

TOVIN_BENCH(album_tabs) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("btnSticker");
  bench.Until("StickerShowcase");
  bench.Measure([&] {
    bench.Wait(kTabSeconds);
    for (std::string_view tab : {"Btn-Stamp", "Btn-Certificate"}) {
      bench.TapWhenReady(tab);
      bench.Wait(kTabSeconds);
    }
  });
}

}  // namespace
}  // namespace tovin
