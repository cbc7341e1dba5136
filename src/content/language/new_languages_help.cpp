/*
 * Points the player once at the language button: it marks itself as seen, goes on the popup stack
 * and raises the real button above its own overlay. From then on each late frame moves the mask
 * and the arrow to wherever the button stands. A press on the raised button runs StepAside beside
 * the button's own action, while onBlockBtnClick closes the help first and then presses the button
 * in code. Deactivation takes the raised canvas off again.
 */
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "content/stored_values.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"

namespace tovin {
namespace {

constexpr const char* kLanguageButton = "MoreLanguageBtn";
constexpr Sorting kAboveOverlay = Sorting::At(6, SortingLayer::UI);
constexpr float kDeafSeconds = 2;
constexpr float kLockSeconds = 0.5f;

// After an update that brought new languages, points once at the home screen's language button.
class NewLanguagesHelp : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("black_bg", &NewLanguagesHelp::black_bg)
        .Field("maskContainer", &NewLanguagesHelp::maskContainer)
        .Field("arrow", &NewLanguagesHelp::arrow)
        .Handler("onBlockBtnClick", &NewLanguagesHelp::onBlockBtnClick)
        .Handler("onCloseClick", &NewLanguagesHelp::onCloseClick);
  }

 private:
  void OnFirstFrame() override {
    // Stored before anything else is set up, so the help counts as seen even when the button is
    // not found below.
    kNewLanguagesHelpSeen.Set(1);
    StackManager::Push(Self());
    CallAfter(kDeafSeconds, &NewLanguagesHelp::enableclose);
    languageButton_ = StackManager::CanvasUIInstance().FindBelow(kLanguageButton);
    // A missing or inactive button leaves the mask hidden; a missing one also ends the set-up
    // here, so lift_ stays null and the later methods must test for it.
    maskContainer->SetActive(languageButton_ && languageButton_->IsActive());
    if (!languageButton_) return;
    lift_ = languageButton_->Add<Canvas>();
    lift_->sorting = kAboveOverlay;
    // The button acts for itself while it is lifted, and its gate must not open beneath this.
    languageButton_->Get<Button>()->onClick.Add(this, &NewLanguagesHelp::StepAside);
  }

  // The button may still be sliding into place.
  void OnLateFrame() override {
    if (!languageButton_) return;
    maskContainer->SetWorldPosition(languageButton_->WorldBounds().Centre());
    const Vec2 place = maskContainer->LocalPosition();
    // The arrow is mirrored by the side of the centre it is on: a place of (-300, 200) gives a
    // scale of (1, 1), and (300, -200) gives (-1, -1).
    arrow->scale = {place.x < 0 ? 1.f : -1.f, place.y > 0 ? 1.f : -1.f};
  }

  void OnDeactivate() override {
    CancelCalls();
    if (lift_) lift_->Remove();
    HomeScreenNavigation::MainMenuSelectFirstSelectable();
  }

  void enableclose() { black_bg->interactable = true; }

  void StepAside() {
    // Erased by identity instead of closing the top of the stack, because the button's own action
    // may already have put another screen there.
    std::erase(StackManager::popupStack, Ref(Self()));
    Self().Destroy();
    StackManager::EventFireForScreenChange();
  }

  void onBlockBtnClick() {
    if (!InputLock::canInput()) return;
    // Closing comes first, so that whatever the button opens does not land on top of this help.
    StackManager::close();
    if (languageButton_) languageButton_->Get<Button>()->OnSubmit();
  }

  void onCloseClick() {
    if (GameUIController::AcceptPress(nullptr, kLockSeconds)) StackManager::close();
  }

  Ref<Button> black_bg;
  Ref<Object> maskContainer, arrow, languageButton_;
  Ref<Canvas> lift_;
};

TOVIN_COMPONENT(NewLanguagesHelp);

}  // namespace
}  // namespace tovin
