#pragma once

#include "engine/scene/component.h"

namespace tovin {

// One downloaded sheet, large, to print or share. It shows the catalogue's currentlyZoomWorksheet.
class WorksheetZoomPopup : public Component {
 public:
  static constexpr const char* kName = "worksheetZoomPopup";

  static void Describe(Schema& schema);

 private:
  void OnFirstFrame() override;
  void OnDeactivate() override;

  void onBackBtnClick(Ref<Object> button);
  void onBtnPrintClick(Ref<Object> button);
  void onBtnShareClick(Ref<Object> button);
  // The sheet's own picture at print size goes out, not what the screen shows of it.
  void Print();
  void Share();

  Ref<Object> zoomWorksheetSpawnObject;
  Ref<Object> btnPrint;
  Ref<Object> btnShare;
  int shown_ = 0;
};

}  // namespace tovin
