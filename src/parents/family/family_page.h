// The lion and his friends' page of the grown-up panel: their apps, videos and shop.
#pragma once

#include <string>

#include "app/settings/session.h"
#include "engine/scene/component.h"

namespace tovin {

// Inside the panel its buttons act at once; as a screen of its own (`asksGate`) each asks the gate first.
class FamilyPage : public Component {
 public:
  std::string SelectedGame;
  bool asksGate = false;

  static void Describe(Schema& schema);
  static bool IsOffered();
  // The screen of its own that is open, if any, and what it does after a right answer at the gate.
  static Ref<FamilyPage> AskingPage();
  void OpenApplication();
  void YoutubeVideoLink();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void onGameIconButtonClick(Ref<Object> tile);
  void OnShopButtonClick(Ref<Object> button);
  void OnVideosButtonClick(Ref<Object> tile);
  void OnVisitButtonClick(Ref<Object> button);
  void OnCloseButtonClick(Ref<Object> button);
  // After `lockSeconds`, the press and `delay`, the gate for `request`.
  void AskGate(Ref<Object> button, float delay, Session::ScreenToOpen request);

  static inline Ref<FamilyPage> asking_;
  Ref<Object> AppsGrid, VideosGrid, _btn_visit, _ShopBook, _btn_ShopTShirt, screen_;
  std::string chosenVideo_;
};

}  // namespace tovin
