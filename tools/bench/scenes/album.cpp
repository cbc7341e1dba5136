// The album of a child who has collected everything, while its sticker page pops in and scrolls to the end.
#include "rewards/album/album.h"

#include "bench/bench.h"
#include "profiles/user_data_manager.h"

namespace tovin {

TOVIN_BENCH(album) {
  constexpr int kStickers = 117;
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  bench.Draw();
  for (int id = 1; id <= kStickers; ++id)
    UserDataManager::Records("Stickers").Append("sticker", {{"name", std::to_string(id)}});
  Album::kStickersSeen.Set(0);
  Album::kStickerBadgeSeen.Set(0);
  bench.TimeOnce("opening", [&] {
    Album::Open();
    bench.Step();
    bench.Draw();
  });
  bench.Measure([&] { bench.Wait(6); });
}

}  // namespace tovin
