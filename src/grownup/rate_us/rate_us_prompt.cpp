// A small popup that asks a grown-up to rate the game in its store.
#include "app/audio/click_sound.h"
#include "app/navigation/stack_manager.h"
#include "app/rating/rate_us.h"
#include "engine/scene/schema.h"
#include "parents/rating/stored_values.h"
#include "profiles/screens/add_user.h"

namespace tovin {
namespace {

constexpr float kYesDelay = 0.3f;

class RateUsPrompt : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnYesButtonPressed", &RateUsPrompt::OnYesButtonPressed)
        .Handler("OnNoButtonPressed", &RateUsPrompt::OnNoButtonPressed);
  }

 private:
  void OnFirstFrame() override {
    if (!StackManager::Holds(Self())) StackManager::Push(Self());
  }

  void OnNoButtonPressed() {
    AddUser::isOpenScreen = false;
    ClickSound::Play();
    StackManager::close();
  }

  void OnYesButtonPressed() {
    AddUser::isOpenScreen = false;
    ClickSound::Play();
    CallAfter(kYesDelay, &RateUsPrompt::Rate);
  }

  // The choice is kept whether or not the store's page can be opened.
  void Rate() {
    review::kRateUsDone.Set(1);
    RateUs::Open();
    if (StackManager::Peek() == &Self()) StackManager::close();
  }
};
TOVIN_COMPONENT(RateUsPrompt);

}  // namespace
}  // namespace tovin
