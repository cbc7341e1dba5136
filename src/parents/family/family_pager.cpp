#include "parents/family/family_pager.h"

#include <algorithm>
#include <optional>

#include "app/audio/click_sound.h"
#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/selectable.h"

namespace tovin {
namespace {

constexpr float kArrowLockSeconds = 1.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr Colour kLitDot = palette::kBlue;
constexpr Colour kUnlitDot = Colour::Hex(0xCFE7F7);
constexpr const char* kStandAloneName = "NewTovinFriendsmainscreen";
constexpr const char* kPanelName = "Setting_ScreenNew";

void Grey(Object& arrow, bool isGrey) {
  arrow.At("BtnDisable").SetActive(isGrey);
  arrow.Get<Selectable>()->interactable = !isGrey;
}

// Where an arrow's key leads: nowhere, back to the arrow, or to the page's first or last control.
enum class To { None, Self, First, Last };
struct ArrowLinks {
  To up, down, left, right;
};
struct PageLinks {
  const char* page;
  ArrowLinks back, forward;
};
// Without wrap-around; the selection starts on the page's first control.
constexpr PageLinks kPageLinks[] = {
    {"Apps", {To::First, To::First, To::None, To::First}, {To::Self, To::Last, To::Last, To::Self}},
    {"Videos", {To::First, To::First, To::Self, To::First}, {To::Self, To::Last, To::Last, To::Self}},
    {"Shop", {To::Self, To::First, To::Self, To::First}, {To::Self, To::Last, To::Last, To::Self}},
};

Ref<Selectable> ControlOf(const Ref<Object>& object) {
  return object && object->IsActiveSelf() ? object->Get<Selectable>() : nullptr;
}

Ref<Selectable> TileOf(const Ref<Object>& grid, bool isLast) {
  if (!grid || grid->ChildCount() == 0) return nullptr;
  return ControlOf(grid->Child(isLast ? grid->ChildCount() - 1 : 0));
}

// The layout rule inside the panel by screen class; an empty place leaves the template's. Two places of the
// rule are left out, as they would take their controls off this page: the dots 50 below its foot on the
// squarest screens, and the arrows 100 beyond its left edge and 10 beyond its right on the longest. The page
// has no heading to place: its tab names it.
struct PanelPlaces {
  std::optional<Vec2> row, dots;
};
PanelPlaces PanelPlacesFor(ScreenType type) {
  switch (type) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return {Vec2(0, -35), {}};
    case ScreenType::ExtraWide: return {{}, Vec2(0, 10)};
    default: return {Vec2(0, -17), Vec2(0, 10)};
  }
}

void Link(Selectable& arrow, const ArrowLinks& links,
          const std::pair<Ref<Selectable>, Ref<Selectable>>& ends) {
  const auto target = [&](To to) -> Ref<Selectable> {
    switch (to) {
      case To::None: return nullptr;
      case To::Self: return &arrow;
      case To::First: return ends.first;
      case To::Last: return ends.second;
    }
    return nullptr;
  };
  arrow.SetLinks(target(links.left), target(links.right), target(links.up), target(links.down));
}

}  // namespace

// The pager and its idle step are one thing: the step only turns the pager's pages.
TOVIN_COMPONENT(FamilyPager);
// Turns the pager above when no finger has touched the screen for a while.
TOVIN_COMPONENT(FamilyPagerIdleStep);

void FamilyPager::Describe(Schema& schema) {
  schema.Field("Screens", &FamilyPager::Screens)
      .Field("PrevButton", &FamilyPager::PrevButton)
      .Field("Parent_rect1", &FamilyPager::Parent_rect1)
      .Field("NextButton", &FamilyPager::NextButton)
      .Field("Dots", &FamilyPager::Dots)
      .Field("Content", &FamilyPager::_Content)
      .Field("IsSettingScreen", &FamilyPager::IsSettingScreen)
      .Field("AppsGrid", &FamilyPager::AppsGrid)
      .Field("VideosGrid", &FamilyPager::VideosGrid)
      .Field("_btn_visit", &FamilyPager::_btn_visit)
      .Field("_ShopBook", &FamilyPager::_ShopBook)
      .Field("_btn_ShopTShirt", &FamilyPager::_btn_ShopTShirt)
      .Handler("OnNextButtonPressed", &FamilyPager::OnNextButtonPressed)
      .Handler("OnPrevButtonPressed", &FamilyPager::OnPrevButtonPressed);
}

void FamilyPager::OnCreate() {
  if (!Instance) Instance = this;
  rowAt_ = Parent_rect1->anchoredPosition;
  dotsAt_ = Dots->anchoredPosition;
}

void FamilyPager::OnActivate() {
  std::erase_if(Screens, [](const Ref<Object>& page) { return !page || !page->IsActiveSelf(); });
  _Width = Self().Size().x;
  for (size_t i = 0; i < Screens.size(); ++i) Screens[i]->anchoredPosition.x = _Width * static_cast<float>(i);
  currentPageCount = std::min(currentPageCount, static_cast<int>(Screens.size()) - 1);
  _Content->anchoredPosition.x = -_Width * static_cast<float>(currentPageCount);
  for (int i = 0; i < Dots->ChildCount(); ++i) Dots->Child(i).SetActive(i < static_cast<int>(Screens.size()));
  const bool pages = Screens.size() > 1;
  Dots->SetActive(pages);
  PrevButton->SetActive(pages);
  NextButton->SetActive(pages);
  Buttonoff();
  ListPagesForKeys();
  if (!IsSettingScreen) return;
  const Vec2 size = Self().Size();
  ResolutionUpdate(size.x, size.y);
  ResolutionDetector::OnResolutionChangedEvent.Add(
      this, [this](Vec2 pixels) { ResolutionUpdate(pixels.x, pixels.y); });
}

void FamilyPager::OnDeactivate() { ResolutionDetector::OnResolutionChangedEvent.Remove(this); }

void FamilyPager::ResolutionUpdate(float, float) {
  const PanelPlaces places = PanelPlacesFor(ResolutionDetector::ScreenClass());
  Parent_rect1->anchoredPosition = places.row.value_or(rowAt_);
  Dots->anchoredPosition = places.dots.value_or(dotsAt_);
}

// A screen of its own lists each page's first control for its navigator, in the pages' order.
void FamilyPager::ListPagesForKeys() {
  const Ref<ScreenNavigation> navigator = Self().GetInParents<ScreenNavigation>();
  if (IsSettingScreen || !navigator || !navigator->lstOfDefaultSelectables.empty()) return;
  for (const Ref<Object>& page : Screens) navigator->lstOfDefaultSelectables.push_back(EndsOf(*page).first);
}

void FamilyPager::OnNextButtonPressed(Ref<Object> button) { Turn(button, 1); }

void FamilyPager::OnPrevButtonPressed(Ref<Object> button) { Turn(button, -1); }

void FamilyPager::Turn(Ref<Object> button, int by) {
  if (!InputLock::canInput()) return;
  ClickSound::Play();
  InputLock::DisableInputForDelay(kArrowLockSeconds);
  const int last = static_cast<int>(Screens.size()) - 1;
  if (!button || (by > 0 && currentPageCount >= last) || (by < 0 && currentPageCount <= 0)) return;
  if (by < 0) PrevScrolling = true;
  GameUIController::Object_Scale_Animation(button);
  GameUIController::Popup_Open_Delay(button, 0, [this, by] {
    currentPageCount += by;
    Start(ScreenAnimation(currentPageCount));
  });
}

Routine FamilyPager::ScreenAnimation(int page) {
  Buttonoff();
  tween::MoveX(_Content, -_Width * static_cast<float>(page), kSlideSeconds).Ease(Ease::Linear);
  if (KeyboardMode::IsOn()) {
    LinkArrows(page);
    SelectOnPage(page);
  }
  co_await NextFrame();
}

// A control that a page lacks gives way to the page's other one.
std::pair<Ref<Selectable>, Ref<Selectable>> FamilyPager::EndsOf(const Object& page) const {
  std::pair<Ref<Selectable>, Ref<Selectable>> ends;
  if (page.name == "Apps") ends = {TileOf(AppsGrid, false), TileOf(AppsGrid, true)};
  if (page.name == "Videos") ends = {TileOf(VideosGrid, false), ControlOf(_btn_visit)};
  if (page.name == "Shop") ends = {ControlOf(_ShopBook), ControlOf(_btn_ShopTShirt)};
  if (!ends.first) ends.first = ends.second;
  if (!ends.second) ends.second = ends.first;
  return ends;
}

void FamilyPager::LinkArrows(int page) {
  if (page < 0 || page >= static_cast<int>(Screens.size())) return;
  const Object& shown = *Screens[page];
  const auto links =
      std::ranges::find_if(kPageLinks, [&](const PageLinks& entry) { return shown.name == entry.page; });
  if (links == std::end(kPageLinks)) return;
  const auto ends = EndsOf(shown);
  Link(*PrevButton->Get<Selectable>(), links->back, ends);
  Link(*NextButton->Get<Selectable>(), links->forward, ends);
}

// The panel's navigator moves to the page's first control only if it lists it; a screen of its own moves to
// the control its navigator lists for the page.
void FamilyPager::SelectOnPage(int page) {
  const Ref<ScreenNavigation> navigator = Self().GetInParents<ScreenNavigation>();
  if (!navigator || page < 0 || page >= static_cast<int>(Screens.size())) return;
  if (IsSettingScreen) {
    const Ref<Selectable> anchor = EndsOf(*Screens[page]).first;
    const auto& listed = navigator->lstOfExplicitSelectables;
    if (anchor && std::ranges::find(listed, anchor, &ListedControl::selectableObject) != listed.end()) {
      navigator->LastSelected = anchor;
    }
  } else if (page < static_cast<int>(navigator->lstOfDefaultSelectables.size())) {
    navigator->LastSelected = navigator->lstOfDefaultSelectables[page];
  }
  navigator->SelectFirstSelectable();
}

void FamilyPager::Buttonoff() {
  const int last = static_cast<int>(Screens.size()) - 1;
  Grey(*PrevButton, currentPageCount == 0);
  Grey(*NextButton, currentPageCount >= last);
  for (int i = 0; i < Dots->ChildCount(); ++i)
    Dots->Child(i).Get<Image>()->colour = i == currentPageCount ? kLitDot : kUnlitDot;
}

void FamilyPager::AutoScrolling() {
  const int last = static_cast<int>(Screens.size()) - 1;
  if (currentPageCount == 0) PrevScrolling = false;
  if (!PrevScrolling && currentPageCount < last) return OnNextButtonPressed(NextButton);
  if (currentPageCount != last || last == 0) return;
  currentPageCount = 0;
  Start(ScreenAnimation(0));
  PrevScrolling = true;
}

void FamilyPagerIdleStep::Describe(Schema& schema) {
  schema.Field("IdleTime", &FamilyPagerIdleStep::IdleTime);
}

void FamilyPagerIdleStep::OnCreate() {
  if (!Instance) Instance = this;
}

void FamilyPagerIdleStep::OnActivate() { lastActivityTime = static_cast<float>(Clock::Now()); }

void FamilyPagerIdleStep::CheckingInput() {
  const float now = static_cast<float>(Clock::Now());
  if (!Input::Touches().empty()) {
    lastActivityTime = now;
    return;
  }
  if (now - lastActivityTime < IdleTime) return;
  const std::string top = StackManager::GetPeekScreenName();
  if ((top == kStandAloneName || top == kPanelName) && FamilyPager::Instance)
    FamilyPager::Instance->AutoScrolling();
  lastActivityTime = now;
}

}  // namespace tovin
