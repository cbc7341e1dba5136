#pragma once

#include "app/popups/small_popup.h"
#include "parents/worksheets/sheet_list.h"

namespace tovin {

// The stand-alone list of sheets that the grown-up gate's worksheet request opens in place of the home
// screen, with the maker's board of worksheets after a confirmation.
class worksheetScreen : public WorksheetList {
 public:
  static constexpr const char* kName = "workSheetPopup";

  static void Describe(Schema& schema);
  static void Open();

 private:
  void OnFirstFrame() override;
  void PressFeedback() override;

  void onCloseClick();
  void onPintrestBtnClick();

  Ref<Object> worksheetContainer;
  Ref<Object> btnPintrest;
  int totalworksheets = 4;
};

// Asks before it leaves the game for the maker's board of worksheets.
class PintrestConformationPopup : public SmallPopup {
 public:
  static constexpr const char* kName = "PintrestConformationPopup";

  static void Describe(Schema& schema);
  // The board's address, from the settings; empty when the maker has none.
  static std::string pageUrl();

 private:
  void OnYesbtnPressed(Ref<Object> button);
  void OnClosebtnPressed(Ref<Object> button);
  bool Acknowledge(Ref<Object> button);
  void OpenBoard();
};

}  // namespace tovin
