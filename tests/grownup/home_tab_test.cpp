/*
 * Checks the panel's home tab: where its buttons lead, how the spoken messages play, and how the
 * carousel turns. The fixture feeds made-up addresses to the settings before the game starts, then
 * opens the panel and compares the requests that taps leave behind. The spoken rows, the pack they
 * are fetched in and the background music depend on one another, so those tests follow a row from
 * press to sound and check the music at each stage.
 */
#include "grownup/home/home_tab.h"

#include "app/audio/bg_music_controller.h"
#include "app/launch/first_launch.h"
#include "content/pack_server.h"
#include "content/packs/side_packs.h"
#include "engine/assets/library.h"
#include "engine/audio/audio_source.h"
#include "home/onboarding/speech_player.h"
#include "parents/carousel/swiped_pages.h"
#include "parents/rating/review_manager.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/grownup_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

// Each address differs from the others, so a button wired to the wrong entry fails its test.
constexpr const char* kMakerData = R"(address.store = https://store.example.com/letters
address.coloringPages = https://coloring.example.org/
address.channel = https://video.example.net/tovin
address.instagram = https://photos.example.com/tovin
address.facebook = https://friends.example.org/tovin
address.twitter = https://birds.example.net/tovin
address.pinterest = https://pins.example.com/tovin
address.shop = https://shop.example.com/family
address.books = https://books.example.org/family
shop.tshirt1 = Lion shirt | https://shop.example.com/lion | shirt.png
)";

constexpr int kNoStarPopup = 1000;  // Openings of the panel before the stars ask.

class HomeTabTest : public GrownUpTest {
 protected:
  // Only sets a hook that runs at the start, so a test can still replace it before calling Start.
  // One that does so loses these addresses unless it reads them itself.
  HomeTabTest() {
    options.beforeStart = [] { Settings().Read(kMakerData, "maker.conf"); };
  }
  // With the star popup, which has a store to lead to, kept out of the way.
  void OpenTab() {
    Until("MainScreen");
    // Has to be set before the panel opens, as the popup goes by the number of openings.
    review::kNextStars.Set(kNoStarPopup);
    OpenPanel();
    Wait(1);  // Its parts come in one after another.
  }
  static bool MusicPlays() { return BgMusicController::_instance->_Music->IsPlaying(); }
  static SwipedPages& Carousel() {
    return *GrownupPanel::Instance->Self().FindBelow("Carousel")->Get<SwipedPages>();
  }
  // Clears the old requests first and compares the whole list, so a button that opens nothing
  // fails, and so does one that opens two pages.
  void TapAndExpect(std::string_view button, const std::string& request) {
    Requests().clear();
    TapWhenReady(button);
    Wait(1.5f);
    EXPECT_EQ(Requests(), Names{request}) << button;
  }
};

TEST_F(HomeTabTest, OpensFirstAndEachOfItsButtonsLeadsWhereTheSettingsSay) {
  options.locale = "en_US";
  Start();
  OpenTab();
  EXPECT_TRUE(IsVisible("txt_msg") && IsVisible("Sound_3"));
  for (const char* hidden : {"btnGiphy", "translationFeedback", "SpeechText"})
    EXPECT_FALSE(IsVisible(hidden)) << hidden;
  // The heart stands beside the signature, clear of the line under it.
  ASSERT_TRUE(IsVisible("img_bottom"));
  EXPECT_FALSE(RectOf(Get("img_bottom")).Overlaps(RectOf(Get("txt_founder"))));

  TapAndExpect("btnPrintable", "xdg-open https://coloring.example.org/");
  TapAndExpect("btnYoutube", "xdg-open https://video.example.net/tovin");
  // Following the link to the channel is also counted, once for the one tap.
  EXPECT_EQ(HomeTab::kChannelVisited.Get(), 1);
  TapAndExpect("Instagram", "xdg-open https://photos.example.com/tovin");
  TapAndExpect("Pinterest", "xdg-open https://pins.example.com/tovin");
  TapAndExpect("btn_ShopTShirt", "xdg-open https://shop.example.com/family");
  TapAndExpect("btn_ShopBook", "xdg-open https://books.example.org/family");
  TapAndExpect("btnRateUs", "xdg-open https://store.example.com/letters");

  Requests().clear();
  TapWhenReady("Share");
  Wait(1.5f);
  // The shared address is not in the maker's data, so only the start of the request is compared.
  // The size is asserted first because reading element 0 of an empty list would be undefined.
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_TRUE(Requests()[0].starts_with("xdg-open ")) << Requests()[0];
  EXPECT_EQ(Top(), kPanel);

  TapWhenReady("btnOurstory");
  Until("OurStory_Video");
}

TEST_F(HomeTabTest, WithoutTheMakersDataOnlySharingIsOffered) {
  // Drops the hook set by the constructor, so the addresses above are never read.
  options.beforeStart = nullptr;
  options.locale = "en_US";
  Start();
  OpenTab();
  EXPECT_TRUE(IsVisible("Share"));
  for (const char* hidden :
       {"btnRateUs", "btnPrintable", "btnYoutube", "SocialPanel", "btn_ShopTShirt", "btn_ShopBook"})
    EXPECT_FALSE(IsVisible(hidden)) << hidden;
  // Asks whether the page is switched on at all, since a carousel page can be out of sight merely
  // because another is showing.
  EXPECT_FALSE(Get("Pages/Shop").IsActive());
}

// The pack is asked for ahead when the tab opens; its arrival must not play a row that nobody pressed.
TEST_F(HomeTabTest, ThePackFetchedAheadPlaysNothingByItself) {
  Start();
  OpenTab();
  Until([] { return SidePacks::HasSpeech(); });
  // Leaves time for a message wrongly started by the pack's arrival to be heard.
  Wait(1);
  for (const char* row : {"Sound_3/Normal", "Sound_4/Normal", "Sound_5/Normal"})
    EXPECT_TRUE(IsVisible(row)) << row;
  EXPECT_FALSE(Heard("Speech_3") || Heard("Speech_4") || Heard("Speech_5"));
}

// A pack source that holds the pack back shows the percentage for as long as it takes; the row pressed last
// is the one that plays when it comes.
TEST_F(HomeTabTest, ARowShowsThePercentOfThePackUntilItComesAndThenTheLastPressedPlays) {
  // A real clip from the game's own sounds stands in for both messages, so that what arrives can
  // be played.
  const std::string clip = Resources().Read("sounds/music/Intro1.opus").value();
  PackServer server;
  server.AddPack("speechfounder", {{"sounds/Speech_3.opus", clip}, {"sounds/Speech_4.opus", clip}});
  server.manner = PackServer::Manner::Stalls;
  // Takes the place of the constructor's hook; the maker's addresses are not needed, as only the
  // spoken rows are tapped.
  options.beforeStart = [&server] {
    Settings().packSource = server.Address();
    Settings().installedPacksDelivered = false;
  };
  Start();
  // The server runs inside the game's frames, so the download moves on only while the test waits
  // or steps.
  OnEachFrame([&server] { server.Serve(); });
  OpenTab();
  TapWhenReady("Sound_3");
  EXPECT_TRUE(IsVisible("Sound_3/Normal/DownloadProgress"));
  EXPECT_FALSE(IsVisible("Sound_3/Normal/btn_Play"));
  EXPECT_EQ(TextOf("Sound_3/Normal/DownloadProgress/Text"), "0%");
  Wait(2.5f);
  EXPECT_TRUE(TextOf("Sound_3/Normal/DownloadProgress/Text").ends_with("%"));
  TapWhenReady("Sound_4");
  // The second row waits without a percentage of its own, yet it is the one that will play.
  EXPECT_FALSE(IsVisible("Sound_4/Normal/DownloadProgress"));
  EXPECT_FALSE(Heard("Speech_3") || Heard("Speech_4"));

  server.manner = PackServer::Manner::Prompt;
  UntilHeard("Speech_4");
  EXPECT_FALSE(Heard("Speech_3"));
  // The row that lost its turn goes back to its play button instead of staying at a percentage.
  EXPECT_TRUE(IsVisible("Sound_3/Normal/btn_Play") && !IsVisible("Sound_3/Normal/DownloadProgress"));
  EXPECT_TRUE(IsVisible("Sound_4/PlayMode/btn_Pause"));
  EXPECT_FALSE(MusicPlays());
}

TEST_F(HomeTabTest, ARowPlaysPausesAndGivesWayToAnotherAndLeavingTheTabStopsIt) {
  Start();
  OpenTab();
  TapWhenReady("Sound_3");
  UntilHeard("Speech_3");
  EXPECT_FALSE(MusicPlays());
  Wait(2);
  EXPECT_EQ(TextOf("Sound_3/PlayMode/ProgressContainer/txt_ClipLength"), "00:02");
  EXPECT_TRUE(TextOf("Sound_3/PlayMode/ProgressContainer/txt_ClipRemain").starts_with("- 00:"));

  TapWhenReady("Sound_3");
  Wait(1);
  // A second tap on the same row pauses it: the row stays open with a play button, and the music
  // returns meanwhile.
  EXPECT_TRUE(IsVisible("Sound_3/PlayMode/btn_Play"));
  EXPECT_TRUE(MusicPlays());

  TapWhenReady("Sound_4");
  UntilHeard("Speech_4");
  // Pressing another row closes the paused one, back to its normal look, so one row is open at a
  // time.
  EXPECT_TRUE(IsVisible("Sound_3/Normal") && IsVisible("Sound_4/PlayMode"));
  EXPECT_FALSE(MusicPlays());

  // Leaving the tab closes the row, and the music comes back.
  TapWhenReady("Btn_Settings");
  UntilTappable("5/Toggle");
  EXPECT_TRUE(MusicPlays());
  TapWhenReady("Btn_Home");
  UntilTappable("Sound_4");
  EXPECT_TRUE(IsVisible("Sound_4/Normal"));
}

// The panel lies above the other screens, so its notice must too.
TEST_F(HomeTabTest, OfflineARowAndTheChannelSayThatThereIsNoConnectionOverThePanel) {
  Start();
  Until("MainScreen");
  // Set before the tab opens, because opening it already asks for the pack.
  Settings().packSource = "";
  OpenTab();
  for (const char* button : {"Sound_3", "btnYoutube"}) {
    TapWhenReady(button);
    Wait(1.5f);
    EXPECT_EQ(Top(), "NoInternetConnectionErrorPopup") << button;
    TapWhenReady("btnOk");
    Until(kPanel);
  }
  // Neither failed press leaves a trace: the row offers to play again, and the channel's page was
  // not opened.
  EXPECT_TRUE(IsVisible("Sound_3/Normal/btn_Play"));
  EXPECT_TRUE(Requests().empty());
}

TEST_F(HomeTabTest, ASpokenMessagePlaysToItsEndAndTheMusicComesBack) {
  Start();
  OpenTab();
  TapWhenReady("Sound_5");
  UntilHeard("Speech_5");
  EXPECT_FALSE(MusicPlays());
  // Nobody taps here, so the row must close by itself; the limit of 30 leaves room for the whole
  // message.
  Until([this] { return IsVisible("Sound_5/Normal"); }, 30);
  EXPECT_TRUE(MusicPlays());
}

TEST_F(HomeTabTest, OtherLanguagesReadTheMessageInPlaceOfHearingIt) {
  StartIn(*this, "ES");
  OpenTab();
  EXPECT_TRUE(IsVisible("SpeechText"));
  EXPECT_FALSE(IsVisible("Speeches"));
  EXPECT_TRUE(IsVisible("txt_msg"));
}

// English on a device in another language reads the message too; the buttons must still work, with no
// spoken rows to stop.
TEST_F(HomeTabTest, EnglishOnADeviceInAnotherLanguageReadsTheMessageAndItsButtonsStillLead) {
  options.locale = "fr_FR";
  Start();
  OpenTab();
  EXPECT_TRUE(IsVisible("SpeechText"));
  EXPECT_FALSE(IsVisible("Speeches"));
  TapAndExpect("btnPrintable", "xdg-open https://coloring.example.org/");
  TapAndExpect("Instagram", "xdg-open https://photos.example.com/tovin");
}

TEST_F(HomeTabTest, TheCarouselTurnsByItselfAndBySwipeWithTheShopsPageOnlyAfterTheFirstLaunch) {
  options.locale = "en_US";
  Start();
  Until("MainScreen");
  // Set before each opening, because the number of pages is settled when the tab opens: two on the
  // first launch, three on the second.
  FirstLaunch::LaunchCount = 1;
  OpenTab();
  EXPECT_EQ(Carousel().PageCount(), 2);
  EXPECT_EQ(HomeTab::kOpenedOnce.Get(), 1);
  TapWhenReady("btnClosePanel");
  Until("MainScreen");

  FirstLaunch::LaunchCount = 2;
  OpenTab();
  EXPECT_EQ(Carousel().PageCount(), 3);
  // Goes on counting past one, whatever its name suggests: the second opening makes it 2.
  EXPECT_EQ(HomeTab::kOpenedOnce.Get(), 2);
  // Pages are numbered from 1, so with three pages the last is 3.
  EXPECT_EQ(Carousel().Page(), 1);
  Wait(5.7f);
  EXPECT_EQ(Carousel().Page(), 2);
  const Vec2 middle = CentreOf("Carousel");
  // Dragging to the left brings the next page, here from 2 to 3.
  Drag(middle, middle - Vec2(120, 0), 0.3f);
  Wait(0.6f);
  EXPECT_EQ(Carousel().Page(), 3);
  Wait(5.7f);
  // After the last page the carousel goes round to the first.
  EXPECT_EQ(Carousel().Page(), 1);
  EXPECT_TRUE(Get("Pages/Shop").IsActive());
}

TEST(SpeechTimes, AreRoundedBeforeTheyAreSplit) {
  // 59.6 seconds must become 60 before the split, giving 01:00; split first, it would read 00:60.
  // There is no field for hours, so 3599.6 gives 60:00.
  for (const auto& [seconds, shown] :
       {std::pair{0.f, "00:00"}, {59.4f, "00:59"}, {59.6f, "01:00"}, {75.4f, "01:15"}, {3599.6f, "60:00"}}) {
    EXPECT_EQ(MinutesAndSeconds(seconds), shown) << seconds;
  }
}

}  // namespace
}  // namespace tovin
