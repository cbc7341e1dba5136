#include "content/packs/story_video.h"

#include <functional>
#include <optional>

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/video/video_player.h"
#include "parents/rating/review_manager.h"
#include "parents/story/story_video_screen.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/grownup_test.h"

namespace tovin {
namespace {

constexpr const char* kScreen = "OurStory_Video";

class StoryVideo : public GrownUpTest {
 protected:
  StoryVideo() {
    // Packs installed with the game are otherwise there at once; fetched, the video comes with its progress.
    options.beforeStart = [] {
      Settings().Read("address.store = https://example.com/store\ninstalled_packs_delivered = off\n",
                      "maker.conf");
    };
  }

  // The story's row is the last of the settings, below the fold: a parent scrolls to it first.
  void OpenStory() {
    ScrollToStory();
    OpenRow("Choices/Story", kScreen);
  }
  void ScrollToStory() {
    OpenSettings();
    Wait(2);
    // With a store to rate the game at, the panel's first opening asks for stars, which a parent declines.
    if (Top() == "StarForGame") BackTo(kPanel);
    Drag(WindowSize() * Vec2(0.5f, 0.8f), WindowSize() * Vec2(0.5f, 0.35f));
    Wait(2);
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
  ScrollToStory();
  TapWhenReady("Choices/Story");
  // The pack folder gives half a megabyte a frame, so the fetch is over in a few frames.
  Until([&] { return IsVisible("btnDownload"); }, 2);
  EXPECT_EQ(StoryVideoScreen::kBadgeGone.Get(), 1);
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

  // Both ways here stand behind the gate already, so sharing pauses and shares at once.
  Requests().clear();
  TapWhenReady("btnShare");
  Step();
  EXPECT_FALSE(Playing());
  EXPECT_TRUE(IsVisible("btnPlay"));
  EXPECT_EQ(Requests().size(), 1u);

  EXPECT_EQ(review::kWanted.Get(), 0);
  Leave();
  EXPECT_EQ(review::kWanted.Get(), 1);
}

TEST_F(StoryVideo, LeavingAsksForAReviewOnlyAfter15SecondsWatched) {
  Start();
  OpenStory();
  UntilPlaying();
  for (const double watched : {14.9, 15.0}) {
    SCOPED_TRACE(watched);
    StoryVideoScreen::Instance->videoProgressTime = watched;
    Leave();
    EXPECT_EQ(review::kWanted.Get(), watched >= 15 ? 1 : 0);
    OpenRow("Choices/Story", kScreen);
    UntilPlaying();
  }
}

// A stored video that cannot be played is said so; the music comes back, and play fetches it afresh.
TEST_F(StoryVideo, ADamagedStoredVideoIsSaidSoAndFetchedAgain) {
  Start();
  const std::string& video = OurStoryDownloadController::Instance().videopath;
  WriteFile(video, std::string(5000, 'x'));
  OpenStory();
  Until([&] { return IsVisible("Notice"); }, 5);
  EXPECT_FALSE(Playing());
  EXPECT_FALSE(Device::Current().keepAwake);
  EXPECT_FALSE(OurStoryDownloadController::isVideoDownloadAtPath());
  EXPECT_EQ(ReadFile(video + ".damaged"), std::string(5000, 'x')) << "set aside";
  TapWhenReady("btnPlay");
  UntilPlaying();
  EXPECT_FALSE(IsVisible("Notice"));
}

// A fetch that fails says what happened: only a source that cannot be reached is a matter of the connection.
// What stands in the video's place is left there.
TEST_F(StoryVideo, AFetchThatFailsSaysWhatHappened) {
  TemporaryFolder spoilt;
  WriteFile(spoilt.Path("vteducation.zip"), "not the pack that the list describes");
  WriteFile(spoilt.Path("SHA256SUMS"), std::string(64, '0') + "  vteducation.zip\n");
  const struct {
    const char* what;
    std::function<void()> damage;
    const char* told;
  } cases[] = {
      {"a folder in its place", [] { MakeFolder(OurStoryDownloadController::Instance().videopath); },
       "StoryVideoNotStored"},
      {"a full disk", [] {}, "StoryVideoNotStored"},
      {"a wrong sum",
       [&] {
         RemovePath(DataPath("packs"));  // A whole copy fetched before would still serve.
         Settings().packSource = spoilt.Path();
       },
       "DownloadDamaged"},
  };
  for (const auto& [what, damage, told] : cases) {
    SCOPED_TRACE(what);
    Start();
    RemovePath(OurStoryDownloadController::Instance().videopath);
    damage();
    std::optional<FailingWrites> fullDisk;
    if (std::string_view(what) == "a full disk") fullDisk.emplace(WriteStep::Write, ".mp4");
    ScrollToStory();
    TapWhenReady("Choices/Story");
    Until(told, 10);
    EXPECT_FALSE(Playing());
    TapWhenReady(std::string(told) + "/Panel/btnOk");
    Until(kScreen);
    EXPECT_TRUE(IsVisible("btnPlay"));
    EXPECT_FALSE(IsVisible("btnDownload"));
    if (std::string_view(what) == "a folder in its place") {
      EXPECT_TRUE(FolderExists(OurStoryDownloadController::Instance().videopath));
    }
    Stop();
  }
}

TEST(StoryVideoPercent, IsTheNearestWholePercentWithHalvesToEven) {
  const std::pair<float, const char*> cases[] = {
      {0, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"}, {1, "100%"}};
  for (const auto& [progress, shown] : cases) EXPECT_EQ(StoryVideoScreen::PercentText(progress), shown);
}

// Offline and with nothing stored, the screen keeps its buttons and only its invitations change.
TEST_F(StoryVideo, TheInvitationsTakeTurnsFromTheFirstAtEachShowing) {
  options.beforeStart = [] { Settings().Read("pack_source =\n", "maker.conf"); };
  Start();
  Until("MainScreen");
  Open("UIPrefab/OurStory_Video");
  const auto slogan = [&] { return TextOf("Slogan/Words"); };
  // Each comes 1.2 s after the screen and then every 7.8 s, and is gone for the last 0.8 s of its turn.
  Wait(1.25f);
  EXPECT_EQ(slogan(), "Watch how this game came to be.");
  Wait(7.25f);
  EXPECT_EQ(slogan(), "");
  Wait(0.6f);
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
