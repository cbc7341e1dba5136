/*
 * Drives the sticker and stamp board with drags, taps, keys and hand-written records, then
 * compares what is on the screen with what is stored for the child. The fixture reaches the board
 * in two ways: by playing rounds of a game until the rotation brings it up, or by opening its
 * prefab on an empty stack. Where storage matters, a test restarts the app or opens the board
 * again, so that the result must come from the records. The last test needs no app and asks the
 * two offer functions directly.
 */
#include <set>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/stack_manager.h"
#include "characters/lion/sticker_lion.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "home/flow/reward_rotation.h"
#include "platform/preferences.h"
#include "profiles/user_data_manager.h"
#include "rewards/album/album_page.h"
#include "rewards/boards/board_records.h"
#include "rewards/boards/sticker_board.h"
#include "rewards/boards/sticker_screen.h"
#include "support/language_test.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

using Ids = std::vector<int>;
using Names = std::vector<std::string>;

constexpr const char* kGame = "FindLetter";
constexpr const char* kScreen = "StickerScreen";
constexpr const char* kNext = "StickerScreen/panel_Next/btnNext";
constexpr Vec2 kOnBoard{640, 280};

// The range goes after what `before` holds, so nested calls put the innermost first: Span(1, 2,
// Span(5, 6)) gives 5, 6, 1, 2. If first is above last, `before` comes back unchanged.
Ids Span(int first, int last, Ids before = {}) {
  for (int id = first; id <= last; ++id) before.push_back(id);
  return before;
}

class Boards : public RoundGameTest {
 protected:
  void PlayUntilTheBoard() {
    // With each entry of the rotation set to the board, it does not matter which turn comes next.
    for (std::string& reward : RewardRotation::Instance->ScreenNamesforGame) reward = kScreen;
    while (Top() != kScreen) {
      UntilPlayable();
      for (const char* name : {"Letter_1", "Letter_2", "Letter_3", "Letter_4"}) {
        if (TextOf(name) == TextOf("txt_letter")) Tap(name);
      }
      PressNext();
      // The old round has to disappear first. Without this wait the next one would be met at once
      // by the round just finished.
      Until([this] { return !IsVisible(kGame); });
      Until([this] { return Top() == kScreen || IsVisible(kGame); });
      Wait(2);
    }
    Wait(2);
  }
  void GoBackToTheGame() {
    // The pause comes while the reward is already placed, and the Next button must still appear
    // after it.
    Pause();
    Resume();
    TapWhenReady(kNext);
    Until([this] { return IsVisible(kGame); });
    Wait(2);
    UntilPlayable();
    EXPECT_EQ(Top(), kGame);
    EXPECT_EQ(Count(kScreen), 0);
    EXPECT_TRUE(Input::MultiTouch());
  }
  void OpenBoard(float wait = 3.6f) {
    // A running app is kept, so records that a test added beforehand are still there when the
    // board opens.
    if (!Running()) StartIn(*this, "EN");
    UntilInputAllowed();
    while (Top() != "") StackManager::PopAndDestroy();
    Open("UIPrefab/StickerScreen");
    Wait(wait);
  }
  static void Record(const std::string& id, const std::string& x = "0") {
    // Writing the record directly, past the board, lets a test store values that a drag would not
    // produce, such as x = "NA".
    UserDataManager::Records("Stickers")
        .Append("sticker", {{"name", id}, {"parent", ""}, {"x", x}, {"y", "0"}});
  }
  // The numbered pictures that are shown below that object.
  std::multiset<std::string> Pictures(const char* object, const char* pathEnd = "") {
    std::multiset<std::string> names;
    for (const Sighting& seen : Tree(object)) {
      // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is taken. A
      // multiset keeps duplicates, so a picture drawn twice is noticed.
      const std::string name = seen.picture.substr(seen.picture.rfind('/') + 1);
      if (ParseInt(name) && seen.path.ends_with(pathEnd)) names.insert(name);
    }
    return names;
  }
};

TEST_F(Boards, TakeTurnsBetweenRoundsAndWhatIsEarnedStaysWithThatChild) {
  OpenFromHome({"FindLetterButton", "btnUpperCase"}, kGame);
  PlayUntilTheBoard();
  EXPECT_TRUE(Heard("take_a_sticker_EN"));
  EXPECT_TRUE(IsVisible("StickerScreen/Lion") && !IsVisible("GamePlayBG/Lion") &&
              IsVisible("RabbitSticker/Rabbit"));
  // Escape must leave the board open, because the drag that follows needs it.
  PressKey("Escape");
  Drag(CentreOf("StickerParent/93"), kOnBoard);
  const std::string slot = Get("93").Parent()->name;
  EXPECT_LT(Distance(CentreOf(slot), kOnBoard), 75);
  GoBackToTheGame();

  PlayUntilTheBoard();
  EXPECT_TRUE(Heard("select your favorite stamp_EN"));
  // The picture is read before the tap, so that the stamp found on the board can be compared with
  // the one that was picked.
  const std::string stamp = *Pictures("MainPanel_2").begin();
  Tap("MainPanel_2");
  Wait(4);
  EXPECT_FALSE(IsVisible("hand_click"));
  EXPECT_EQ(Pictures("Main-Board"), std::multiset{stamp});
  GoBackToTheGame();

  Restart();
  OpenBoard();
  EXPECT_EQ(OwnedStickers(), Names{"93"});
  EXPECT_EQ(OwnedStamps(), Names{stamp});
  EXPECT_EQ(Get("93").Parent()->name, slot);
  // A count of one means that the sticker is on the board and is not offered in the tray as well.
  EXPECT_EQ(Count("93"), 1);

  UserDataManager::CreateNewUserXML("Mia");
  OpenBoard();
  EXPECT_TRUE(IsVisible("CollectorPopup"));
  EXPECT_TRUE(Pictures("StickerContainer").empty());
}

TEST_F(Boards, OnlyADragThatEndsOnTheBoardPlacesASticker) {
  OpenBoard(2);
  Drag({600, 575}, kOnBoard);  // Too early.
  Until([this] { return IsVisible("HandAnimSticker"); });
  const Vec2 cell = CentreOf("StickerParent/92");
  const auto expectBack = [&] {
    EXPECT_EQ(CentreOf("StickerParent/92"), cell);
    EXPECT_FALSE(StickerLion::instance->userInteractsWithSticker);
    EXPECT_EQ(Count("Trace"), 0);
    EXPECT_TRUE(OwnedStickers().empty());
  };

  Drag(cell, {60, 200});
  expectBack();
  EXPECT_EQ(StickerBoard::kHelpShown.Get(), 1);

  // The button is never released here, so the pause itself has to send the sticker back to its
  // cell and remove the trace.
  Down(cell, kMouse);
  Move(kOnBoard, kMouse);
  Step();
  EXPECT_LT(Distance(CentreOf("StickerParent/92"), kOnBoard), 1);
  EXPECT_TRUE(IsVisible("Trace"));
  Pause();
  Resume();
  expectBack();

  const Vec2 neighbour = CentreOf("StickerParent/94");
  // Three quick drags, two of them flicks, must leave one record: no 94, and no second entry for
  // 92.
  Drag(cell, kOnBoard, 0.03f);  // A flick.
  Drag(neighbour, kOnBoard, 0.03f);
  Drag(CentreOf("92"), {400, 200});
  EXPECT_EQ(OwnedStickers(), Names{"92"});
}

TEST_F(Boards, TheKeyboardPutsTheFramedStickerOnTheBoard) {
  options.keyboard = true;
  // The options are read at the start, so they must be set before OpenBoard starts the app.
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  OpenBoard();
  const auto framed = [] { return KeyboardMode::HighlightImage->Parent()->name; };
  EXPECT_EQ(framed(), "92");
  PressKey("Right");
  EXPECT_EQ(framed(), "93");
  PressKey("Return");
  EXPECT_EQ(OwnedStickers(), Names{"93"});
  EXPECT_TRUE(Get("93").Parent()->name.starts_with("Slot"));
  Wait(2.5f);
  EXPECT_EQ(framed(), "btnNext");
  PressKey("Return");
  Wait(1);
  EXPECT_EQ(Count(kScreen), 0);
}

TEST_F(Boards, TheTrayScrollsToItsLastStickerAndBack) {
  OpenBoard(2.6f);
  for (const auto& [button, last] : {std::pair{"btnForward", "117"}, {"btnBackward", "92"}}) {
    int presses = 0;
    // The limit of 20 ends the loop if the button never shows as disabled. The second pass starts
    // where the first one stopped, so both directions must take the same 16 presses.
    for (; !IsVisible(std::string(button) + "/imgDisable") && presses < 20; ++presses) {
      Tap(button);
      Wait(0.55f);
    }
    EXPECT_EQ(presses, 16);
    EXPECT_TRUE(IsTappable(std::string("StickerParent/") + last));
  }
}

TEST_F(Boards, ShowTheNewestRecordsAndSkipDamagedOnes) {
  StartIn(*this, "EN");
  for (const int id : Span(1, 25)) Record(std::to_string(id));
  OpenBoard();
  // Of 25 records the newest 19 are shown, 7 to 25, so 6 is the first to be left out.
  EXPECT_EQ(Pictures("StickerContainer").size(), 19u);
  EXPECT_EQ(Pictures("StickerContainer").count("6"), 0u);

  for (const char* id : {"1", "../2", "99", "2", "5"}) UserDataManager::AddCollectedStampDetails(id);
  OpenBoard(5.6f);
  // Had "../2" been drawn, its name after the slash would count as a second "2" and the sets would
  // differ.
  EXPECT_EQ(Pictures("Main-Board", "StampImage"), (std::multiset<std::string>{"1", "2", "5"}));
  // The offer is the three lowest numbers not yet owned: 3 and 4, then 6, because 5 is taken.
  EXPECT_EQ(Pictures("Main-Board", "stamp_sticker"), (std::multiset<std::string>{"3", "4", "6"}));
  EXPECT_TRUE(IsVisible("hand_click"));

  Record("30", "NA");
  Record("31");
  Record("../toys/1");
  Record("32", "left");
  Record("33");
  StickerScreen::kStickerVisits.Set(1);
  StickerScreen::kVisits.Set(3);
  OpenBoard();
  // Records 30 and 32 have no usable position and "../toys/1" is no sticker number, so of the five
  // new records only 31 and 33 remain.
  EXPECT_EQ(Pictures("StickerContainer"), (std::multiset<std::string>{"31", "33"}));
}

TEST(BoardOffers, LeaveOutWhatIsOwnedUntilLittleIsLeft) {
  // The expected order is 92, 95, 96, 97, then 1 to 91, then 100. The 21 taken ones leave 96 of
  // 117, which is still enough; one more leaves 95, and all 117 are offered again.
  Ids tray = Span(1, 91, {92, 95, 96, 97});
  tray.push_back(100);
  Ids taken = Span(101, 117, {93, 94, 98, 99});
  EXPECT_EQ(boards::StickersToOffer(taken), tray);
  taken.push_back(1);
  EXPECT_EQ(boards::StickersToOffer(taken).size(), 117u);

  // Of the numbers 1 to 38 only 7 and 20 are free. They must lead, and a third, different number
  // fills up the offer.
  const Ids offer = boards::StampsToOffer(Span(1, 6, Span(8, 19, Span(21, 38))));
  EXPECT_EQ(Ids(offer.begin(), offer.begin() + 2), (Ids{7, 20}));
  EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 3u);
}

}  // namespace
}  // namespace tovin
