// The maker's example apps, videos, shop and toys, on reserved example addresses, for the pages that show
// them.
#pragma once

#include "engine/render/bitmap.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "support/grownup_test.h"

namespace tovin {

class PromotionTest : public GrownUpTest {
 protected:
  // Fields are separated by bars and may be empty. The rows differ in ways the tests use: count is
  // in two groups, calm has a package id without dots, and soon has no page.
  static constexpr const char* kMakerData = R"(
address.channel = https://video.example.org/channel
address.shop = https://shop.example.com/shirts
address.books = https://shop.example.com/books
address.woodenToys = https://shop.example.com/toys
app.abc = ABC Garden | kids | com.example.abcgarden | https://example.com/abc | abc.png | abc-banner.png
app.count = Counting Farm | kids,family | org.example.counting | https://example.com/count | |
app.calm = Calm Evenings | parents | calm-evenings | https://example.net/calm | |
app.band = Friends' Band | family | com.example.band | https://example.com/band | band.png |
video.song = The letter song | https://video.example.org/song | song.png
video.boat = A boat of letters | https://video.example.org/boat |
video.soon = Coming soon | |
familyVideo.picnic = Tovin's picnic | https://video.example.org/picnic |
shop.tshirt1 = Lion shirt | https://shop.example.com/t1 |
shop.book1 = Letters book | https://shop.example.com/b1 | book.png
toy.blocks = Letter blocks | https://shop.example.com/blocks |
)";

  PromotionTest() {
    // In this locale both the shop and the toys are offered; tests that need another set it before
    // Start.
    options.locale = "en_US";
    for (const char* picture : {"abc.png", "abc-banner.png", "band.png", "song.png", "book.png"})
      WriteFile(folder_.Path(picture), Bitmap(8, 6).EncodePng());
    // Runs at Start, so a test may change makerData until then, and a later Start reads the new
    // text. No maker.conf is written: its path only names the folder where the pictures lie.
    options.beforeStart = [this] { Settings().Read(makerData, folder_.Path("maker.conf")); };
  }

  // From the home screen, as a parent goes.
  void OpenFromHome(std::string_view button, std::string_view screen) {
    // Waiting for the home screen first lets this follow directly after Start.
    Until("MainScreen");
    TapWhenReady(button);
    Until(screen);
  }
  // A tab bounces before its page shows.
  void OpenTab(std::string_view tab) {
    TapWhenReady(tab);
    Wait(0.5f);
  }
  void PassGate() {
    // The gate must be up before it can be answered.
    Until("GrownUPScreen");
    AnswerGate();
  }

  std::string makerData = kMakerData;
  TemporaryFolder folder_;
};

}  // namespace tovin
