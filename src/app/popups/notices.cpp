// The popups that only ask or tell something.
#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/game_ui_controller.h"
#include "app/popups/small_popup.h"
#include "app/settings/constants.h"
#include "engine/scene/schema.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "profiles/screens/add_user.h"

namespace tovin {
namespace {

constexpr float kAnswerSeconds = 0.3f;
constexpr float kCloseSeconds = 0.4f;
constexpr float kEarlyAccessBusySeconds = 1.2f;

// Asks whether to leave the game.
class QuitGamePopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("onYesButtonClick", &QuitGamePopup::onYesButtonClick)
        .Handler("onNoButtonClick", &QuitGamePopup::onNoButtonClick);
  }

 private:
  // Leaving is never locked.
  void onYesButtonClick() {
    StackManager::PlayAudio();
    CallAfter(kAnswerSeconds, [] { Device::Current().RequestQuit(); });
  }
  void onNoButtonClick() {
    if (GameUIController::AcceptPress(nullptr, kAnswerSeconds)) CloseAfter(kAnswerSeconds);
  }
};
TOVIN_COMPONENT(QuitGamePopup);

class NoInternetConnectionErrorPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Field("btnOk", &NoInternetConnectionErrorPopup::btnOk)
        .Handler("OnClose", &NoInternetConnectionErrorPopup::OnClose);
  }

 private:
  void OnFirstFrame() override {
    SmallPopup::OnFirstFrame();
    KeyboardNavigationController::Focus(btnOk);
  }
  void OnClose() {
    if (GameUIController::AcceptPress(nullptr, kAnswerSeconds)) CloseAfter(kCloseSeconds);
  }

  Ref<Object> btnOk;
};
TOVIN_COMPONENT(NoInternetConnectionErrorPopup);

// Says that the stored profiles were lost and the game has begun afresh.
class AlertForDataWipeOut : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnOkButtonPressed", &AlertForDataWipeOut::OnOkButtonPressed);
  }

 private:
  void OnOkButtonPressed() {
    ClickAndClose();
    Constants::isBackToMain = true;
  }
};
TOVIN_COMPONENT(AlertForDataWipeOut);

// Tells the grown-up of something wrong with the device or the installation, which no child could mend.
class NoticeForGrownUps : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnOkButtonPressed", &NoticeForGrownUps::OnOkButtonPressed);
  }

 private:
  void OnOkButtonPressed() { ClickAndClose(); }
};
TOVIN_COMPONENT(NoticeForGrownUps);

// Tells parents about another app of the maker's.
class Zelqo_ParentPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnCloseButtonPressed", &Zelqo_ParentPopup::OnCloseButtonPressed);
  }

 private:
  void OnCloseButtonPressed() { ClickAndClose(); }
};
TOVIN_COMPONENT(Zelqo_ParentPopup);

// Covers the game until its play button is pressed. It is not on the stack.
class GamePauseOverlay : public Component {
 public:
  static void Describe(Schema& schema) { schema.Handler("ResumeGame", &GamePauseOverlay::ResumeGame); }

 private:
  void ResumeGame() { ResolutionDetector::Instance->ResumeGame(); }
};
TOVIN_COMPONENT(GamePauseOverlay);

// Tells a grown-up about another game of the maker's.
class EarlyAccess : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnTestQuibbetBtnClick", &EarlyAccess::OnTestQuibbetBtnClick)
        .Handler("onCloseBtnPressed", &EarlyAccess::onCloseBtnPressed);
  }

 private:
  void OnFirstFrame() override {
    SmallPopup::OnFirstFrame();
    Preferences::SetInt("AlertNewAppQuibbet", 1);
  }
  void OnDeactivate() override { AddUser::isOpenScreen = false; }
  void OnTestQuibbetBtnClick() {
    if (std::exchange(AddUser::isOpenScreen, true)) return;
    CallAfter(kEarlyAccessBusySeconds, [] { AddUser::isOpenScreen = false; });
    StackManager::PlayAudio();
  }
  void onCloseBtnPressed() { ClickAndClose(); }
};
TOVIN_COMPONENT(EarlyAccess);

}  // namespace
}  // namespace tovin
