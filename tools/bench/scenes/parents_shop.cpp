// The family's shop with a full set of the maker's example tiles, and the panel's page that steps on by
// itself.
#include "bench/bench.h"
#include "engine/render/bitmap.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr int kTiles = 9;
constexpr int kPictureSide = 256;

std::string MakerData(const TemporaryFolder& folder) {
  std::string data =
      "address.channel = https://video.example.org/channel\naddress.books = https://shop.example.com/books\n";
  for (int i = 1; i <= kTiles; ++i) {
    const std::string n = std::to_string(i), picture = folder.Path("p" + n + ".png");
    WriteFile(picture, Bitmap(kPictureSide, kPictureSide).EncodePng());
    data += "app.a" + n + " = App " + n + " | kids,family | com.example.a" + n + " | https://example.com/a" +
            n + " | " + picture + " | " + picture + "\n";
    data += "video.v" + n + " = Video " + n + " | https://video.example.org/" + n + " | " + picture + "\n";
    data +=
        "familyVideo.f" + n + " = Video " + n + " | https://video.example.org/f" + n + " | " + picture + "\n";
    data += "shop.book" + n + " = Book " + n + " | https://shop.example.com/b" + n + " | " + picture + "\n";
  }
  return data;
}

TOVIN_BENCH(parents_shop) {
  const TemporaryFolder folder;
  const std::string data = MakerData(folder);
  bench.options.returning = true;
  bench.options.locale = "en_US";
  bench.options.beforeStart = [&] { Settings().Read(data, folder.Path("maker.conf")); };
  bench.Start();
  bench.Until("MainScreen");
  bench.Draw();
  bench.TimeOnce("opening the shop", [&] {
    bench.Open("UIPrefeb/ShopPopUp");
    bench.Step();
    bench.Draw();
  });
  bench.Measure([&] {
    bench.Wait(2);
    bench.TapWhenReady("Btn_Youtube");
    bench.Wait(2);
    bench.TapWhenReady("Btn_Books");
    bench.Wait(2);
  });
  bench.TapWhenReady("ShopPopUp/TopPanel/Safe/btnClose");
  bench.Until("MainScreen");
  bench.TapWhenReady("SettingButton");
  bench.AnswerGate();
  bench.Until("Setting_ScreenNew");
  bench.TapWhenReady("Btn_ParentApps");
  bench.TapWhenReady("Btn-Family");
  bench.Measure([&] { bench.Wait(21); });
}

}  // namespace
}  // namespace tovin
