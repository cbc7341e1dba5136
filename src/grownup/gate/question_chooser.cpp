/*
 * Lets a grown-up choose the kind of question and shows a sample of it at once. The stored kind is
 * what the popup goes by: the first frame sets the toggle from it, a change writes it, and the
 * sample is then drawn from it again.
 */
#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/popups/small_popup.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "grownup/gate/question.h"
#include "grownup/gate/question_card.h"

namespace tovin {
namespace {

constexpr float kCloseLockSeconds = 0.5f;
constexpr float kCloseDelay = 0.3f;

// These follow QuestionType, as do the toggles.
const GateQuestion kSamples[] = {{"", "1234"}, {"5 + 2 =", "7"}, {"3 - 1 =", "2"}, {"2 x 3 =", "6"}};

// The kinds count from 1, the samples and toggles from 0: Subtraction is 3, so its index is 2 and
// its sample "3 - 1 =".
size_t ChosenIndex() { return static_cast<size_t>(ChosenQuestionType()) - 1; }

// Chooses the kind of question that both gates ask on this device, and shows a sample of it.
class QuestionChooser : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Field("sample", &QuestionChooser::sample_)
        .Field("choices", &QuestionChooser::choices_)
        .Handler("OnChoiceChanged", &QuestionChooser::OnChoiceChanged)
        .Handler("onCloseButtonClick", &QuestionChooser::onCloseButtonClick);
  }

 private:
  void OnFirstFrame() override {
    SmallPopup::OnFirstFrame();
    // Set quietly, so that showing the stored choice is not taken for a change.
    choices_[ChosenIndex()]->SetOnQuietly(true);
    Checkforpanel();
  }

  void OnChoiceChanged(int type) {
    // A toggle that reports a change because it went off is passed over; only the one now on is
    // stored.
    if (!choices_.at(type - 1)->IsOn()) return;
    ClickSound::Play();
    ChooseQuestionType(QuestionType(type));
    Checkforpanel();
  }

  void Checkforpanel() { sample_->Show(kSamples[ChosenIndex()]); }

  void onCloseButtonClick(Ref<Object> button) {
    if (GameUIController::AcceptPress(button, kCloseLockSeconds)) CloseAfter(kCloseDelay);
  }

  Ref<QuestionCard> sample_;
  std::vector<Ref<Toggle>> choices_;
};

}  // namespace

TOVIN_COMPONENT(QuestionChooser);

}  // namespace tovin
