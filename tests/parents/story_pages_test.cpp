/*
 * Checks the two forms of the story page: the one with speeches, whose two halves slide in turn,
 * and the one that is text with a share button. OpenPage starts the game afresh in a language and
 * opens a page directly, and the small readers below it turn the page's state into values a test
 * can wait for. Limits and waits are chosen around the page's own timing, so a change to its
 * delays has to be matched here.
 */
#include "app/audio/bg_music_controller.h"
#include "content/packs/side_packs.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "parents/story/story_speech_page.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/grownup_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr const char* kSpeechPage = "UIPrefab/Ourstory_Speech";
constexpr const char* kTextPage = "UIPrefab/OurStory_NonEnglish";

class StoryPagesTest : public GrownUpTest {
 protected:
  void OpenPage(const char* page, const std::string& language = "EN") {
    StartIn(*this, language);
    Until("MainScreen");
    Open(page);
    // The screen is known by the part after the slash: "UIPrefab/Ourstory_Speech" is waited for as
    // "Ourstory_Speech".
    Until(std::string_view(page).substr(std::string_view(page).find('/') + 1));
    Wait(0.5f);
  }
  // The content slides under a fixed window: 0 shows the first page and -400 the second.
  float ContentX() { return Get("Window/Content").anchoredPosition.x; }
  bool FirstDotLit() { return Get("BottomPanel/Dot1").Get<Image>()->sprite.Name() == "dot_shown"; }
  // Only to be used while the speech page is open, since the pointer is followed without a check.
  StorySpeechPage& Page() { return *StorySpeechPage::Instance; }
  bool MusicPlays() { return BgMusicController::_instance->_Music->IsPlaying(); }
};

TEST_F(StoryPagesTest, InEnglishThePagesTakeTurnsAndASwipeHoldsThem) {
  OpenPage(kSpeechPage);
  EXPECT_TRUE(IsVisible("BottomPanel/Dot1"));
  EXPECT_EQ(ContentX(), 0);
  EXPECT_TRUE(FirstDotLit());
  // The exact value is met only when the slide has come to rest, so the dot is checked after the
  // turn and not during it.
  Until([&] { return ContentX() == -400; }, 5.5f);
  EXPECT_FALSE(FirstDotLit());
  Until([&] { return ContentX() == 0; }, 5.5f);
  EXPECT_TRUE(FirstDotLit());

  // Swiping back on the first page leaves it there.
  const Vec2 centre = CentreOf("Window");
  Drag(centre, centre + Vec2{120, 0}, 0.3f);
  Wait(0.5f);
  EXPECT_EQ(ContentX(), 0);
  EXPECT_TRUE(FirstDotLit());
  // Forward turns it; then nothing turns until ten seconds after the swipe.
  Drag(centre, centre - Vec2{120, 0}, 0.3f);
  Wait(0.5f);
  EXPECT_EQ(ContentX(), -400);
  // With the half second before it this makes 9.5 seconds since the swipe, just short of the ten
  // for which the page must hold.
  Wait(9);
  EXPECT_EQ(ContentX(), -400);
  Until([&] { return ContentX() == 0; }, 6);
}

TEST_F(StoryPagesTest, InOtherLanguagesOnlyTheSecondPageShowsAndNeverTurns) {
  OpenPage(kSpeechPage, "DE");
  EXPECT_FALSE(IsVisible("BottomPanel/Dot1"));
  EXPECT_EQ(ContentX(), -400);
  const Vec2 centre = CentreOf("Window");
  Drag(centre, centre + Vec2{150, 0}, 0.3f);
  // Longer than a usual turn and than the hold after a swipe, so neither could still be pending.
  // The drag is also longer than the 120 that turns a page in English.
  Wait(12);
  EXPECT_EQ(ContentX(), -400);
}

TEST_F(StoryPagesTest, ASpeechComesWithItsPackAndPausesAndEndsWithTheMusicBack) {
  OpenPage(kSpeechPage);
  // The pack must be absent at first, or the tap would not show that it brings the pack along.
  ASSERT_FALSE(SidePacks::HasSpeech());
  Tap("Sound_4");
  Until([&] { return IsVisible("Sound_4/PlayMode"); }, 10);
  EXPECT_FALSE(IsVisible("Sound_4/Normal/DownloadProgress"));
  EXPECT_EQ(Page().CurrentPlayClip, 4);
  EXPECT_TRUE(Page().SpeechPause);
  EXPECT_FALSE(MusicPlays());
  Wait(1.2f);
  EXPECT_TRUE(IsVisible("Sound_4/PlayMode/btn_Pause"));
  EXPECT_EQ(TextOf("Sound_4/PlayMode/ProgressContainer/txt_ClipLength"), "00:01");

  TapWhenReady("Sound_4");  // Pauses, and lets the pages turn again.
  EXPECT_TRUE(IsVisible("Sound_4/PlayMode/btn_Play"));
  EXPECT_FALSE(Page().SpeechPause);
  // Had the speech run on, the clock would have passed 00:01 by now.
  Wait(1);
  const std::string held = TextOf("Sound_4/PlayMode/ProgressContainer/txt_ClipLength");
  EXPECT_EQ(held, "00:01");
  Until([&] { return ContentX() == 0; });
  TapWhenReady("Sound_4");
  Until([&] { return !IsVisible("Sound_4/PlayMode"); }, 30);
  EXPECT_EQ(Page().CurrentPlayClip, -1);
  EXPECT_TRUE(MusicPlays());
  EXPECT_TRUE(Page().SpeechPause) << "a speech that ends by itself keeps the pages still";
}

TEST_F(StoryPagesTest, ThePackArrivingUnaskedOpensNoSpeech) {
  OpenPage(kSpeechPage);
  // Fetches the pack with no speech tapped; its arrival must leave each item in its normal state.
  SidePacks::IsSpeechBundleDownloaded();
  Until([] { return SidePacks::HasSpeech(); }, 10);
  Wait(0.5f);
  EXPECT_EQ(Page().CurrentPlayClip, -1);
  for (const char* item : {"Sound_3", "Sound_4", "Sound_5"}) {
    EXPECT_TRUE(IsVisible(std::string(item) + "/Normal")) << item;
  }
}

TEST_F(StoryPagesTest, OfflineWithoutThePackASpeechSaysSo) {
  OpenPage(kSpeechPage);
  // An empty source stands for being offline. The tap must end in the popup and leave no progress
  // showing on the item.
  Settings().packSource = "";
  Tap("Sound_3");
  Until("NoInternetConnectionErrorPopup", 2);
  EXPECT_FALSE(IsVisible("Sound_3/Normal/DownloadProgress"));
}

TEST_F(StoryPagesTest, TheTextPageIsLaidOutForItsScriptAndSharedBehindTheGate) {
  // Hindi and Odia have the message in a different place from the others, and Arabic is aligned to
  // the right.
  const struct {
    const char* language;
    Vec2 message;
    TextAlign align;
  } kCases[] = {{"DE", {22, 50}, TextAlign::TopLeft},
                {"RU", {22, 50}, TextAlign::TopLeft},
                {"HI", {100, 12}, TextAlign::TopLeft},
                {"OD", {100, 12}, TextAlign::TopLeft},
                {"AR", {22, 50}, TextAlign::TopRight}};
  constexpr Vec2 kMargin{24, 24};  // Between the words and the card's frame.
  constexpr float kReadable = 17;  // Odia's long letter was once shrunk to 16.
  for (const auto& [language, message, align] : kCases) {
    SCOPED_TRACE(language);
    OpenPage(kTextPage, language);
    EXPECT_EQ(Get("txt_Msg").anchoredPosition, message);
    EXPECT_EQ(Get("txt_Msg").Get<Text>()->align, align);
    // Growing by a negative margin shrinks the card by 24 on each side. A box whose two opposite
    // corners lie inside it lies inside as a whole.
    const Rect inside = RectOf(Get("OurStory_NonEnglish/Panel/Paper")).Grown(-kMargin);
    for (const char* words : {"txt_Msg", "txt_Lomir"}) {
      const Rect box = RectOf(Get(words));
      EXPECT_TRUE(inside.Contains(box.min) && inside.Contains(box.Max())) << words;
      EXPECT_FALSE(Get(words).Get<Text>()->Overflows()) << words;
    }
    EXPECT_FALSE(RectOf(Get("txt_Msg")).Overlaps(RectOf(Get("txt_Lomir"))));
    // Text can be shrunk to fit its box, so not overflowing is not enough: the size really shown
    // is checked too.
    EXPECT_GE(Get("txt_Msg").Get<Text>()->ShownFontSize(), kReadable);
    Stop();
  }
  OpenPage(kTextPage, "ES");
  TapWhenReady("btnShare");
  AnswerGate();
  Until("OurStory_NonEnglish");
  Wait(1);
  // Ends the test here if the list is empty, before its first entry is read.
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_TRUE(Requests()[0].starts_with("xdg-open ")) << Requests()[0];
  TapWhenReady("btnClose");
  Until("MainScreen");
}

}  // namespace
}  // namespace tovin
