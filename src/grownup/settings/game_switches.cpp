/*
 * Lets a grown-up choose which games the active child's home screen offers, while keeping at least
 * three of the listed ones on. AllSwitches ties each toggle in the template to a stored value, a
 * flag in memory and a test of whether the build has the game. OnCreate shows the toggles that
 * pass the test and sets them from the flags; after that OnSwitched either undoes a change or
 * writes it to both flag and store.
 */
#include <algorithm>

#include "app/audio/click_sound.h"
#include "app/settings/child_settings.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/toggle.h"
#include "grownup/settings/sub_screen.h"
#include "home/launch/home_game.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr int kAlwaysShown = 3;  // So many of the listed games stay on.
constexpr int kRows = 2;         // Even rows, as on the home screen.
constexpr float kNoteSwell = 0.15f;
constexpr float kNoteSeconds = 0.6f;

// The flag behind isShown is what this popup reads; stored is only written. Both must change
// together, or the choice would differ after the next load.
struct GameSwitch {
  const char* toggle;
  const ChildValue<bool>* stored;
  bool* isShown;
  bool (*isBuilt)();
};

template <Game id>
bool Built() {
  return HomeGame::Of(id).IsBuilt();
}

// One toggle stands for all the games in the popup, so a single built one is enough to list it.
bool AnyFunModeBuilt() {
  return std::ranges::any_of(HomeGame::All(),
                             [](const HomeGame& game) { return game.IsInPopup() && game.IsBuilt(); });
}

std::vector<GameSwitch> AllSwitches() {
  return {{"TracingToggle", &ChildSettings::kTracingShown, &ChildSettings::tracingShown, Built<Game::Trace>},
          {"LearnToggle", &ChildSettings::kLearnShown, &ChildSettings::learnShown, Built<Game::Learn>},
          {"MatchToggle", &ChildSettings::kMatchShown, &ChildSettings::matchShown, Built<Game::Match>},
          {"BalloonToggle", &ChildSettings::kBalloonPopShown, &ChildSettings::balloonPopShown,
           Built<Game::Balloon>},
          {"MemoryCardToggle", &ChildSettings::kMemoryCardsShown, &ChildSettings::memoryCardsShown,
           Built<Game::Memory>},
          {"FillTheBlankToggle", &ChildSettings::kFillTheBlankShown, &ChildSettings::fillTheBlankShown,
           Built<Game::FillTheBlank>},
          {"FunToggle", &ChildSettings::kFunModesShown, &ChildSettings::funModesShown, AnyFunModeBuilt},
          {"FishModeToggle", &ChildSettings::kFishingShown, &ChildSettings::fishingShown, Built<Game::Fish>},
          {"AutoModeToggle", &ChildSettings::kVideoLessonsShown, &ChildSettings::videoLessonsShown,
           Built<Game::Video>},
          {"FunTracingModeToggle", &ChildSettings::kFunTracingShown, &ChildSettings::funTracingShown,
           Built<Game::FunTrace>}};
}

// Only the games of this build are listed; the entries of the others stay as they are stored.
std::vector<GameSwitch> ListedSwitches() {
  std::vector<GameSwitch> games = AllSwitches();
  std::erase_if(games, [](const GameSwitch& game) { return !game.isBuilt(); });
  return games;
}

int OffCount(const std::vector<GameSwitch>& games) {
  return static_cast<int>(
      std::ranges::count_if(games, [](const GameSwitch& game) { return !*game.isShown; }));
}

// Chooses which games the active child's home screen offers.
class GameSwitches : public SettingsPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Field("main_container", &GameSwitches::main_container)
        .Field("limitNote", &GameSwitches::limitNote_)
        .Handler("OnCloseButtonPressed", &GameSwitches::OnCloseButtonPressed);
  }

 private:
  void OnCreate() override {
    // Every toggle is hidden first, so the template must hold all ten names, including those of
    // games that are not built.
    for (const GameSwitch& game : AllSwitches()) ToggleOf(game).Self().SetActive(false);
    listed_ = ListedSwitches();
    // Rounds up, so that an odd count still fits in two rows: 7 games give (7 + 1) / 2 = 4
    // columns, and 10 give 5.
    main_container->Get<GridLayout>()->columns = (static_cast<int>(listed_.size()) + kRows - 1) / kRows;
    for (const GameSwitch& game : listed_) {
      ToggleOf(game).Self().SetActive(true);
      ToggleOf(game).SetOnQuietly(*game.isShown);
      ToggleOf(game).onChange.Add(this, [this, game](bool isChecked) { OnSwitched(game, isChecked); });
    }
  }

  Toggle& ToggleOf(const GameSwitch& game) const { return *main_container->Get<Toggle>(game.toggle); }

  void OnSwitched(const GameSwitch& game, bool isChecked) {
    ClickSound::Play();
    // The flag has not changed yet, so OffCount leaves this game out. With 10 listed, the limit is
    // 10 - 3 = 7: the seventh can still go off, as 6 are off before it, but the eighth is refused.
    // With three or fewer listed, none can. The cast to int matters, as an unsigned 2 - 3 would
    // wrap round. Switching on is never refused.
    if (!isChecked && OffCount(listed_) >= static_cast<int>(listed_.size()) - kAlwaysShown) {
      // The toggle has already moved, so it is put back on; flag and store were not touched.
      ToggleOf(game).SetOnQuietly(true);
      tween::PunchScale(limitNote_, kNoteSwell, kNoteSeconds);
      return;
    }
    *game.isShown = isChecked;
    game.stored->Set(isChecked);
  }

  std::vector<GameSwitch> listed_;
  Ref<Object> main_container, limitNote_;
};

}  // namespace

TOVIN_COMPONENT(GameSwitches);

}  // namespace tovin
