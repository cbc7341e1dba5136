// The panel's pages of what the maker makes besides the game. The panel is behind the gate already, so
// their buttons open links and apps at once.
#pragma once

#include <functional>
#include <string>

#include "app/settings/constants.h"
#include "engine/scene/component.h"

namespace tovin {

// Each page puts itself away when it is made if it has nothing to show.

// A press on a button of these pages: the panel's ring and sound, the bounce, and `action` `delay` + 0.35 s
// later. False, and nothing, while input is locked.
bool PressLinkButton(Ref<Object> button, float lockSeconds, float delay, std::function<void()> action);

class Setting_KidsApp : public Component {
 public:
  static void Describe(Schema&) {}

 private:
  void OnCreate() override;
  void OnActivate() override;
};

class Setting_Parents : public Component {
 public:
  static void Describe(Schema&) {}

 private:
  void OnCreate() override;
  void OnActivate() override;
};

class Setting_Shop : public Component {
 public:
  static void Describe(Schema& schema);
  static bool IsOffered();
  // "btn_ShopTShirt" opens the shirts, any other the books.
  static void OpenShopOf(const std::string& buttonName);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnShopButtonClick(Ref<Object> button);
};

class Setting_YoutubeScreen : public Component {
 public:
  static void Describe(Schema& schema);
  static bool IsOffered();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnVisitButtonClick(Ref<Object> button);
  void OnVideosButtonClick(Ref<Object> tile);

  Ref<Object> Grid;
};

// Inside the panel its buttons act at once; as a screen of its own (`asksGate`) each asks the gate first.
class Setting_TovinFriends : public Component {
 public:
  std::string SelectedGame;
  bool asksGate = false;

  static void Describe(Schema& schema);
  static bool IsOffered();
  // The screen of its own that is open, if any, and what it does after a right answer at the gate.
  static Ref<Setting_TovinFriends> AskingPage();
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
  void AskGate(Ref<Object> button, float delay, Constants::ScreenToOpen request);

  static inline Ref<Setting_TovinFriends> asking_;
  Ref<Object> AppsGrid, VideosGrid, _btn_visit, _ShopBook, _btn_ShopTShirt, screen_;
  std::string chosenVideo_;
};

// Sizes a text of these pages for the language: larger in the right-to-left ones, whose layout is then
// refreshed once each time it is shown.
class Setting_pageText : public Component {
 public:
  bool customFontSize = false;

  static void Describe(Schema& schema);
  // Switches the text off and on again.
  void Refresh();

 private:
  void OnActivate() override;

  bool isRefreshing_ = false;
};

}  // namespace tovin
