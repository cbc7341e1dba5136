/*
 * Takes a typed remark, posts it as form fields and thanks the sender. Showing the screen empties
 * the form; the send button starts the Send routine, which pumps `post_` once a frame until the
 * post is finished, then either swaps the form for the thanks or leaves the words in place.
 * `post_` doubles as the busy flag: while it is set, ShowSendable keeps the button off and a
 * further press is ignored, so the button has to be refreshed when it changes.
 */
#include "parents/feedback/translation_feedback.h"

#include "app/audio/click_sound.h"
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

TOVIN_COMPONENT(TranslationFeedback);

void TranslationFeedback::Describe(Schema& schema) {
  schema.Field("InputField", &TranslationFeedback::InputField)
      .Field("thankYou", &TranslationFeedback::thankYou)
      .Field("sendButton", &TranslationFeedback::sendButton)
      .Field("form", &TranslationFeedback::form)
      .Handler("OnStartInputField", &TranslationFeedback::OnStartInputField)
      .Handler("OnEnterFieldEnd", &TranslationFeedback::OnEnterFieldEnd)
      .Handler("onSendTranslationFeedback", &TranslationFeedback::onSendTranslationFeedback)
      .Handler("onCloseBtn", &TranslationFeedback::onCloseBtn);
}

// An address that would not be posted to offers no form.
bool TranslationFeedback::IsOffered() {
  return FormPost::Sends(Settings().Address(kAddress)) && StackManager::HasScreen(kFolder, kName);
}

FormPost::Fields TranslationFeedback::FeedbackFields(const std::string& feedback, std::string language) {
  // With no interface locale the caller passes an empty string, which goes out as "EN".
  if (language.empty()) language = "EN";
  return {{"feedback", feedback},
          {"appname", kAppName},
          {"language", language},
          {"appversion", std::string(AppVersion())},
          {"platform", kPlatform}};
}

void TranslationFeedback::OnActivate() {
  if (!StackManager::Holds(Self())) StackManager::Push(Self());
  InputField->SetValue("");
  Currentfeedback.clear();
  thankYou->SetActive(false);
  form->SetActive(true);
  ShowSendable();
}

// OnActivate does not clear `post_`, so one left set here would keep the send button off at the
// next showing.
void TranslationFeedback::OnDeactivate() { post_.reset(); }

void TranslationFeedback::OnStartInputField() { ShowSendable(); }

void TranslationFeedback::OnEnterFieldEnd() { Currentfeedback = InputField->Value(); }

// Only one post at a time, and only of words that show.
void TranslationFeedback::ShowSendable() {
  const bool ready = !post_ && !Trim(InputField->Value()).empty();
  sendButton->Get<Button>()->interactable = ready;
  sendButton->GetOrAdd<FadeGroup>().alpha = ready ? 1 : kDimmed;
  sendButton->At("Face/Label").Get<Outline>()->SetEnabled(ready);
}

void TranslationFeedback::onSendTranslationFeedback() {
  if (!InputLock::canInput() || post_) return;
  ClickSound::Play();
  // Read from the field again, so that the post does not depend on OnEnterFieldEnd having run
  // before the press.
  Currentfeedback = InputField->Value();
  const Locale* locale = LocaleManager::InterfaceLocale();
  Start(&TranslationFeedback::Send, FeedbackFields(Currentfeedback, locale ? locale->languageLocale : ""));
}

// Thanks only for words that arrived. Otherwise they stay in the field, to be sent again later.
Routine TranslationFeedback::Send(FormPost::Fields fields) {
  post_ = std::make_unique<FormPost>(Settings().Address(kAddress), fields);
  ShowSendable();
  while (!post_->Pump()) co_await NextFrame();
  const bool arrived = post_->Succeeded();
  // Let go before ShowSendable, which would otherwise still find a post under way and leave the
  // button dimmed after a failure.
  post_.reset();
  ShowSendable();
  if (!arrived) {
    ShowNoConnectionOver(Self());
    co_return;
  }
  form->SetActive(false);
  thankYou->SetActive(true);
  CallAfter(kThanksSeconds, &TranslationFeedback::Close);
}

void TranslationFeedback::onCloseBtn() {
  if (!InputLock::canInput()) return;
  ClickSound::Play();
  CallAfter(kCloseSeconds, &TranslationFeedback::Close);
}

void TranslationFeedback::Close() {
  // The thanks and the close button can both have a Close waiting. One that comes while another
  // screen is on top does nothing.
  if (StackManager::Peek() == &Self()) StackManager::close();
}

}  // namespace tovin
