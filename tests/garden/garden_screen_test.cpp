/*
 * Plays the garden screen end to end by taps, drags, keys and window changes, then reads the
 * screen stack, the sounds heard or the scroll position. Every test but the popup one opens the
 * garden by way of the rooms. The scroll hold and the input lock are static state, so the tests
 * set them directly, in place of a toy or a character.
 */
#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/scrolling/scroll_handler.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_places.h"
#include "garden_test.h"

namespace tovin {
namespace {

using GardenScreen = GardenTest;

TEST_F(GardenScreen, OpensFromTheRoomsSilentAndScrollingSidewaysAndTheBackButtonLeadsBackToTheRooms) {
  OpenGarden();
  EXPECT_FALSE(BgMusicController::_instance->_Music->IsPlaying());
  const GardenPlaces& places = GardenPlaces::Current();
  ASSERT_TRUE(places.content && places.layer4 && places.bglayer);
  EXPECT_GT(places.content->Size().x, 5600);
  // The floors rise in the order bglayer, layer1, layer2, layer4; there is no layer3 among them.
  EXPECT_GT(places.layer4->anchoredPosition.y, places.layer2->anchoredPosition.y);
  EXPECT_GT(places.layer2->anchoredPosition.y, places.layer1->anchoredPosition.y);
  EXPECT_GT(places.layer1->anchoredPosition.y, places.bglayer->anchoredPosition.y);

  // The lion's entrance holds the scroll until it has brought him in.
  Until([] { return TovinDragControl::Instance && !TovinDragControl::Instance->iSintroAnimation; });
  // Across the sky, clear of the characters.
  const Vec2 middle = WindowSize() * Vec2(0.5f, 0.2f);
  const float before = Garden()._ScrollRect->Position().x;
  // The same drag is made twice, first with the scroll held and then with it free, so the hold
  // alone accounts for the difference.
  BackGroundMoving::EnableDisableScrollHandle(false);
  Drag(middle, middle - Vec2(300, 0));
  Wait(1);
  EXPECT_EQ(Garden()._ScrollRect->Position().x, before) << "not while a character or a toy holds the scroll";
  BackGroundMoving::EnableDisableScrollHandle(true);
  Drag(middle, middle - Vec2(300, 0));
  Wait(1);
  EXPECT_GT(Garden()._ScrollRect->Position().x, before) << "a drag to the left shows more of the garden";

  // The lock lasts a second, and the tap with its single step falls inside it. The later press
  // waits until the button can be used.
  InputLock::DisableInputForDelay(1);
  Tap("BackButton");
  Step();
  EXPECT_EQ(Top(), kGarden) << "not while input is locked";
  TapWhenReady("BackButton");
  Until(RoomsScreen::kScreenName);
  EXPECT_EQ(Stack().back(), RoomsScreen::kScreenName);
  // The garden has to be off the stack altogether, not just covered by the rooms.
  EXPECT_EQ(std::ranges::count(Stack(), std::string(kGarden)), 0);
}

TEST_F(GardenScreen, TheBackKeyLeadsBackToTheRoomsWithInputFree) {
  OpenGarden();
  // This lock has no delay to end it, so input can only be free below if leaving the garden
  // released it.
  InputLock::DisableInput();
  PressKey("Escape");
  EXPECT_EQ(Top(), RoomsScreen::kScreenName);
  EXPECT_TRUE(InputLock::canInput()) << "a toy's lock does not outlive the garden";
}

TEST_F(GardenScreen, ResizingAndPausingKeepTheGardenWholeAndItsBackButtonShown) {
  OpenGarden();
  for (const auto& [width, height] : {std::pair{1024, 768}, {2340, 1080}, {1136, 640}}) {
    Resize(width, height);
    Wait(0.5f);
    EXPECT_TRUE(IsTappable("BackButton")) << width << "x" << height;
    // The height must match the window's within a unit, while the width may be larger but not
    // smaller.
    const Rect view = RectOf(Get("Viewport"));
    EXPECT_NEAR(view.size.y, WindowSize().y, 1) << "the garden fills the window's height";
    EXPECT_GE(view.size.x, WindowSize().x - 1);
  }
  Pause();
  Resume();
  Wait(0.5f);
  EXPECT_EQ(Top(), kGarden);
  EXPECT_TRUE(IsTappable("BackButton"));
}

// The game closing with the garden open is no way back to the rooms.
TEST_F(GardenScreen, ClosingTheGameDoesNotReopenTheRooms) {
  OpenGarden();
  // The quit is announced before the stack closes, so the garden is closed with the game already
  // known to be ending.
  Scene::NotifyQuit();
  StackManager::close();
  EXPECT_TRUE(Stack().empty() || Stack().back() != RoomsScreen::kScreenName);
  EXPECT_FALSE(Scene::Find(RoomsScreen::kScreenName));
}

TEST_F(GardenScreen, AMusicToyHopsAndPlaysItsOwnTune) {
  OpenGarden();
  constexpr float kToysInView = 4300;
  const Object& content = *Garden()._ScrollRect->content;
  // Turns a distance in content units into the 0 to 1 scroll position by dividing by the
  // scrollable range. With a content 6400 wide and a view of 1136 it would be 4300 / 5264, about
  // 0.82.
  Garden()._ScrollRect->SetHorizontalPosition(kToysInView /
                                              (content.Size().x - Garden()._ScrollRect->View().Size().x));
  std::vector<std::string> hops;
  for (const char* toy : {"Music_Toy3", "Music_Toy1"}) {
    Get(toy).Get<Animator>()->stateEntered.Add(&Garden(),
                                               [&hops](const std::string& state) { hops.push_back(state); });
    // Drops the sounds heard so far, so that only the tap can supply the toy's tune.
    TakeHeard();
    TapWhenReady(toy);
    Step();
    EXPECT_TRUE(Heard(toy)) << toy;
  }
  EXPECT_EQ(hops, (std::vector<std::string>{"Music_Toy3", "Music_Toy1"}));
}

// The rooms' way to say that the garden cannot come without a connection.
TEST_F(GardenScreen, TheNoConnectionPopupClosesByItsButton) {
  // Open, not OpenGarden: the popup stands over the rooms, and the rooms are what its button must
  // uncover.
  Open();
  StackManager::SpawnUIObjectFromResource("Prefabs/UIScreens", "NewCCInternetError", true);
  Until("NewCCInternetError");
  TapWhenReady("NewCCInternetError/Panel/btnOk");
  Until(RoomsScreen::kScreenName);
  EXPECT_TRUE(Heard("click"));
}

}  // namespace
}  // namespace tovin
