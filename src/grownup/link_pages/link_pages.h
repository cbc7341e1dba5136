// The panel's pages of what the maker makes besides the game. The panel is behind the gate already, so
// their buttons open links and apps at once.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace tovin {

// Each page puts itself away when it is made if it has nothing to show.

// A press on a button of these pages: the panel's ring and sound, the bounce, input locked for the next
// second, and `action` `delay` + 0.35 s later. False, and nothing, while input is locked.
bool PressLinkButton(Ref<Object> button, float delay, std::function<void()> action);

class KidsAppsPage : public Component {
 public:
  static void Describe(Schema&) {}

 private:
  void OnCreate() override;
  void OnActivate() override;
};

class ParentsAppsPage : public Component {
 public:
  static void Describe(Schema&) {}

 private:
  void OnCreate() override;
  void OnActivate() override;
};

class ShopLinksPage : public Component {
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

class VideoLinksPage : public Component {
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

// Sizes a text of these pages for the language: larger in the right-to-left ones, whose layout is then
// refreshed once each time it is shown.
class LinkPageText : public Component {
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
