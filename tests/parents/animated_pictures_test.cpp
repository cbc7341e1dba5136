/*
 * Tests the popup that leads grown-ups to two picture sites whose addresses come from the maker's
 * settings. Each test starts the game with its own settings text, opens the popup over the
 * grown-ups' panel and checks the buttons and the links requested.
 */
#include "app/navigation/stack_manager.h"
#include "parents/feedback/animated_gifs_popup.h"
#include "platform/settings.h"
#include "support/grownup_test.h"

namespace tovin {
namespace {

class AnimatedPicturesTest : public GrownUpTest {
 protected:
  void StartWith(const std::string& maker) {
    // The settings are read by a hook that runs during the start, so it has to be set before
    // Start, and it holds its own copy of the text.
    options.beforeStart = [maker] { Settings().Read(maker, "maker.conf"); };
    Start();
    OpenPanel();
  }
  void OpenPopup() {
    // Over the panel, as its home tab opens it.
    StackManager::SpawnUIObjectFromResource(AnimatedGifsPopup::kFolder, AnimatedGifsPopup::kName, true);
    Until(AnimatedGifsPopup::kName);
    Wait(0.5f);
  }
};

constexpr const char* kBoth =
    "address.giphy = https://giphy.example.com/makers\naddress.tenor = https://tenor.example.net/cast";

TEST_F(AnimatedPicturesTest, EachButtonOpensItsSiteAndThePopupCloses) {
  StartWith(kBoth);
  ASSERT_TRUE(AnimatedGifsPopup::IsOffered());
  for (const auto& [button, address] : {std::pair{"Giphy", "https://giphy.example.com/makers"},
                                        std::pair{"Tenor", "https://tenor.example.net/cast"}}) {
    // Requests pile up, so the first site's link would otherwise spoil the second comparison.
    Requests().clear();
    TapWhenReady("btnGiphy");  // On the panel's first tab.
    Until(AnimatedGifsPopup::kName);
    Wait(0.5f);
    Tap(button);
    Until(kPanel, 2);
    EXPECT_EQ(Requests(), Names{std::string("xdg-open ") + address});
  }
}

TEST_F(AnimatedPicturesTest, ASiteWithoutItsAddressHasNoButtonAndWithNeitherThereIsNoPopup) {
  StartWith("address.tenor = https://tenor.example.net/cast");
  OpenPopup();
  EXPECT_FALSE(IsVisible("Giphy"));
  EXPECT_TRUE(IsTappable("Tenor"));
  // The settings are read at the start, so other addresses need a fresh one.
  Stop();
  StartWith("");
  EXPECT_FALSE(AnimatedGifsPopup::IsOffered());
}

TEST_F(AnimatedPicturesTest, OfflineItSaysSoAndStaysOpen) {
  StartWith(kBoth);
  Settings().packSource = "";
  OpenPopup();
  Tap("Giphy");
  Until("NoInternetConnectionErrorPopup", 2);
  TapWhenReady("btnOk");
  Until(AnimatedGifsPopup::kName);
  // Leaves time for a late request to show itself before the list is found empty.
  Wait(1);
  EXPECT_EQ(Requests(), Names{});
}

}  // namespace
}  // namespace tovin
