#include <algorithm>

#include "app/settings/constants.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "grownup/settings/sub_screen.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr int totalModesCount = 7;  // The most that may be hidden, so that three games always stay.
constexpr float kNoteSwell = 0.15f;
constexpr float kNoteSeconds = 0.6f;

struct GameSwitch {
  const char* toggle;
  const char* key;
  bool* isShown;
};

std::vector<GameSwitch> GameSwitches() {
  return {{"TracingToggle", "IsHideTracing", &Constants::IsHideTracing},
          {"LearnToggle", "IsHideLearn", &Constants::IsHideLearn},
          {"MatchToggle", "IsHideMatch", &Constants::IsHideMatch},
          {"BalloonToggle", "IsBalloonModeOn", &Constants::isBalloonModeOn},
          {"MemoryCardToggle", "IsMemoryCardModeOn", &Constants::isMemoryCardModeOn},
          {"FillTheBlankToggle", "IsHideFillTheBlank", &Constants::IsHideFillTheBlank},
          {"FunToggle", "IsFunModeOn", &Constants::isFunModeOn},
          {"FishModeToggle", "IsFishModeOn", &Constants::isFishModeOn},
          {"AutoModeToggle", "IsAutoModeOn", &Constants::isAutoModeOn},
          {"FunTracingModeToggle", "IsFunTracingModeOn", &Constants::isFunTracingModeOn}};
}

int OffCount() {
  return static_cast<int>(
      std::ranges::count_if(GameSwitches(), [](const GameSwitch& game) { return !*game.isShown; }));
}

// Chooses which games the active child's home screen offers.
class HideSetting : public SettingsPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Field("main_container", &HideSetting::main_container)
        .Field("limitNote", &HideSetting::limitNote_)
        .Handler("OnCloseButtonPressed", &HideSetting::OnCloseButtonPressed);
  }

 private:
  void OnCreate() override {
    for (const GameSwitch& game : GameSwitches()) {
      ToggleOf(game).SetOnQuietly(*game.isShown);
      ToggleOf(game).onChange.Add(this, [this, game](bool isChecked) { OnSwitched(game, isChecked); });
    }
  }

  Toggle& ToggleOf(const GameSwitch& game) const { return *main_container->Get<Toggle>(game.toggle); }

  void OnSwitched(const GameSwitch& game, bool isChecked) {
    StackManager::PlayAudio();
    if (!isChecked && OffCount() >= totalModesCount) {
      ToggleOf(game).SetOnQuietly(true);
      tween::PunchScale(limitNote_, kNoteSwell, kNoteSeconds);
      return;
    }
    *game.isShown = isChecked;
    UserDataManager::SetPrefsValueBool(game.key, isChecked);
  }

  Ref<Object> main_container, limitNote_;
};

}  // namespace

TOVIN_COMPONENT(HideSetting);

}  // namespace tovin
