#include "app/keyboard/screen_navigation.h"

#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/keys.h"
#include "app/keyboard/mirrored_rows.h"
#include "app/keyboard/scroll_companions.h"
#include "app/navigation/stack_manager.h"
#include "app/scrolling/ui_extensions.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll/scroll_view.h"

namespace tovin {
namespace {

using Keyboard = KeyboardMode;

constexpr float kFirstSelectionDelay = 0.6f;
constexpr float kAfterHintDelay = 0.5f;

// A key that closes one screen must not also act on the one that it uncovers.
int64_t& lastKeyFrame = PerRun<int64_t>(-1);
// The control last pressed on any home screen of this run.
std::string& lastPressedAtHome = PerRun<std::string>();

// The hint in the profile form goes away when it is pressed, and would take the selection with it.
bool IsFormHint(const Ref<Object>& object) {
  return object && object->name == "HintImg" && StackManager::GetPeekScreenName() == "AddUpdateUserPopup";
}

}  // namespace

TOVIN_COMPONENT(ScreenNavigation);
TOVIN_COMPONENT_FORMERLY(ScreenNavigation, ExplicitKeyboardNavigation);
// The home screen's navigator is the screen navigator with a memory across games, so it lives beside it.
TOVIN_COMPONENT(HomeScreenNavigation);

void ListedControl::Describe(Schema& schema) {
  schema.Field("selectableObject", &ListedControl::selectableObject)
      .Field("HighLightParent", &ListedControl::HighLightParent);
}

void ScreenNavigation::Describe(Schema& schema) {
  using Navigator = ScreenNavigation;
  schema.List("control", &Navigator::lstOfExplicitSelectables)
      .Field("onlyListed", &Navigator::onlyListed)
      .Field("first", &Navigator::lstOfDefaultSelectables)
      .Field("IsListLoaded", &Navigator::IsListLoaded)
      .Field("onPressKey", &Navigator::onPressKey)
      .Handler("SelectFirstSelectable", &Navigator::SelectFirstSelectable);
}

void ScreenNavigation::OnFirstFrame() {
  if (!Keyboard::IsOn()) return;
  if (!SelectedControl()) DeselectSelectable();
  CallAfter(kFirstSelectionDelay, &ScreenNavigation::SelectFirstIfOnTop);
}

void ScreenNavigation::OnDeactivate() {
  if (Keyboard::HighlightImage && Keyboard::HighlightImage->IsInside(Self())) {
    Keyboard::ResetHighlightImageProperties();
  }
  // A popup may hide the screen beneath it (the grown-up gate hides the home screen), and the frame was
  // parked just now: it comes back when the screen does.
  wasCovered_ = wasOnTop_;
  if (std::exchange(tookOverArrows_, false)) Keyboard::updateSendNavigationEventsFlag(true);
}

bool ScreenNavigation::IsOnTop() const {
  const std::vector<Ref<Object>>& stack = StackManager::popupStack;
  const std::string top = StackManager::GetPeekScreenName();
  if (top != "Dropdown List") return top == Self().name;
  return stack.size() >= 2 && stack[stack.size() - 2] == &Self();
}

void ScreenNavigation::OnFrame() {
  if (!Keyboard::IsOn()) return;
  if (!IsOnTop()) {
    wasCovered_ = wasOnTop_;
    return;
  }
  wasOnTop_ = true;
  if (std::exchange(wasCovered_, false) || std::exchange(firstSelectionMissed_, false)) {
    return SelectFirstIfOnTop();
  }
  if (Selection::Navigation()) {
    // The engine has dealt with this frame's keys already.
    tookOverArrows_ = true;
    return Selection::SetNavigation(false);
  }
  if (!IsListLoaded || !Input::AnyKeyDown()) return;
  if (std::exchange(lastKeyFrame, Clock::Frame()) != Clock::Frame()) HandleKeys();
}

void ScreenNavigation::HandleKeys() {
  if (keys::MouseDown()) OnMouseDown();
  if (const std::optional<Side> side = keys::Direction()) HandleHotKeySelect(*side);
  if (keys::PressDown() && !Selection::IsTyping()) onPressKey.HasListeners() ? onPressKey() : InvokeMethod();
  if (Input::KeyDown(Key::Escape)) DeselectSelectable();
}

void ScreenNavigation::OnMouseDown() {
  Keyboard::ResetHighlightImageProperties();
  if (IsFormHint(Selection::Current())) SelectFirstSelectableAfterDelay(kAfterHintDelay);
}

void ScreenNavigation::DeselectSelectable() { Keyboard::ResetHighlightImageProperties(); }

// None when the selection was left behind on a screen that this one covers.
Ref<Selectable> ScreenNavigation::SelectedControl() const {
  const Ref<Object> selected = Selection::Current();
  if (!selected || !selected->IsActive()) return nullptr;
  return selected->IsInside(Self()) || FindTapPoint(*selected) ? selected->Get<Selectable>() : nullptr;
}

void ScreenNavigation::HandleHotKeySelect(Side side) {
  Ref<Selectable> control = SelectedControl();
  if (!control) return SelectFirstSelectable();
  const Ref<Selectable> from = control;
  const Side link = LinkToward(Self(), *control, side);
  for (int step = 0; step < MostSteps(); ++step) {
    // Neighbours found by position are already on the side that is seen.
    const bool linked = control->left || control->right;
    control = control->Neighbour(linked ? link : side);
    if (!control || (onlyListed && CanStopAt(*control) && !EntryOf(control))) break;
    if (!CanStopAt(*control)) continue;
    LastSelected = control;
    return Choose(*control);
  }
  // Escape hides the frame and keeps the selection: an arrow toward an edge shows it again where it was.
  if (Keyboard::HighlightImage && Keyboard::HighlightImage->IsActive()) return;
  CanStopAt(*from) ? Choose(*from) : SelectFirstSelectable();
}

void ScreenNavigation::SelectFirstSelectable() {
  if (!Keyboard::IsOn()) return;
  if (const Ref<Selectable> control = FirstControl()) Choose(*control);
}

Ref<Selectable> ScreenNavigation::FirstControl() const {
  const bool remembers = LastSelected && LastSelected->Self().IsActive();
  return remembers ? LastSelected : DefaultControl();
}

void ScreenNavigation::SelectFirstIfOnTop() {
  if (!IsOnTop()) {
    // Covered from the start, by the keyboard help for one: the first selection waits until it is on top.
    firstSelectionMissed_ = !wasOnTop_;
    return;
  }
  if (IsListLoaded) SelectFirstSelectable();
}

void ScreenNavigation::SelectFirstSelectableAfterDelay(float seconds) {
  CallAfter(seconds, &ScreenNavigation::SelectFirstSelectable);
}

Ref<Selectable> ScreenNavigation::DefaultControl() const {
  for (const Ref<Selectable>& control : lstOfDefaultSelectables) {
    if (control && control->Self().IsActive()) return control;
  }
  for (const Ref<Selectable>& control : Self().GetAllInChildren<Selectable>()) {
    if (control->IsUsable() && (!onlyListed || EntryOf(control))) return control;
  }
  return nullptr;
}

const ListedControl* ScreenNavigation::EntryOf(const Ref<Selectable>& control) const {
  const auto entry = std::ranges::find(lstOfExplicitSelectables, control, &ListedControl::selectableObject);
  return entry == lstOfExplicitSelectables.end() ? nullptr : &*entry;
}

void ScreenNavigation::Choose(Selectable& control) {
  control.Select();
  if (!control.Self().Get<ScrollCompanion>()) UIExtensions::Reveal(control.Self());
  const ListedControl* entry = EntryOf(control);
  Keyboard::SetHighlightImageForSelectedUI(entry && entry->HighLightParent ? *entry->HighLightParent
                                                                           : control.Self());
}

void ScreenNavigation::InvokeMethod() {
  const Ref<Selectable> control = SelectedControl();
  if (!control) return;
  Selection::Submit(control->Self());
  if (!control) return;
  AfterPress(control->Self());
  // A drop-down list moves the selection as it opens and closes.
  const Ref<Selectable> selected = IsDestroyed() ? nullptr : SelectedControl();
  if (selected && selected != control) Choose(*selected);
}

void ScreenNavigation::AfterPress(Object& pressed) {
  if (!pressed.Get<Button>()) return;
  if (IsFormHint(pressed)) SelectFirstSelectable();
}

void HomeScreenNavigation::OnCreate() {
  if (!Instance) Instance = this;
}

void HomeScreenNavigation::MainMenuSelectFirstSelectable() {
  if (Instance) Instance->SelectFirstSelectable();
}

void HomeScreenNavigation::DeselectSelectable() {
  Selection::Clear();
  Keyboard::ResetHighlightImageProperties();
}

void HomeScreenNavigation::OnMouseDown() {
  if (!Selection::Current()) Keyboard::ResetHighlightImageProperties();
}

// A game replaces the home screen, and the one that comes back puts the frame where the child left.
void HomeScreenNavigation::OnFirstFrame() {
  if (!LastSelected && !lastPressedAtHome.empty()) {
    const Ref<Object> pressed = Self().FindBelow(lastPressedAtHome);
    LastSelected = pressed ? pressed->Get<Selectable>() : nullptr;
  }
  ScreenNavigation::OnFirstFrame();
}

// The profile switcher fills its list on a click.
void HomeScreenNavigation::AfterPress(Object& pressed) {
  lastPressedAtHome = pressed.name;
  if (pressed.name == "UserNameLogo") SendPointerEvent(pressed, PointerAction::Click, {});
}

void HomeScreenNavigation::AddDropDownChildIntoSelectable(const std::vector<Ref<Selectable>>& items,
                                                          Ref<Object> content, Ref<Object> scrollView) {
  if (!Instance) return;
  int row = 1;
  for (const Ref<Selectable>& item : items) {
    if (!item->Self().Get<VerticalScrollCompanion>()) {
      VerticalScrollCompanion& companion = item->Self().Add<VerticalScrollCompanion>();
      companion.itemScrollbar = scrollView->Get<ScrollView>();
      companion.ScrollContent = content;
      companion.Row_ID = row++;
      companion.TotalNoOFRow = items.size();
    }
    if (!Instance->EntryOf(item)) Instance->lstOfExplicitSelectables.push_back({item, item->Self(), true});
  }
}

void HomeScreenNavigation::ClearDropDownChild() {
  if (!Instance) return;
  std::erase_if(Instance->lstOfExplicitSelectables, [](const auto& entry) { return entry.IsDropDownChild; });
}

}  // namespace tovin
