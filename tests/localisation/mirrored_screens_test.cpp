/*
 * Plays the game in Arabic and checks that screens, popups and keys are laid out from right to
 * left. Positions are compared through the centres of objects as drawn, and the sign of the world
 * scale tells whether an object is flipped, so a row may run the other way while its icons and
 * words stay readable. Most tests go through StartInArabic to reach the main screen and then open
 * the screen under test by taps. The waits let screens and animations settle before positions are
 * read. ExpectArrowsFollowSight is shared by the tests that walk the selection with the arrow
 * keys.
 */
#include "app/navigation/stack_manager.h"
#include "engine/input/selection.h"
#include "engine/ui/selectable.h"
#include "profiles/records/child_records.h"
#include "profiles/stored/stored_value.h"
#include "rewards/album/album.h"
#include "support/language_test.h"

namespace tovin {
namespace {

// Starts the game in Arabic with a keyboard, which is what makes the arrow keys and their help
// take part.
class MirroredScreens : public GameTest {
 protected:
  void StartInArabic() {
    // Has to be set before the start, as the game opens the keys' help by itself when it runs with
    // a keyboard.
    options.keyboard = true;
    StartIn(*this, "AR");
    Wait(5);
    if (Top() != "MainScreen") StackManager::close();  // The keys' own help.
    Until("MainScreen");
  }

  // Whether the object is drawn the way round it was made.
  bool ReadsForwards(std::string_view name) const { return Get(name).WorldScale().x > 0; }
  // Gives an empty name if nothing is selected, so that a comparison fails with a readable message
  // instead of reading through null.
  std::string Selected() const { return Selection::Current() ? Selection::Current()->name : ""; }

  // Walks the selection along its row each way: every step within the row lands on the side of the arrow.
  void ExpectArrowsFollowSight() {
    int inRow = 0;
    // One walk to the right and two to the left, four steps each: the eight steps back cross the
    // starting point, so both sides of it are tried wherever the selection began.
    for (const auto& [key, way] : {std::pair("Right", 1), std::pair("Left", -1), std::pair("Left", -1)}) {
      for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(Selection::Current());
        const Rect from = RectOf(*Selection::Current());
        PressKey(key);
        ASSERT_TRUE(Selection::Current());
        const Rect to = RectOf(*Selection::Current());
        // Steps that stay put or land in another row say nothing about left and right. Two objects
        // share a row if their heights overlap; merely touching edges do not count.
        if (to == from || to.min.y >= from.Max().y || from.min.y >= to.Max().y) continue;
        ++inRow;
        // The sign of the key turns both cases into one check. From 500 to 300 with Left gives
        // -200 times -1, which is 200 and passes.
        EXPECT_GT((to.Centre().x - from.Centre().x) * way, 0) << key << " to " << Selected();
      }
    }
    // Without this, a selection that can't move would pass, as each step would be skipped above.
    EXPECT_GT(inRow, 0) << "no step stayed in its row";
  }
};

TEST_F(MirroredScreens, InArabicTheExtraGamesLineUpFromTheRightAndStayReadable) {
  StartInArabic();
  TapWhenReady("FunModesButton");
  Until("FunModesScreen");
  Wait(1);
  const char* const row[] = {"LetterWritingButton", "UppercaseLowercaseAndObjectsButton", "BingoButton"};
  for (int i = 0; i < std::ssize(row); ++i) {
    SCOPED_TRACE(row[i]);
    EXPECT_TRUE(ReadsForwards(row[i]));
    // Each button must lie to the left of the one before it, so the first is the furthest right.
    if (i > 0) {
      EXPECT_LT(CentreOf(row[i]).x, CentreOf(row[i - 1]).x);
    }
  }
  // The selection begins at the first button, on the right, so Left is the key that goes on to the
  // second.
  ASSERT_EQ(Selected(), row[0]);
  PressKey("Left");
  EXPECT_EQ(Selected(), row[1]) << "the arrow moves to the neighbour that is seen on that side";
  // The last row lies below those in view.
  const Vec2 middle = CentreOf("FunModesScreen/Panel/List");
  // Screen heights grow downwards, so taking half the list's height away drags upwards and brings
  // the lower rows into view.
  Drag(middle, middle - Vec2(0, RectOf(Get("FunModesScreen/Panel/List")).size.y / 2), 0.5f);
  Wait(1);
  TapWhenReady(row[2]);
  Until("BingoMode");
}

// The order of the tabs is mirrored, their icons are not, and a tap must still open the page that
// belongs to the tab that was touched.
TEST_F(MirroredScreens, InArabicTheAlbumsTabsBeginOnTheRight) {
  StartInArabic();
  TapWhenReady("btnSticker");
  Until("StickerShowcase");
  Wait(1);
  EXPECT_GT(CentreOf("Btn-Toy").x, CentreOf("Btn-Sticker").x);
  EXPECT_GT(CentreOf("Btn-Stamp").x, CentreOf("Btn-Certificate").x);
  EXPECT_TRUE(ReadsForwards("Btn-Sticker/Icon"));
  TapWhenReady("Btn-Stamp");
  Wait(1.5f);
  // Both pages are checked, since a page that failed to close would leave the first check passing.
  EXPECT_TRUE(IsVisible("Leaf/Stamp"));
  EXPECT_FALSE(IsVisible("Leaf/Toy"));
}

TEST_F(MirroredScreens, InArabicTheWritingGamesNextArrowPointsLeftThroughoutItsPulse) {
  StartInArabic();
  TapWhenReady("FunModesButton");
  Until("FunModesScreen");
  TapWhenReady("LetterWritingButton");
  Until("LetterSelection");
  TapWhenReady("A");
  Until("LetterWritingMode");
  // Four looks at 0.35 seconds apart catch the pulse at different sizes. An animation that wrote a
  // plain positive scale would turn the arrow back at some of them.
  for (int look = 0; look < 4; ++look) {
    Wait(0.35f);
    EXPECT_FALSE(ReadsForwards("NextButton/Face/Pulse/Icon")) << look;
  }
}

TEST_F(MirroredScreens, InArabicTheAlbumsPagesBeginOnTheRightAndTurnOnASwipeToTheRight) {
  StartInArabic();
  // The toys are given before the album is opened, so they are already owned when its pages are
  // laid out.
  for (const char* name : {"9", "4"}) ChildRecords::CreateToy(name);
  TapWhenReady("btnSticker");
  Until("StickerShowcase");
  TapWhenReady("Btn-Toy");
  Wait(2);
  // The first owned toy heads the right-hand column, the next below it, and the rest go on leftwards.
  EXPECT_GT(CentreOf("Toy/View/Items/9").x, CentreOf("Toy/View").x);
  // The two toys share a column, so their centres agree to within one unit; the line below tells
  // them apart by height.
  EXPECT_NEAR(CentreOf("Toy/View/Items/4").x, CentreOf("Toy/View/Items/9").x, 1);
  EXPECT_LT(CentreOf("Toy/View/Items/9").y, CentreOf("Toy/View/Items/4").y);
  EXPECT_GT(CentreOf("Toy/View/Items/9").x, CentreOf("Toy/View/Items/1").x);
  EXPECT_TRUE(ReadsForwards("Toy/View/Items/9")) << "moved, not flipped, so the pop-in cannot turn it back";
  EXPECT_GT(CentreOf("Toy/Footer/page1").x, CentreOf("Toy/Footer/page2").x);
  EXPECT_TRUE(IsVisible("Toy/Footer/page1/Lit"));

  // The finger moves 800 units to the right, which in Arabic goes on from page 1 to page 2. The
  // dots in the footer show which page is reached.
  Drag({150, 350}, {950, 350});
  Wait(1);
  EXPECT_TRUE(IsVisible("Toy/Footer/page2/Lit"));
  EXPECT_FALSE(IsVisible("Toy/Footer/page1/Lit"));
}

TEST_F(MirroredScreens, InArabicTheNewStickersTourRunsTowardsThePagesEnd) {
  StartInArabic();
  // With nothing counted as seen, the album opens with its tour of new stickers. Both values must
  // be reset before the button is tapped.
  Album::kStickersSeen.Set(0);
  Album::kStickerBadgeSeen.Set(0);
  TapWhenReady("btnSticker");
  Until("StickerShowcase");
  // Gives the tour time to run from the first page to the sixth, where it is expected to have
  // arrived.
  Wait(4.5f);
  EXPECT_TRUE(IsVisible("Sticker/Footer/page6/Lit"));
  EXPECT_FALSE(IsVisible("Sticker/Footer/page1/Lit"));
}

TEST_F(MirroredScreens, InArabicTheLanguageListBeginsAtTheTopRightAndTheArrowsFollowIt) {
  StartInArabic();
  Open("UIScreens/LanguageChangePopup");
  Until("LanguageChangePopup");
  Wait(1);
  const Object& others = Get("Content_All");
  // Two entries are needed for the comparison, and reading the second without them would go past
  // the end.
  ASSERT_GE(others.ChildCount(), 2);
  EXPECT_GT(RectOf(others.Child(0)).Centre().x, RectOf(others.Child(1)).Centre().x);
  EXPECT_TRUE(ReadsForwards("Content_All/EN/Text_Main"));
  // The arrows start from what is selected, so the walk is given the first entry to begin with.
  others.Child(0).Get<Selectable>()->Select();
  ExpectArrowsFollowSight();
}

TEST_F(MirroredScreens, InArabicTheArrowsFollowWhatIsSeenOnTheOtherMirroredScreens) {
  StartInArabic();
  // The main screen is walked first, before anything is opened over it.
  ExpectArrowsFollowSight();
  const std::pair<const char*, const char*> screens[] = {{"FunModesButton", "FunModesScreen"},
                                                         {"btnSticker", "StickerShowcase"},
                                                         {"SettingButton", "GrownUPScreen"}};
  for (const auto& [button, screen] : screens) {
    SCOPED_TRACE(screen);
    // Closes the screen left by the round before, because the next button is on the main screen.
    // In the first round there is nothing to close.
    if (Top() != "MainScreen") StackManager::close();
    Until("MainScreen");
    TapWhenReady(button);
    Until(screen);
    Wait(1);
    ExpectArrowsFollowSight();
  }
}

// Each popup in which a friend acts a message stands the friend after it, turned towards it; the keys' help
// keeps the arrows in their places but moves them to where reading begins.
TEST_F(MirroredScreens, InArabicEveryMessagePopupAndTheKeysHelpReadFromTheRight) {
  options.keyboard = true;
  // Starts by itself instead of through StartInArabic, which would close the very help that is
  // looked at here.
  StartIn(*this, "AR");
  Until([this] { return Top() == "KeyBoardIntialHelp"; });
  Wait(1);
  EXPECT_GT(CentreOf("KeyBoardIntialHelp/Panel/Move").x, CentreOf("KeyBoardIntialHelp/Panel/Back").x);
  EXPECT_GT(CentreOf("KeyBoardIntialHelp/Panel/Arrows").x, CentreOf("KeyBoardIntialHelp/Panel/Key escape").x);
  // The two keys keep their usual order, left key on the left, although the group they belong to
  // has moved to the other side.
  EXPECT_LT(CentreOf("KeyBoardIntialHelp/Panel/Arrows/Key left").x,
            CentreOf("KeyBoardIntialHelp/Panel/Arrows/Key right").x);
  PressKey("Space");
  Until("MainScreen");

  const char* const popups[] = {"UIPrefab/QuitConformPopup",
                                "UIPrefab/ShareKidsEducationPopup",
                                "UIPrefab/NewSettingFlow/AlertForDamagedGame",
                                "UIPrefab/NewSettingFlow/AlertForUnsavedPicture",
                                "UIPrefab/NewSettingFlow/AlertForUnsavedProgress",
                                "UIPrefab/NewSettingFlow/AlertForDataWipeout",
                                "UIPrefab/NewSettingFlow/AlertForStoredProgress",
                                "UIPrefab/RateUsPopup",
                                "UIPrefab/Zelqo_ParentPopup",
                                "UIPrefab/EarlyAccessPopup",
                                "UIPrefab/NoInternetConnectionErrorPopup",
                                "UIScreens/YoutubePopup",
                                "UIScreens/YoutubeWatchVideoScreen",
                                "UIPrefab/PinterestConfirmationPopup",
                                "Prefabs/UIScreens/NewCCInternetError",
                                "Prefabs/UIScreens/LanguageNotInstalled",
                                "Prefabs/UIScreens/NewCCSpaceError",
                                "Prefabs/UIScreens/DownloadDamaged",
                                "Prefabs/UIScreens/StoryVideoNotStored",
                                "UIScreens/PreferedLangugaeDownloadedPopup",
                                "UIScreens/SlowInternetConnectionErrorPopup",
                                "UIScreens/DownloadingLanguage"};  // Offline it stays off the stack: last.
  for (const std::string popup : popups) {
    SCOPED_TRACE(popup);
    // Objects carry the last part of the path as their name: "UIPrefab/RateUsPopup" is found as
    // "RateUsPopup".
    const std::string name = popup.substr(popup.rfind('/') + 1);
    Open(popup);
    if (Object& shown = Get(name); !shown.IsActiveSelf())
      shown.SetActive(true);  // One kept for when it is needed.
    Wait(0.5f);
    // The panel's own middle is the measure, so the check holds wherever the popup stands on the
    // screen.
    const float middle = CentreOf(name + "/Panel").x;
    EXPECT_GT(CentreOf(name + "/Panel/Friend").x, middle);
    // Standing on the right is not enough: the friend must also be flipped, to face the message on
    // the left.
    EXPECT_FALSE(ReadsForwards(name + "/Panel/Friend"));
    EXPECT_LT(CentreOf(name + "/Panel/Message").x, middle);
    while (Top() != "MainScreen") StackManager::close();
    // Lets the closed popup go before the next is opened, so that its parts are not found in place
    // of the new ones.
    Wait(0.5f);
  }
}

}  // namespace
}  // namespace tovin
