// The popups that lead out of the game. Only YoutubePopup asks the grown-up gate itself: open the others
// behind it.
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/popups/small_popup.h"
#include "app/settings/constants.h"
#include "content/packs/story_video.h"
#include "engine/scene/schema.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

// Shorter than kCloseSeconds: after a tap on the rating button the store page opens at 0.3 s and
// the popup goes at 0.4 s.
constexpr float kActSeconds = 0.3f;
constexpr float kCloseSeconds = 0.4f;
// Outlasts kCloseSeconds by 0.1 s, so that the lock still holds when the popup goes.
constexpr float kCloseLockSeconds = 0.5f;
constexpr float kShareLockSeconds = 0.7f;

// Asks for a rating on the game's store page.
class RateUs_Game : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Field("HandClickAnimation", &RateUs_Game::HandClickAnimation)
        .Handler("onRateUsButtonClick", &RateUs_Game::onRateUsButtonClick)
        .Handler("onCloseButtonClicked", &RateUs_Game::onCloseButtonClicked);
  }

 private:
  void onRateUsButtonClick(Ref<Object> button) {
    // Once it is closing, a second tap must not open the page again.
    if (!gameInputController::canInput() || std::exchange(rated_, true)) return;
    // The close handler calls AcceptPress itself, so this method only looks at canInput
    // beforehand; accepting the press here as well could make the handler refuse it and leave the
    // popup open.
    onCloseButtonClicked(button);
    // The hand is optional; a popup without one leaves the field empty.
    if (HandClickAnimation) HandClickAnimation->SetActive(false);
    // The call is put on the stack manager and not on this popup, whose own pending calls die with
    // it.
    StackManager::Instance()->CallAfter(kActSeconds, StackManager::OpenRateUS);
  }
  void onCloseButtonClicked(Ref<Object> button) {
    if (!GameUIController::AcceptPress()) return;
    gameInputController::Object_Scale_Animation(button);
    CloseAfter(kCloseSeconds);
  }

  Ref<Object> HandClickAnimation;
  // It is never set back, so one popup opens the store page at most once.
  bool rated_ = false;
};
TOVIN_COMPONENT(RateUs_Game);

// Offers the maker's videos on the home screen.
class YoutubePopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnVideosButtonClick", &YoutubePopup::OnVideosButtonClick)
        .Handler("OnClosebtnPressed", &YoutubePopup::OnClosebtnPressed);
  }

 private:
  void OnFirstFrame() override {
    Preferences::SetInt("YoutubeOpen", 1);
    SmallPopup::OnFirstFrame();
  }
  void OnVideosButtonClick(Ref<Object> button) {
    if (!GameUIController::AcceptPress(button)) return;
    // Stored before the gate is asked for, because the gate is opened only in the callback below.
    Constants::_ScreenToOpen = Constants::ScreenToOpen::HomeYoutube;
    GameUIController::Popup_Open_Delay(button, 0, [] {
      if (StackManager::HasScreen("UIScreens", "GrownUPScreen")) {
        StackManager::SpawnUIObjectFromResource("UIScreens", "GrownUPScreen");
      }
    });
  }
  void OnClosebtnPressed(Ref<Object> button) {
    if (GameUIController::AcceptPress(button, kCloseLockSeconds)) CloseAfter(kCloseSeconds);
  }
};
TOVIN_COMPONENT(YoutubePopup);

// Offers the same videos to parents.
class YoutubeWatchVideoScreen : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("onWatchButtonClick", &YoutubeWatchVideoScreen::onWatchButtonClick)
        .Handler("OnCloseButtonClick", &YoutubeWatchVideoScreen::OnCloseButtonClick);
  }

 private:
  void OnFirstFrame() override {
    SmallPopup::OnFirstFrame();
    // Recorded as soon as the popup is first shown, whether or not the watch button is pressed
    // later.
    Preferences::SetInt("IsYouTubeVideoWatched", 1);
  }
  void onWatchButtonClick(Ref<Object> button) { Press(button, OurStoryDownloadController::getYoutubeLink); }
  void OnCloseButtonClick(Ref<Object> button) { Press(button, StackManager::close); }
  // Both buttons come through here and differ only in the action, which is handed on to run after
  // 0.3 s. A refused press drops its action altogether.
  static void Press(Ref<Object> button, std::function<void()> action) {
    if (GameUIController::AcceptPress(button))
      GameUIController::Popup_Open_Delay(button, kActSeconds, action);
  }
};
TOVIN_COMPONENT(YoutubeWatchVideoScreen);

// Invites parents to tell others about the game.
class ShareKidsEduScript : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("GeneralShare", &ShareKidsEduScript::GeneralShare)
        .Handler("onCloseBtnPressed", &ShareKidsEduScript::onCloseBtnPressed);
  }

 private:
  void GeneralShare() {
    // Sharing leaves the popup open, so the button can be pressed again; the 0.7 s lock keeps a
    // quick second tap from sharing twice.
    if (GameUIController::AcceptPress(nullptr, kShareLockSeconds)) Outward::share("General", "", "");
  }
  void onCloseBtnPressed() {
    // Closes at once, without the delayed call that the other popups use, so AcceptPress alone
    // stands between a second tap and the screen beneath.
    if (GameUIController::AcceptPress()) StackManager::close();
  }
};
TOVIN_COMPONENT(ShareKidsEduScript);

}  // namespace
}  // namespace tovin
