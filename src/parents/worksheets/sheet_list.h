#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace tovin {

class Text;

// What the worksheets tab and the stand-alone worksheet screen share: sheet objects named for their catalogue
// ids ("WorkSheet_3", "workSheet-3"), each with a thumbnail, a download button and a progress display, one
// download at a time, and the zoom popup when a page is here.
//   <object name="WorkSheet_3" is="Parents/WorksheetTile" id="3"/>
class WorksheetList : public Component {
 public:
  // Its handlers, for the sheet objects' buttons.
  static void Describe(Schema& schema);
  // The id after the name's last "_" or "-"; 0 if there is none.
  static int IdOf(std::string_view sheetName);
  static int IdOf(const Object& sheet) { return IdOf(sheet.name); }
  // Shows that sheet large, unless the zoom popup is already on top.
  static void OpenZoom(int id);

 protected:
  // Over the grown-ups' screens, in their canvas.
  static void ShowNoInternetPopup();
  // The click, and in the panel its ring.
  virtual void PressFeedback() = 0;
  // Whether a download that ends now may open the zoom popup over the top screen.
  virtual bool MayOpenZoomOver(const std::string& top) const;
  // The panel's tab starts an unfinished download again; the stand-alone screen only follows it.
  virtual bool RestartsUnfinishedDownloads() const { return false; }

  void OnActivate() override;
  void OnDeactivate() override;

  // As the catalogue has it: downloaded, downloading or neither.
  void ShowSheet(Object& sheet);
  void onDownloadButtonClick(Ref<Object> button);
  void onZoomButtonClick(Ref<Object> button);

  bool isDownloadRhymesBundle = false;  // A download started here is running.
  std::string downloadingworksheetName;
  Ref<Text> worksheetBundlePercentageText;
  Ref<Object> currentDownloadWorksheetObj;
  Ref<Object> currentDownloadButtontransform;  // None unless a download from here is pending.

 private:
  bool MayStartDownload() const;
  void startDownloadworksheet();
  void MakeCurrent(Object& sheet);
  void FollowProgress();
  void DisplayDownloadingProgress();
  void OnWorksheetDownloadCompleted(int id, bool ok);
};

}  // namespace tovin
