#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovin {

class Image;

// The lion and his friends' pages side by side in one strip: their apps, their videos, their shop. Arrows and
// dots page through them, and a page left alone steps on by itself.
class NewTovinAndFriendsMainScreen : public Component {
 public:
  static inline Ref<NewTovinAndFriendsMainScreen> Instance;

  std::vector<Ref<Object>> Screens;  // In order; a page with nothing to show is dropped.
  int currentPageCount = 0;
  bool PrevScrolling = false;
  float _Width = 1019;

  static void Describe(Schema& schema);

  void OnNextButtonPressed(Ref<Object> button);
  void OnPrevButtonPressed(Ref<Object> button);
  // One step of the idle timer: on, or silently back from the last page.
  void AutoScrolling();
  void Buttonoff();

 private:
  void OnCreate() override;
  void OnActivate() override;

  void Turn(Ref<Object> button, int by);
  Routine ScreenAnimation(int page);

  Ref<Object> PrevButton, NextButton, Dots, _Content;
};

// Steps the promotion page when no finger has touched the screen for `IdleTime` seconds.
class TovinAndFriendsAutoSliding : public Component {
 public:
  static inline Ref<TovinAndFriendsAutoSliding> Instance;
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
