#include "parents/feedback/translation_feedback.h"

#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "engine/core/strings.h"
#include "engine/render/fade_group.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "localisation/locale_manager.h"
#include "parents/no_connection.h"
#include "platform/settings.h"
#include "platform/version.h"

namespace tovin {
namespace {

constexpr float kThanksSeconds = 3;
constexpr float kCloseSeconds = 0.1f;
constexpr float kDimmed = 0.6666667f;
constexpr const char* kPlatform = "Google";
constexpr const char* kAppName = "Tovin's Letters";

}  // namespace

TOVIN_COMPONENT(translationFeedback);

void translationFeedback::Describe(Schema& schema) {
  schema.Field("InputField", &translationFeedback::InputField)
      .Field("thankYou", &translationFeedback::thankYou)
      .Field("sendButton", &translationFeedback::sendButton)
      .Field("form", &translationFeedback::form)
      .Handler("OnStartInputField", &translationFeedback::OnStartInputField)
      .Handler("OnEnterFieldEnd", &translationFeedback::OnEnterFieldEnd)
      .Handler("onSendTranslationFeedback", &translationFeedback::onSendTranslationFeedback)
      .Handler("onCloseBtn", &translationFeedback::onCloseBtn);
}

// An address that would not be posted to offers no form.
bool translationFeedback::IsOffered() {
  return FormPost::Sends(Settings().Address(kAddress)) && StackManager::HasScreen(kFolder, kName);
}

FormPost::Fields translationFeedback::FeedbackFields(const std::string& feedback, std::string language) {
  if (language.empty()) language = "EN";
  return {{"feedback", feedback},
          {"appname", kAppName},
          {"language", language},
          {"appversion", std::string(AppVersion())},
          {"platform", kPlatform}};
}

void translationFeedback::OnActivate() {
  if (!StackManager::Holds(Self())) StackManager::Push(Self());
  InputField->SetValue("");
  Currentfeedback.clear();
  thankYou->SetActive(false);
  form->SetActive(true);
  ShowSendable();
}

void translationFeedback::OnDeactivate() { post_.reset(); }

void translationFeedback::OnStartInputField() { ShowSendable(); }

void translationFeedback::OnEnterFieldEnd() { Currentfeedback = InputField->Value(); }

// Only one post at a time, and only of words that show.
void translationFeedback::ShowSendable() {
  const bool ready = !post_ && !Trim(InputField->Value()).empty();
  sendButton->Get<Button>()->interactable = ready;
  sendButton->GetOrAdd<FadeGroup>().alpha = ready ? 1 : kDimmed;
  sendButton->At("Face/Label").Get<Outline>()->SetEnabled(ready);
}

void translationFeedback::onSendTranslationFeedback() {
  if (!InputLock::canInput() || post_) return;
  StackManager::PlayAudio();
  Currentfeedback = InputField->Value();
  const Locale* locale = LocaleManager::currentLocale;
  Start(&translationFeedback::Send, FeedbackFields(Currentfeedback, locale ? locale->languageLocale : ""));
}

// Thanks only for words that arrived. Otherwise they stay in the field, to be sent again later.
Routine translationFeedback::Send(FormPost::Fields fields) {
  post_ = std::make_unique<FormPost>(Settings().Address(kAddress), fields);
  ShowSendable();
  while (!post_->Pump()) co_await NextFrame();
  const bool arrived = post_->Succeeded();
  post_.reset();
  ShowSendable();
  if (!arrived) {
    ShowNoConnectionOver(Self());
    co_return;
  }
  form->SetActive(false);
  thankYou->SetActive(true);
  CallAfter(kThanksSeconds, &translationFeedback::Close);
}

void translationFeedback::onCloseBtn() {
  if (!InputLock::canInput()) return;
  StackManager::PlayAudio();
  CallAfter(kCloseSeconds, &translationFeedback::Close);
}

void translationFeedback::Close() {
  if (StackManager::Peek() == &Self()) StackManager::close();
}

}  // namespace tovin
