// The makers' story as words, for the languages in which it is not spoken.
#include "app/navigation/gate.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"

namespace tovin {
namespace {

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

  void onCloseButtonClick(Ref<Object> button) { PressThen(button, 0, StackManager::close); }

  void onShareButtonClick(Ref<Object> button) {
    PressThen(button, kShareDelay, [] { Gate::Ask(Gate::Request::OurStory); });
  }

  Ref<Object> TextContainer, txt_Msg, txt_Lomir;
};

}  // namespace

TOVIN_COMPONENT(StoryTextPage);

}  // namespace tovin
