#pragma once

#include "parents/worksheets/sheet_list.h"

namespace tovin {

// The stand-alone list of sheets that the grown-up gate's worksheet request opens in place of the home
// screen, with the maker's board of worksheets after a confirmation.
class WorksheetScreen : public WorksheetList {
 public:
  static constexpr const char* kName = "workSheetPopup";

  static void Describe(Schema& schema);
  static void Open();

 private:
  void OnFirstFrame() override;
  void PressFeedback() override;

  void onCloseClick();
  void onPinterestBtnClick();

  Ref<Object> worksheetContainer;
  Ref<Object> btnPinterest;
  int totalworksheets = 4;
};

}  // namespace tovin
