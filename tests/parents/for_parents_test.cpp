/*
 * Walks through the page for parents as a user would: opening it from the home screen, jumping
 * between headings, switching tabs, sharing and staying long enough to be asked for a rating. The
 * tests tap by object name, wait out the animations and then read the live page through its static
 * Instance, so the page has to be open before Page() is used. Timed checks are taken on both sides
 * of the moment at which something should happen.
 */
#include "engine/render/fade_group.h"
#include "engine/text/text.h"
#include "engine/ui/scroll/scroll_view.h"
#include "parents/for_parents/about_page.h"
#include "parents/for_parents/section_scroller.h"
#include "parents/rating/stored_values.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/grownup_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr const char* kPage = "ForParents";

class ForParentsTest : public GrownUpTest {
 protected:
  // Expects the home screen to be up already, since it begins by tapping a button there.
  void OpenPage() {
    TapWhenReady("btnWhyFree");
    Until(kPage);
  }
  static AboutPage& Page() { return *AboutPage::Instance; }
  float StoryAlpha() const { return Get("OurStoryContent").Get<FadeGroup>()->alpha; }
  // How far the heading's top is below the top of the story's window, in pixels.
  float BelowTheTop(std::string_view heading) const {
    // Screen y grows downwards, so a heading that has scrolled past the top gives a negative
    // result.
    return RectOf(Get(heading)).min.y - RectOf(Get("FullContent")).min.y;
  }
};

TEST_F(ForParentsTest, OpensOverTheHomeScreenFadesInAndCloses) {
  Start();
  Until("MainScreen");
  OpenPage();
  EXPECT_EQ(Stack(), (Names{"MainScreen", kPage}));
  EXPECT_EQ(StoryAlpha(), 0);
  Wait(1);
  EXPECT_EQ(StoryAlpha(), 1);
  EXPECT_TRUE(IsVisible("Heading1"));
  EXPECT_EQ(Page().ForParentsFoundersText->text, "- The makers of Tovin's Letters");
  TapWhenReady("btnClose");
  Until("MainScreen");
  EXPECT_TRUE(IsTappable("SettingButton"));
}

TEST_F(ForParentsTest, ADotBringsItsHeadingToTheTopInHalfASecond) {
  Start();
  Until("MainScreen");
  OpenPage();
  Wait(1);
  const SectionScroller& sections = *Page().scrollPositionManager;
  ASSERT_EQ(sections.SectionPercentages.size(), 6u);
  EXPECT_EQ(sections.SectionPercentages[0], 0);
  for (size_t i = 1; i < 6; ++i) {
    // Headings must stay at least minSectionGap apart and in order, from 0 for the first up to no
    // more than 1.
    EXPECT_GE(sections.SectionPercentages[i], sections.SectionPercentages[i - 1] + sections.minSectionGap)
        << i;
    EXPECT_LE(sections.SectionPercentages[i], 1) << i;
  }
  // The fourth dot and then the second, so that the story is scrolled both down and back up.
  for (const int dot : {4, 2}) {
    const std::string heading = "Heading" + std::to_string(dot);
    UntilInputAllowed();
    Tap("Dot" + std::to_string(dot));
    Wait(0.25f);
    // A quarter of a second in, the heading must still be on its way; a jump straight there would
    // fail here. The next check comes at 0.65 s, when the slide is over, and allows 2 pixels.
    EXPECT_GT(std::abs(BelowTheTop(heading)), 2) << dot;
    Wait(0.4f);
    EXPECT_NEAR(BelowTheTop(heading), 0, 2) << dot;
    EXPECT_EQ(Page().handle->anchoredPosition.y, Get("Dot" + std::to_string(dot)).anchoredPosition.y);
    EXPECT_EQ(Page().CurrentPage, dot);
  }
}

TEST_F(ForParentsTest, TheTabsSwitchOnceAndTheChosenOneDoesNothing) {
  Start();
  Until("MainScreen");
  OpenPage();
  Wait(1);
  TapWhenReady("Btn_ForParents");
  Wait(0.5f);
  EXPECT_EQ(Page().currentActiveButton, "Btn_ForParents");
  // Both contents stay in the scene, and the tabs switch them by horizontal scale: 1 for the
  // chosen one, 0 for the other.
  EXPECT_EQ(Get("ForParentContent").scale.x, 1);
  EXPECT_EQ(Get("OurStoryContent").scale.x, 0);
  EXPECT_TRUE(IsVisible("ActiveBg_3") && !IsVisible("ActiveBg_1"));
  // Empties the record of sounds, so that whatever is heard next comes from the second tap.
  TakeHeard();
  TapWhenReady("Btn_ForParents");
  Wait(0.5f);
  EXPECT_TRUE(TakeHeard().empty());
  TapWhenReady("Btn_OurStory");
  Wait(0.5f);
  EXPECT_EQ(Get("OurStoryContent").scale.x, 1);
  EXPECT_EQ(Page().scroll->Position().y, 1);
}

TEST_F(ForParentsTest, ShareAsksTheGateFirst) {
  Start();
  Until("MainScreen");
  OpenPage();
  Wait(1);
  TapWhenReady("btnShare");
  Until("GrownUPScreen");
  // Nothing may leave the game until the gate has been answered.
  EXPECT_TRUE(Requests().empty());
  AnswerGate();
  Wait(2);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_TRUE(Requests()[0].starts_with("xdg-open ")) << Requests()[0];
}

// Only a game with a store page asks, and only while the page is still on top.
TEST_F(ForParentsTest, FifteenSecondsOnThePageAskForARatingWhereThereIsAStore) {
  for (const bool hasStore : {false, true}) {
    options.beforeStart = [hasStore] {
      if (hasStore) Settings().addresses["store"] = "https://store.example.com/letters";
    };
    Start();
    Until("MainScreen");
    OpenPage();
    // Read at 14 s and again at 16 s, either side of the fifteen.
    Wait(14);
    EXPECT_EQ(review::kWanted.Get(), 0) << hasStore;
    Wait(2);
    EXPECT_EQ(review::kWanted.Get(), hasStore ? 1 : 0) << hasStore;
  }
}

TEST_F(ForParentsTest, InArabicTheFounderLineAndTheStoryReadFromTheRight) {
  StartIn(*this, "AR");
  OpenPage();
  Wait(1);
  EXPECT_EQ(Page().ForParentsFoundersText->text, "- صانعو حروف توفين");
  // Tabs and headings are both mirrored: the story's tab stands on the right, and each picture to
  // the right of its label.
  EXPECT_GT(CentreOf("Btn_OurStory").x, CentreOf("Btn_ForParents").x);
  EXPECT_GT(CentreOf("Heading1/Picture").x, CentreOf("Heading1/Label").x);
}

}  // namespace
}  // namespace tovin
