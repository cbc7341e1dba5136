#pragma once

#include "engine/core/geometry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class ScrollView;

// A strip of pages side by side in a horizontal scroll view: it turns to the next page by itself, from the
// last back to the first, and by a swipe, and marks its page among its dots. A page counts while its dot is
// shown.
class SwipedPages : public Component {
 public:
  Ref<ScrollView> scroll;
  Ref<Object> content;
  Ref<Object> dots;
  Sprite dotOn, dotOff;
  float pageStep = 380;        // From one page to the next.
  float turnSeconds = 5.5f;    // Between turns by itself.
  float settleSeconds = 0.4f;  // After a swipe, before the next may move it.
  float ownTurnSeconds = 0.5f;

  static void Describe(Schema& schema);

  // To the first page, turning by itself from now on.
  void Restart();
  // To the first page, and still.
  void Halt();
  int Page() const { return page_; }  // From 1.
  int PageCount() const;

 private:
  void OnCreate() override;
  void OnDeactivate() override { Halt(); }

  void TurnByItself();
  void OnScrolled(Vec2 position);
  void MoveTo(int page, float seconds);
  void ScheduleTurn();
  void AllowSwipes();
  void ShowDots();

  int page_ = 1;
  float lastPosition_ = 0;
};

}  // namespace tovin
