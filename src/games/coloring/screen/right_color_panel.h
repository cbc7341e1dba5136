#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tovin {

class Button;
class LetterColoring;
class RightColorPanel;

// The colour panel at the right of the coloring screen: four paints at its top, crayon, pattern, water colour
// and glitter, and below them the chosen paint's column of colours. A choice sets the brush: water colour
// paints the button's colour, the others a tile of the pack named after the button. The chosen paint's
// button grows under an arrow, the old colours slide out and the new ones in, and the chosen colour pops out
// of its column.
class RightColorPanel : public Component {
 public:
  static constexpr float kInsideX = -100, kOutsideX = 750;

  Ref<Object> panel;
  Ref<Object> Content;
  Ref<Object> CurrentSelectedMode, LastSelectedMode;
  Ref<Object> Top_ColorBox, Arrow, Selected_Bg;
  bool AllowModeClick = true;
  bool AllowColorClick = true;
  int PressedIndex = 0;
  int PreIndex = 6;
  int LastIndex = 9;
  std::vector<Ref<Object>> MyObj;

  static void Describe(Schema& schema);

  void OnModeButtonClicked(Ref<Object> PressedButton);
  void OnButtonClicked(Ref<Object> PressedButton, bool isFromAutoClick);
  void SetDefaultAnimation();
  Routine ModePanelButtonAnimtion();
  Routine MoveColorPanelAnimation(Ref<Object> PressButton);
  void movePanelInside();
  void movePanelOutside();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void ChooseFirstMode();
  Ref<Object> ModeButton(const Ref<Object>& list) const;
  Ref<Object> ListNamed(const std::string& name) const;
  void SetBrush(const Object& button);

  Ref<LetterColoring> letterColoring;
};

// A colour of the panel's column.
class ChangeColorOnClick : public Component {
 public:
  // The water colour that the button paints.
  Colour color{1, 1, 1, 1};

  static void Describe(Schema& schema);
  void OnClick();
};

// Marks a mode button; its particle is set in the template.
class ChangeBrushOnClick : public Component {
 public:
  Ref<Object> Particle;

  static void Describe(Schema& schema);
};

}  // namespace tovin
