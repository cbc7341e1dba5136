// The makers' story as words, for the languages in which it is not spoken.
#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"

namespace tovin {
namespace {

constexpr float kCloseLockSeconds = 0.8f;
constexpr float kShareLockSeconds = 0.5f;
constexpr float kShareDelay = 0.3f;

// The Indian scripts stand taller, so the message and the signature sit apart, and the message takes the
// room above it that the others leave, lest it shrink too small to read.
constexpr Vec2 kIndianMessage{100, 12}, kIndianMessageSize{560, 340}, kIndianSignature{-40, 10};
constexpr Vec2 kMessage{22, 50}, kMessageSize{560, 256}, kSignature{15, -20};

class StoryTextPage : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("TextContainer", &StoryTextPage::TextContainer)
        .Field("txt_Msg", &StoryTextPage::txt_Msg)
        .Field("txt_Lomir", &StoryTextPage::txt_Lomir)
        .Handler("onCloseButtonClick", &StoryTextPage::onCloseButtonClick)
        .Handler("onShareButtonClick", &StoryTextPage::onShareButtonClick);
  }

 private:
  void OnActivate() override {
    if (!StackManager::Holds(Self())) StackManager::Push(Self());
    const bool indian = LanguageTraits::IsHindiLike();
    txt_Msg->anchoredPosition = indian ? kIndianMessage : kMessage;
    txt_Msg->SetSize(indian ? kIndianMessageSize : kMessageSize);
    txt_Lomir->anchoredPosition = indian ? kIndianSignature : kSignature;
  }

  // Hebrew keeps the template's alignment.
  void OnFirstFrame() override {
    if (!LanguageTraits::IsArabicScript()) return;
    for (const Ref<Text>& text : TextContainer->GetAllInChildren<Text>()) text->align = TextAlign::TopRight;
  }

  void onCloseButtonClick(Ref<Object> button) {
    if (!Pressed(button, kCloseLockSeconds)) return;
    GameUIController::Popup_Open_Delay(button, 0, StackManager::close);
  }

  void onShareButtonClick(Ref<Object> button) {
    if (!Pressed(button, kShareLockSeconds)) return;
    GameUIController::Popup_Open_Delay(button, kShareDelay, [] { Gate::Ask(Gate::Request::OurStory); });
  }

  static bool Pressed(Ref<Object> button, float lockSeconds) {
    if (!InputLock::canInput()) return false;
    GameUIController::Object_Scale_Animation(button);
    ClickSound::Play();
    InputLock::DisableInputForDelayKeyboard(lockSeconds);
    return true;
  }

  Ref<Object> TextContainer, txt_Msg, txt_Lomir;
};

}  // namespace

TOVIN_COMPONENT(StoryTextPage);

}  // namespace tovin
