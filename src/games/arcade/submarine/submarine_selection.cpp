/*
 * Keeps the child's current pick as an entry number and a scale, moves the highlight along with
 * it, and hands the matching template to the game when the panel is deactivated. A press is looked
 * up by the object's name in kChoices. The entry found there indexes both the highlights and the
 * templates, so those two lists must follow the table's order. OnFirstFrame puts the panel on the
 * StackManager, whose close is what the button calls after a short delay.
 */
#include "games/arcade/submarine/submarine_selection.h"

#include <array>

#include "app/audio/click_sound.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"
#include "games/arcade/submarine/submarine_mode.h"

namespace tovin {
namespace {

constexpr float kCloseDelay = 0.4f;

struct NamedChoice {
  std::string_view name;
  SubmarineSelection::Choice choice;
};
constexpr std::array kChoices{
    NamedChoice{"Submarine_1", {0, 1}},
    NamedChoice{"Submarine_2", {1, 0.5f}},
    NamedChoice{"Submarine_3", {2, 0.5f}},
    NamedChoice{"Submarine_4", {3, 0.5f}},
};

}  // namespace

TOVIN_COMPONENT(SubmarineSelection);

void SubmarineSelection::Describe(Schema& schema) {
  schema.Field("_submarinePrefabs", &SubmarineSelection::_submarinePrefabs)
      .Field("_highlightImages", &SubmarineSelection::_highlightImages)
      .Handler("OnSubmarineSelect", &SubmarineSelection::OnSubmarineSelect)
      .Handler("OkorBackbuttoNnClicked", &SubmarineSelection::OkorBackbuttoNnClicked);
}

SubmarineSelection::Choice SubmarineSelection::GetSelectedSubmarine(std::string_view submarineName) {
  for (const NamedChoice& named : kChoices) {
    if (named.name == submarineName) return named.choice;
  }
  return kChoices.front().choice;
}

void SubmarineSelection::OnCreate() {
  for (const Ref<Object>& highlight : _highlightImages) {
    if (highlight) highlight->SetActive(false);
  }
  // The first highlight matches selected_, which starts at 0, so closing without a press hands
  // over the first submarine.
  if (!_highlightImages.empty() && _highlightImages.front()) _highlightImages.front()->SetActive(true);
}

void SubmarineSelection::OnFirstFrame() { StackManager::Push(Self()); }

void SubmarineSelection::OnSubmarineSelect(Ref<Object> submarine) {
  ClickSound::Play();
  // The old highlight is put out before selected_ changes, since afterwards its index would be
  // lost.
  if (selected_ < _highlightImages.size() && _highlightImages[selected_]) {
    _highlightImages[selected_]->SetActive(false);
  }
  Log("Clicked on Suabmrine select mode");
  const Choice choice = GetSelectedSubmarine(submarine ? std::string_view(submarine->name) : "");
  selected_ = choice.entry;
  _scaleOfnewPlayer = choice.scale;
  if (selected_ < _highlightImages.size() && _highlightImages[selected_]) {
    _highlightImages[selected_]->SetActive(true);
  }
}

void SubmarineSelection::OkorBackbuttoNnClicked(Ref<Object> thisGameObject) {
  PressThen(thisGameObject, kCloseDelay, StackManager::close);
}

void SubmarineSelection::OnDeactivate() {
  // Told once: the panel is deactivated as it closes, and again as it is destroyed.
  const Ref<SubmarineMode> game = SubmarineMode::Instance;
  // The exchange comes first, so the first deactivation uses up the one notice even if the game is
  // absent or inactive. ChooseNothing sets the same flag beforehand to keep the panel silent.
  if (std::exchange(closed_, true) || !game || !game->IsActive()) return;
  const Template chosen = selected_ < _submarinePrefabs.size() ? _submarinePrefabs[selected_] : Template();
  game->OnSubmarineSelected(*this, {chosen, _scaleOfnewPlayer});
}

}  // namespace tovin
