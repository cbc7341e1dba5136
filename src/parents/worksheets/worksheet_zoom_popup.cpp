/*
 * Shows one sheet large and hands its picture file to printing or sharing. The first frame reads
 * the chosen id from the catalogue, so currentlyZoomWorksheet must be set before the popup is
 * spawned. Print and Share each ask the catalogue for a file when they run, and show a notice if
 * there is none.
 */
#include "parents/worksheets/worksheet_zoom_popup.h"

#include "app/audio/click_sound.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/outward.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "app/sharing/native_share.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "parents/outward/desktop.h"
#include "parents/worksheets/worksheet_catalogue.h"

namespace tovin {
namespace {

constexpr float kBackCloseSeconds = 0.1f;
constexpr float kSendDelaySeconds = 0.4f;
constexpr float kSendStepSeconds = 0.3f;
constexpr Vec2 kShareBesidePrint{-90, 15};
constexpr const char* kKind = "Worksheet";

// The pages are upright, and a printer told otherwise would turn them.
constexpr const char* kOrientation = "Portrait";

}  // namespace

TOVIN_COMPONENT(WorksheetZoomPopup);

void WorksheetZoomPopup::Describe(Schema& schema) {
  schema.Field("zoomWorksheetSpawnObject", &WorksheetZoomPopup::zoomWorksheetSpawnObject)
      .Field("btnPrint", &WorksheetZoomPopup::btnPrint)
      .Field("btnShare", &WorksheetZoomPopup::btnShare)
      .Handler("onBackBtnClick", &WorksheetZoomPopup::onBackBtnClick)
      .Handler("onBtnPrintClick", &WorksheetZoomPopup::onBtnPrintClick)
      .Handler("onBtnShareClick", &WorksheetZoomPopup::onBtnShareClick);
}

void WorksheetZoomPopup::OnFirstFrame() {
  StackManager::Push(Self());
  // The sheet object may arrive with another scale and place, so both are reset before the picture
  // is set.
  Object& sheet = *zoomWorksheetSpawnObject;
  sheet.scale = {1, 1};
  sheet.anchoredPosition = sheet.sizeDelta = {};
  WorksheetCatalogue& catalogue = WorksheetCatalogue::Instance();
  // The id is copied, so printing and sharing keep to the sheet on view even if the catalogue's
  // value changes later.
  shown_ = catalogue.currentlyZoomWorksheet;
  sheet.Get<Image>("worksheet_Image")->sprite = catalogue.getSpriteFromDownloadAsset(shown_);
  // In keyboard mode the print button is not switched on here, and the share button keeps its own
  // place.
  if (!KeyboardMode::IsOn()) {
    btnPrint->SetActive(true);
    btnShare->anchoredPosition = kShareBesidePrint;
  }
  // This check comes last because it overrides the one above: without native sharing both buttons
  // are hidden, in keyboard mode or not.
  if (NativeShare::IsAvailable()) return;
  btnPrint->SetActive(false);
  btnShare->SetActive(false);
}

// The sheet object goes along with the popup, so the next zoom needs a new one.
void WorksheetZoomPopup::OnDeactivate() { Destroy(zoomWorksheetSpawnObject); }

void WorksheetZoomPopup::onBackBtnClick(Ref<Object> button) {
  // A second press within the lock would close the screen beneath as well.
  PressThen(button, 0, [this] { CallAfter(kBackCloseSeconds, &StackManager::close); });
}

void WorksheetZoomPopup::onBtnPrintClick(Ref<Object> button) {
  PressThen(button, kSendDelaySeconds, [this] { CallAfter(kSendStepSeconds, &WorksheetZoomPopup::Print); });
}

void WorksheetZoomPopup::onBtnShareClick(Ref<Object> button) {
  PressThen(button, kSendDelaySeconds, [this] { CallAfter(kSendStepSeconds, &WorksheetZoomPopup::Share); });
}

// Uses shown_ and not the sprite on the screen. The file is written at this moment, so a missing
// picture or a failed write comes to light here as an empty path.
void WorksheetZoomPopup::Print() {
  const std::string file = WorksheetCatalogue::Instance().PrintableFile(shown_);
  // No file would print the game's own picture instead.
  if (file.empty()) return desktop::ShowNotice(desktop::Tone::Bad, "txt_printFailed");
  Outward::print(kOrientation, kKind, file);
}

// Takes the same steps as Print and differs only in the notice and in where the file goes.
void WorksheetZoomPopup::Share() {
  const std::string file = WorksheetCatalogue::Instance().PrintableFile(shown_);
  if (file.empty()) return desktop::ShowNotice(desktop::Tone::Bad, "txt_shareFailed");
  Outward::share("General", kKind, file);
}

}  // namespace tovin
