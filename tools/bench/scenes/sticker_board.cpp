// A full sticker board, while one more sticker is carried over it.
#include "app/navigation/stack_manager.h"
#include "bench/bench.h"
#include "rewards/boards/board_records.h"

namespace tovin {
namespace {

TOVIN_BENCH(sticker_board) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  for (int id = 1; id <= 19; ++id) boards::RecordSticker(std::to_string(id), "", {});
  StackManager::PopAndDestroy();
  bench.Open("UIPrefab/StickerScreen");
  bench.Measure([&] {
    bench.Wait(4);
    bench.Drag(bench.CentreOf("StickerParent/92"), {640, 200}, 3);
    bench.Wait(3);
  });
}

}  // namespace
}  // namespace tovin
