#pragma once

#include "engine/scene/component.h"

namespace tovin {

class ScrollView;

// The popup that lists the extra games. Its buttons hand their presses to the home screen, and look after
// their own badges and download icons.
class FunModesPopup : public Component {
 public:
  static inline Ref<FunModesPopup> instance;

  static void Describe(Schema& schema);
  void OnCloseButtonClick(Ref<Object> button);

 private:
  void OnCreate() override { instance = this; }
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnGamePressed(Ref<Object> button);
  void ShowOfferedGames();
  Routine ScrollThroughList();

  Ref<ScrollView> FunmodeScrollRect;
};

}  // namespace tovin
