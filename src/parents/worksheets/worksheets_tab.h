#pragma once

#include <string>
#include <vector>

#include "parents/worksheets/sheet_list.h"

namespace tovin {

// The panel's Worksheets tab: the tracing sheets and the coloring pages, switched by two tab buttons, and a
// link to more of either on the maker's site. The panel keeps it active while it is open, so that a
// download goes on under another tab.
class WorksheetsTab : public WorksheetList {
 public:
  static constexpr const char* kTracing = "WorkSheet";
  static constexpr const char* kColoring = "ColoringPage";

  static void Describe(Schema& schema);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void PressFeedback() override;
  bool MayOpenZoomOver(const std::string& top) const override;
  bool RestartsUnfinishedDownloads() const override { return true; }

  void onTopPanelButtonClick(Ref<Object> button);
  void onPinterestButtonClick(Ref<Object> button);
  void OpenSite();
  void OpenSheet(const std::string& name, bool open, bool animate);
  // The address of more pages like those shown; empty if there is none.
  std::string SiteAddress() const;
  Routine SetLayout();

  std::string currentActive = kTracing;
  Ref<Object> tran_WorkSheet, tran_ColoringPage;
  Ref<Object> tran_TopWorkSheet, tran_TopColoringPage;
  Ref<Object> Top_Panel, btnSite;
  std::vector<Ref<Object>> lstWorkSheetObject;
};

}  // namespace tovin
