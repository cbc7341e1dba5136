/*
 * Keeps worksheet tiles in step with the catalogue and runs one download at a time from them. A
 * press leads through onDownloadButtonClick to startDownloadworksheet, a timer shows the progress,
 * and the catalogue's DownloadEnded event leads to OnWorksheetDownloadCompleted, which stops the
 * timer and may open the zoom popup. isDownloadRhymesBundle tells whether a download is being
 * followed, and MakeCurrent records which tile it belongs to.
 */
#include "parents/worksheets/sheet_list.h"

#include <fmt/core.h>

#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localisation/text/texts.h"
#include "parents/worksheets/worksheet_catalogue.h"
#include "parents/worksheets/worksheet_zoom_popup.h"

namespace tovin {
namespace {

constexpr float kProgressPeriodSeconds = 0.25f;
constexpr const char* kDownloadButton = "Btn_Download";
constexpr const char* kProgress = "DownlodingProgress";
constexpr const char* kThumbnail = "worksheetImage";

WorksheetCatalogue& Catalogue() { return WorksheetCatalogue::Instance(); }

}  // namespace

void WorksheetList::ShowNoInternetPopup() {
  StackManager::SpawnUIObjectFromResource("UIPrefab", "NoInternetConnectionErrorPopup", true);
}

void WorksheetList::Describe(Schema& schema) {
  schema.Handler("onDownloadButtonClick", &WorksheetList::onDownloadButtonClick)
      .Handler("onZoomButtonClick", &WorksheetList::onZoomButtonClick);
}

int WorksheetList::IdOf(std::string_view sheetName) {
  // "WorkSheet_3" gives 3; a name without a mark, or with no number after it, gives 0.
  const size_t mark = sheetName.find_last_of("_-");
  return mark == std::string::npos ? 0 : ParseInt(sheetName.substr(mark + 1)).value_or(0);
}

void WorksheetList::OpenZoom(int id) {
  if (StackManager::GetPeekScreenName() == WorksheetZoomPopup::kName) return;
  Catalogue().currentlyZoomWorksheet = id;
  StackManager::SpawnUIObjectFromResource("UIPrefab", WorksheetZoomPopup::kName, true);
}

bool WorksheetList::MayOpenZoomOver(const std::string& top) const { return top != WorksheetZoomPopup::kName; }

void WorksheetList::OnActivate() {
  WorksheetCatalogue::DownloadEnded().Add(this, &WorksheetList::OnWorksheetDownloadCompleted);
}

void WorksheetList::OnDeactivate() {
  WorksheetCatalogue::DownloadEnded().Remove(this);
  CancelCall(&WorksheetList::DisplayDownloadingProgress);
}

void WorksheetList::ShowSheet(Object& sheet) {
  const int id = IdOf(sheet);
  const bool isHere = Catalogue().isWorksheetBundleDownloaded(id);
  const bool isComing = !isHere && Catalogue().isWorksheetBundleDownloading(id);
  sheet.Get<Button>(kThumbnail)->interactable = true;
  sheet.At(kDownloadButton).SetActive(!isHere && !isComing);
  sheet.At(kProgress).SetActive(isComing);
  if (!isComing) return;
  isDownloadRhymesBundle = true;
  MakeCurrent(sheet);
  // No button was pressed here, so the sheet itself fills the place; onZoomButtonClick only asks
  // whether it is set.
  currentDownloadButtontransform = sheet;
  if (RestartsUnfinishedDownloads()) Catalogue().Start(Catalogue().DownloadAssetFromServer(id));
  FollowProgress();
}

bool WorksheetList::MayStartDownload() const {
  if (!InputLock::canInput()) return false;
  if (!PackDelivery::SourceIsAvailable()) {
    ShowNoInternetPopup();
    return false;
  }
  return !isDownloadRhymesBundle;
}

void WorksheetList::onDownloadButtonClick(Ref<Object> button) {
  if (!MayStartDownload()) return;
  currentDownloadButtontransform = button;
  // PressFeedback must leave input open, because startDownloadworksheet makes the same test again
  // and would turn back.
  PressFeedback();
  startDownloadworksheet();
}

void WorksheetList::startDownloadworksheet() {
  if (!MayStartDownload() || !currentDownloadButtontransform) return;
  // Flag, display and current sheet are set before Start, because the completion handler may run
  // inside it and works on them.
  isDownloadRhymesBundle = true;
  Object& sheet = *currentDownloadButtontransform->Parent();
  sheet.At(kDownloadButton).SetActive(false);
  sheet.At(kProgress).SetActive(true);
  MakeCurrent(sheet);
  // The second and later sheets come at once, and end the download before this returns.
  Catalogue().Start(Catalogue().DownloadAssetFromServer(IdOf(sheet)));
  if (isDownloadRhymesBundle) FollowProgress();
}

void WorksheetList::MakeCurrent(Object& sheet) {
  currentDownloadWorksheetObj = sheet;
  worksheetBundlePercentageText = sheet.Get<Text>(fmt::format("{}/DownloadPer", kProgress));
  downloadingworksheetName = sheet.name;
}

void WorksheetList::FollowProgress() {
  // Without this, a second call could leave two timers running.
  CancelCall(&WorksheetList::DisplayDownloadingProgress);
  CallEvery(0, kProgressPeriodSeconds, &WorksheetList::DisplayDownloadingProgress);
}

void WorksheetList::DisplayDownloadingProgress() {
  if (!isDownloadRhymesBundle) return;
  // A lost source counts as a failed download. The id comes from the kept name, so the sheet
  // object need not exist any more.
  if (!PackDelivery::SourceIsAvailable()) OnWorksheetDownloadCompleted(IdOf(downloadingworksheetName), false);
  // The progress is already in percent here: 42.4 is shown as "42%".
  if (worksheetBundlePercentageText)
    ShowWords(*worksheetBundlePercentageText, fmt::format("{:.0f}%", OnePackFetch::downloadingProgress));
}

// Restores the sheet that was being downloaded here, whichever sheet the answer is for.
void WorksheetList::OnWorksheetDownloadCompleted(int id, bool ok) {
  CancelCall(&WorksheetList::DisplayDownloadingProgress);
  isDownloadRhymesBundle = false;
  if (currentDownloadWorksheetObj) {
    Object& sheet = *currentDownloadWorksheetObj;
    sheet.Get<Button>(kThumbnail)->interactable = true;
    sheet.At(kProgress).SetActive(false);
    sheet.At(kDownloadButton).SetActive(!ok);
  }
  currentDownloadButtontransform = nullptr;
  // The popup shows the sheet of the answer, which need not be the tile restored above.
  if (ok && MayOpenZoomOver(StackManager::GetPeekScreenName())) OpenZoom(id);
}

void WorksheetList::onZoomButtonClick(Ref<Object> button) {
  // Both button handlers take the button's parent as the sheet, so the buttons must be its direct
  // children.
  const int id = IdOf(*button->Parent());
  if (Catalogue().isWorksheetBundleDownloaded(id)) {
    PressFeedback();
    return OpenZoom(id);
  }
  // The thumbnail of a sheet not yet here works as its download button, unless a download is
  // pending.
  if (!currentDownloadButtontransform) onDownloadButtonClick(button);
}

}  // namespace tovin
