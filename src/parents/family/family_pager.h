#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace tovin {

class Image;
class Selectable;

// The lion and his friends' pages side by side in one strip: their apps, their videos, their shop. Arrows and
// dots page through them, and a page left alone steps on by itself.
class FamilyPager : public Component {
 public:
  static inline Ref<FamilyPager> Instance;

  std::vector<Ref<Object>> Screens;  // In order; a page with nothing to show is dropped.
  int currentPageCount = 0;
  bool PrevScrolling = false;
  float _Width = 1019;
  // Inside the grown-up panel, whose navigator the page shares; as a screen of its own it has its own.
  bool IsSettingScreen = true;

  static void Describe(Schema& schema);

  void OnNextButtonPressed(Ref<Object> button);
  void OnPrevButtonPressed(Ref<Object> button);
  // One step of the idle timer: on, or silently back from the last page.
  void AutoScrolling();
  void Buttonoff();
  // Inside the panel: where the arrows' row and the dots stand for the screen's class.
  void ResolutionUpdate(float width, float height);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void Turn(Ref<Object> button, int by);
  Routine ScreenAnimation(int page);
  // For the keyboard: the arrows lead to the page shown, and the selection follows.
  void LinkArrows(int page);
  void SelectOnPage(int page);
  void ListPagesForKeys();
  // The controls that the arrows lead to on a page: the first, then the last.
  std::pair<Ref<Selectable>, Ref<Selectable>> EndsOf(const Object& page) const;

  Ref<Object> PrevButton, NextButton, Parent_rect1, Dots, _Content;
  // Where the template put them, for the screen classes that leave them there.
  Vec2 rowAt_, dotsAt_;
  Ref<Object> AppsGrid, VideosGrid, _btn_visit, _ShopBook, _btn_ShopTShirt;
};

// Steps the promotion page when no finger has touched the screen for `IdleTime` seconds.
class FamilyPagerIdleStep : public Component {
 public:
  static inline Ref<FamilyPagerIdleStep> Instance;
  float IdleTime = 10;
  float lastActivityTime = 0;

  static void Describe(Schema& schema);
  void CheckingInput();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override { CheckingInput(); }
};

}  // namespace tovin
