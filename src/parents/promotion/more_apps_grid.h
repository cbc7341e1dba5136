#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

// All the maker's apps on one screen, from the home screen's more-apps button. An icon asks the grown-up
// gate, which comes back here to open the app.
class MoreAppsGrid : public Component {
 public:
  static constexpr const char* kFolder = "UIPrefab";
  static constexpr const char* kName = "MoreAppsMainScreen";

  static inline Ref<MoreAppsGrid> Instance;
  std::string SelectedGame;

  static void Describe(Schema& schema);
  // After a right answer at the gate.
  void OpenApplication();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void OnCloseButtonClick(Ref<Object> button);
  void OnGameIconButtonClick(Ref<Object> icon);

  Ref<Object> Grid, HandClick;
};

}  // namespace tovin
