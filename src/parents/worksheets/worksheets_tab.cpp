/*
 * Runs the tab's two groups of pages, tracing and coloring, of which one is visible at a time.
 * OpenSheet does the switching by fading and blocking presses, so the hidden group stays active,
 * and currentActive remembers which is open. SetLayout arranges both grids in one row or two; it
 * runs at each activation and again whenever the resolution changes. The site button opens the
 * address that belongs to the open group.
 */
#include "parents/worksheets/worksheets_tab.h"

#include "app/audio/click_sound.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"
#include "grownup/panel/grownup_panel.h"
#include "localisation/text/texts.h"
#include "parents/worksheets/pinterest_popup.h"
#include "parents/worksheets/worksheet_catalogue.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kTabLockSeconds = 0.5f;
constexpr float kSiteLockSeconds = 0.7f;
constexpr float kSiteDelaySeconds = 0.5f;
constexpr float kLayoutSettleSeconds = 0.2f;
constexpr float kLayoutStepSeconds = 0.1f;
constexpr Vec2 kTopPanelPlace{0, -20};

// On squarer screens the pages stand in two rows, the short second one moved under the middle of the first.
constexpr Vec2 kSquareCell{195, 240};
constexpr Vec2 kSquareThumbnail{164, 209};
constexpr float kSecondRowShift = 110;
// Otherwise in one row, each page at its picture's own size.
constexpr Vec2 kWideCell{224, 276};
// The negative gap lets neighbouring cells overlap: pages stand 224 - 5 = 219 apart.
constexpr Vec2 kWideSpacing{-5, 0};
constexpr Vec2 kThumbnail{180, 255};

// The tall classes take the two-row layout too, not only the nearly square one.
bool IsSquarish() {
  const ScreenType type = ResolutionDetector::ScreenClass();
  return type == ScreenType::NearSquare || type == ScreenType::ExtraTall || type == ScreenType::Tall;
}

// The page's staggered entrance, a component of the panel's own.
Component* Entrance(const Object& sheet) {
  // The type is looked up by its name, so this code needs no header for it. The result is null for
  // a sheet without such a component, and callers must check.
  const ComponentType* entrance = ComponentType::Named("StaggeredEntrance");
  for (const auto& component : sheet.Components()) {
    if (ComponentType::Of(*component) == entrance) return component.get();
  }
  return nullptr;
}

void SetThumbnails(const Object& grid, Vec2 size, std::initializer_list<std::string_view> shifted) {
  for (const Ref<Object>& sheet : grid.Children()) {
    if (!sheet->IsActiveSelf()) continue;
    sheet->At("worksheetImage").SetSize(size);
    for (const std::string_view part : shifted) {
      // The part may stand anywhere in the name: "4" would also match a page with 14 in its name,
      // so the parts must suit the grid they are used on. The shift adds to the present place, so
      // a second call without a new placing by the grid would move the page twice.
      if (sheet->name.find(part) != std::string::npos) sheet->anchoredPosition.x += kSecondRowShift;
    }
  }
}

void SetGrid(GridLayout& grid, int rows, Vec2 cell, Vec2 spacing) {
  grid.rows = rows;
  grid.cellSize = cell;
  grid.spacing = spacing;
  grid.padding.top = 0;
  grid.Invalidate();
}

// Lets the grid place the pages anew, at their own size.
void ReleaseGrid(GridLayout& grid) {
  // A grid that is still enabled was not frozen by the two-row layout, so there is nothing to undo
  // and the thumbnails keep their size.
  if (grid.IsEnabled()) return;
  grid.SetEnabled(true);
  grid.Invalidate();
  SetThumbnails(grid.Self(), kThumbnail, {});
}

}  // namespace

TOVIN_COMPONENT(WorksheetsTab);

void WorksheetsTab::Describe(Schema& schema) {
  WorksheetList::Describe(schema);
  schema.Field("tran_WorkSheet", &WorksheetsTab::tran_WorkSheet)
      .Field("tran_ColoringPage", &WorksheetsTab::tran_ColoringPage)
      .Field("tran_TopWorkSheet", &WorksheetsTab::tran_TopWorkSheet)
      .Field("tran_TopColoringPage", &WorksheetsTab::tran_TopColoringPage)
      .Field("Top_Panel", &WorksheetsTab::Top_Panel)
      .Field("btnSite", &WorksheetsTab::btnSite)
      .Field("lstWorkSheetObject", &WorksheetsTab::lstWorkSheetObject)
      .Handler("onTopPanelButtonClick", &WorksheetsTab::onTopPanelButtonClick)
      .Handler("onPinterestButtonClick", &WorksheetsTab::onPinterestButtonClick);
}

void WorksheetsTab::OnActivate() {
  WorksheetCatalogue::kEverOpened.Set(1);
  for (const Ref<Object>& sheet : lstWorkSheetObject) ShowSheet(*sheet);
  // currentActive outlives a deactivation, so the group that was open last comes back, without its
  // entrance.
  OpenSheet(currentActive, true, false);
  WorksheetList::OnActivate();
  // The event reports only changes, so the layout is also started once directly. The handler is
  // registered under `this`, by which OnDeactivate removes it.
  ResolutionDetector::OnResolutionChangedEvent.Add(this, [this](Vec2) { Start(&WorksheetsTab::SetLayout); });
  Start(&WorksheetsTab::SetLayout);
}

void WorksheetsTab::OnDeactivate() {
  // The entrances are switched off so that OpenSheet can enable them afresh at the next switch of
  // tabs.
  for (const Ref<Object>& sheet : {tran_WorkSheet, tran_ColoringPage}) {
    if (Component* entrance = Entrance(*sheet)) entrance->SetEnabled(false);
  }
  OpenSheet(kTracing, false, true);
  OpenSheet(kColoring, false, true);
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  WorksheetList::OnDeactivate();
}

void WorksheetsTab::PressFeedback() {
  if (GrownupPanel::Instance) GrownupPanel::Instance->BtnClickRingParticle();
  GrownupPanel::onButtonClickSoundForSetting();
}

// Adds one refusal to those of the base list: no zoom opens over the board's popup either.
bool WorksheetsTab::MayOpenZoomOver(const std::string& top) const {
  return WorksheetList::MayOpenZoomOver(top) && top != PinterestPopup::kName;
}

// Every name but kTracing is taken as the coloring pages. `animate` matters only when opening;
// closing is immediate in either case.
void WorksheetsTab::OpenSheet(const std::string& name, bool open, bool animate) {
  const bool isTracing = name == kTracing;
  Object& sheet = *(isTracing ? tran_WorkSheet : tran_ColoringPage);
  Object& button = *(isTracing ? tran_TopWorkSheet : tran_TopColoringPage);
  if (open && animate) {
    if (Component* entrance = Entrance(sheet)) entrance->SetEnabled(true);
  }
  FadeGroup& fade = sheet.GetOrAdd<FadeGroup>();
  fade.alpha = open ? 1 : 0;
  fade.blocksPresses = fade.interactable = open;
  button.At("Enable").SetActive(open);
  button.At("Disable").SetActive(!open);
  if (!open) return;
  // SiteAddress goes by currentActive and not by `name`, so a caller must set currentActive before
  // it opens a sheet, or the button would be shown or hidden for the other group.
  btnSite->SetActive(!SiteAddress().empty());
  ShowText(*btnSite->Get<Text>("Face/Label"), isTracing ? "txt_worksheetsSite" : "txt_coloringSite");
}

void WorksheetsTab::onTopPanelButtonClick(Ref<Object> button) {
  if (!InputLock::canInput()) return;
  PressFeedback();
  InputLock::DisableInputForDelay(kTabLockSeconds);
  // The top buttons must be named as kTracing and kColoring, since the name itself becomes
  // currentActive. Pressing the open tab gives the sound and the lock but changes nothing.
  if (button->name == currentActive) return;
  OpenSheet(currentActive, false, true);
  currentActive = button->name;
  OpenSheet(currentActive, true, true);
}

std::string WorksheetsTab::SiteAddress() const {
  return Settings().Address(currentActive == kTracing ? "worksheets" : "coloringPages");
}

void WorksheetsTab::onPinterestButtonClick(Ref<Object> button) {
  ClickSound::Play();
  InputLock::DisableInputForDelay(kSiteLockSeconds);
  InputLock::Object_Scale_Animation(button);
  CallAfter(kSiteDelaySeconds, &WorksheetsTab::OpenSite);
}

void WorksheetsTab::OpenSite() {
  // The availability of the pack source serves as the test for a connection, and it is made when
  // the delay is over, not at the press.
  if (!PackDelivery::SourceIsAvailable()) return ShowNoInternetPopup();
  Outward::openExternalURL(SiteAddress());
}

// On squarer screens the tracing grid is settled first and the coloring grid after it: the waits
// end at about 0.2, 0.4 and 0.5 seconds. Each wait gives the grid time to place its pages before
// they are touched.
Routine WorksheetsTab::SetLayout() {
  GridLayout& tracing = *tran_WorkSheet->Get<GridLayout>();
  GridLayout& coloring = *tran_ColoringPage->Get<GridLayout>();
  Top_Panel->anchoredPosition = kTopPanelPlace;
  if (!IsSquarish()) {
    SetGrid(tracing, 1, kWideCell, kWideSpacing);
    co_await Seconds(kLayoutSettleSeconds);
    // Has an effect only if an earlier two-row layout left the grid switched off, as after a
    // change from a square to a wide screen.
    ReleaseGrid(tracing);
    SetGrid(coloring, 1, kWideCell, kWideSpacing);
    ReleaseGrid(coloring);
    co_return;
  }
  // The grid is switched off once it has placed the pages, so that the second row can be moved.
  SetGrid(tracing, 2, kSquareCell, {});
  co_await Seconds(kLayoutSettleSeconds);
  // A change of resolution can start this routine again while one is still waiting. Whichever
  // comes second finds the grid already off and skips the step, so the pages are not shifted by
  // 110 twice.
  if (tracing.IsEnabled()) {
    tracing.SetEnabled(false);
    SetThumbnails(tracing.Self(), kSquareThumbnail, {"4", "9"});
  }
  SetGrid(coloring, 2, kSquareCell, {});
  co_await Seconds(kLayoutSettleSeconds);
  if (!coloring.IsEnabled()) co_return;
  coloring.SetEnabled(false);
  co_await Seconds(kLayoutStepSeconds);
  SetThumbnails(coloring.Self(), kSquareThumbnail, {"13", "14"});
}

}  // namespace tovin
