#include "content/packs/story_video.h"

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/video/video_player.h"
#include "parents/rating/review_manager.h"
#include "parents/story/our_story_video.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/grownup_test.h"

namespace tovin {
namespace {

constexpr const char* kScreen = "OurStory_Video";

class StoryVideo : public GrownUpTest {
 protected:
  StoryVideo() {
    options.beforeStart = [] {
      Settings().Read("address.store = https://example.com/store\n", "maker.conf");
    };
  }

  void OpenStory() {
    OpenSettings();
    OpenRow("Choices/Story", kScreen);
  }
  VideoPlayer& Player() { return *Get("Video").Get<VideoPlayer>(); }
  bool Playing() { return Player().isPlaying(); }
  void UntilPlaying() {
    Until([&] { return Playing(); }, 60);
  }
  // The share of the picture's pixels that are not near black.
  double LitShare() {
    const Texture shown = Get("Video").Get<Image>()->sprite.Pixels();
    if (!shown) return 0;
    const std::vector<Rgba>& pixels = shown.Pixels().Pixels();
    const auto lit = std::count_if(pixels.begin(), pixels.end(), [](Rgba p) { return p.r + p.g + p.b > 60; });
    return static_cast<double>(lit) / pixels.size();
  }
  void Leave() {
    TapWhenReady("btnClose");
    Until(kPanel);
  }
};

TEST_F(StoryVideo, IsFetchedWithItsPercentThenPlaysPausesEndsReplaysAndAsksForAReview) {
  Start();
  OpenStory();
  EXPECT_EQ(Preferences::GetInt("WhyItsFreeBadgeAnim"), 1);
  EXPECT_TRUE(IsVisible("btnDownload"));
  Until([&] {
    const std::string shown = TextOf("Bar_Text");
    return shown.ends_with("%") && shown != "0%" && shown != "100%";
  });

  UntilPlaying();
  EXPECT_FALSE(IsVisible("btnDownload"));
  EXPECT_TRUE(Device::Current().keepAwake);
  Wait(2);
  EXPECT_GT(Player().clock(), 1.5);
  EXPECT_GT(LitShare(), 0.5);

  // A tap brings the pause button for 3 s.
  EXPECT_FALSE(IsVisible("btnPause"));
  Tap("TapArea");
  EXPECT_TRUE(IsVisible("btnPause"));
  Wait(2.8f);
  EXPECT_TRUE(IsVisible("btnPause"));
  Wait(0.3f);
  EXPECT_FALSE(IsVisible("btnPause"));

  Wait(0.5f);
  Tap("TapArea");
  Wait(0.6f);
  Tap("btnPause");
  const double pausedAt = Player().clock();
  Wait(2);
  EXPECT_EQ(Player().clock(), pausedAt);
  EXPECT_TRUE(IsVisible("btnPlay"));
  EXPECT_FALSE(Device::Current().keepAwake);
  TapWhenReady("btnPlay");
  Step();
  EXPECT_TRUE(Playing());

  UntilTappable("btnReplay", 150);
  EXPECT_FALSE(Device::Current().keepAwake);
  EXPECT_EQ(Get("Bar/Fill").Get<Image>()->fillAmount, 1);
  TapWhenReady("btnReplay");
  UntilPlaying();
  EXPECT_LT(Player().clock(), 1);
  Wait(1);

  EXPECT_EQ(Preferences::GetInt(review::kWanted), 0);
  Leave();
  EXPECT_EQ(Preferences::GetInt(review::kWanted), 1);
}

TEST_F(StoryVideo, LeavingAsksForAReviewOnlyAfter15SecondsWatched) {
  Start();
  OpenStory();
  UntilPlaying();
  for (const double watched : {14.9, 15.0}) {
    SCOPED_TRACE(watched);
    OurStory_Video::Instance->videoProgressTime = watched;
    Leave();
    EXPECT_EQ(Preferences::GetInt(review::kWanted), watched >= 15 ? 1 : 0);
    OpenRow("Choices/Story", kScreen);
  }
}

// A stored video that cannot be played is said so; the music comes back, and play fetches it afresh.
TEST_F(StoryVideo, ADamagedStoredVideoIsSaidSoAndFetchedAgain) {
  Start();
  WriteFile(OurStoryDownloadController::Instance().videopath, std::string(5000, 'x'));
  OpenStory();
  Until([&] { return IsVisible("Notice"); }, 5);
  EXPECT_FALSE(Playing());
  EXPECT_FALSE(Device::Current().keepAwake);
  EXPECT_FALSE(OurStoryDownloadController::isVideoDownloadAtPath());
  TapWhenReady("btnPlay");
  UntilPlaying();
  EXPECT_FALSE(IsVisible("Notice"));
}

TEST(StoryVideoPercent, IsTheNearestWholePercentWithHalvesToEven) {
  const std::pair<float, const char*> cases[] = {
      {0, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"}, {1, "100%"}};
  for (const auto& [progress, shown] : cases) EXPECT_EQ(OurStory_Video::PercentText(progress), shown);
}

// Offline and with nothing stored, the screen keeps its buttons and only its invitations change.
TEST_F(StoryVideo, TheInvitationsTakeTurnsFromTheFirstAtEachShowing) {
  options.beforeStart = [] { Settings().Read("pack_source =\n", "maker.conf"); };
  Start();
  Until("MainScreen");
  Open("UIPrefeb/OurStory_Video");
  const auto slogan = [&] { return TextOf("Slogan/Words"); };
  Wait(1.25f);
  EXPECT_EQ(slogan(), "Watch how this game came to be.");
  Wait(6.4f);
  EXPECT_EQ(slogan(), "");
  Wait(1.4f);
  EXPECT_EQ(slogan(), "Meet the people who make it.");
  Wait(7.8f);
  EXPECT_EQ(slogan(), "Why is it free, with no adverts?");
  Wait(7.8f);
  EXPECT_EQ(slogan(), "Watch how this game came to be.");
  EXPECT_TRUE(IsVisible("btnPlay"));
  EXPECT_FALSE(IsVisible("btnDownload"));
}

}  // namespace
}  // namespace tovin
