// The coloring gallery with two dozen saved pictures: it fills in, is flung down and up, and one picture
// opens large.
#include "bench/bench.h"
#include "engine/render/bitmap.h"
#include "games/coloring/gallery/gallery_folder.h"
#include "platform/files.h"

namespace tovin {
namespace {

constexpr int kPictures = 24;

TOVIN_BENCH(coloring_gallery) {
  bench.options.returning = true;
  bench.options.beforeStart = [] {
    for (int number = 1; number <= kPictures; ++number) {
      const Rgba colour{static_cast<uint8_t>(number * 10), 140, static_cast<uint8_t>(250 - number * 8), 255};
      const Bitmap picture(gallery_folder::kPictureWidth, gallery_folder::kPictureHeight, colour);
      WriteFile(JoinPath(gallery_folder::Folder(), std::to_string(number) + ".jpg"), picture.EncodeJpg());
    }
  };
  bench.Start();
  bench.UntilTappable("FunModesButton");
  bench.Measure([&] {
    bench.Tap("FunModesButton");
    bench.TapWhenReady("LetterColoringButton");
    bench.TapWhenReady("ArtGallery");
    bench.Until("GalleryPopUp");
    bench.Wait(1);
    bench.Fling(1);
    bench.Fling(-1);
    bench.TapWhenReady("Content/24");
    bench.Until("GallerySharePopUp");
    bench.Wait(1);
  });
}

}  // namespace
}  // namespace tovin
