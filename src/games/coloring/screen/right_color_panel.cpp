/*
 * Turns presses on the panel into a brush and into movement. A press on a mode button records that
 * paint's list, sets the brush type, moves the highlight, presses the list's default colour and
 * starts the routine that swaps the columns. Colour presses, by hand or automatic, meet in
 * OnButtonClicked, which sets the brush at once and leaves the movement to a second routine.
 * AllowModeClick and AllowColorClick close when such a change begins, and its routine reopens
 * them. CurrentSelectedMode holds a list, not a button; the two share a name, which is how one is
 * found from the other.
 */
#include "games/coloring/screen/right_color_panel.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll/scroll_view.h"
#include "games/coloring/picture/letter_coloring.h"
#include "games/coloring/screen/coloring_rules.h"
#include "games/coloring/screen/letter_coloring_audio_manager.h"

namespace tovin {
namespace {

constexpr float kFirstModeAfter = 1;
constexpr float kPanelSlideSeconds = 0.5f;
constexpr float kModeGrowSeconds = 0.2f, kModeGrownScale = 1.2f;
constexpr Vec2 kArrowAt{-14, 2};
constexpr Vec2 kPatternListAt{143, -485}, kOtherListAt{143, -580};
constexpr float kListStepWait = 0.01f, kListSlideSeconds = 0.15f, kListSlideDelay = 0.01f;
constexpr float kPopSeconds = 0.25f, kCascadeWait = 0.001f, kFirstOrLastDelay = 0.1f;
constexpr float kNudgeX = -25;
// Compared with a squared distance, so two places count as the same within 0.00001 units.
constexpr float kAtDistance = 1e-10f;
constexpr const char* kGraphic = "GameObject";
constexpr const char* kModeParticle = "ParticleModeSelect";
constexpr const char* kStickerMode = "StickerMode";

bool IsAt(const Object& graphic, Vec2 place) {
  const Vec2 off = graphic.anchoredPosition - place;
  return off.x * off.x + off.y * off.y <= kAtDistance;
}

// A null button is allowed, because the first choice has no previous button to darken.
void SetParticle(const Ref<Object>& modeButton, bool on) {
  if (const Ref<Object> particle = modeButton ? modeButton->Find(kModeParticle) : nullptr)
    particle->SetActive(on);
}

}  // namespace

TOVIN_COMPONENT(RightColorPanel);
// A colour button of the panel, which hands its press to the panel.
TOVIN_COMPONENT(ChangeColorOnClick);
// A mode button of the panel, which only carries the particle the panel lights.
TOVIN_COMPONENT(ChangeBrushOnClick);

void RightColorPanel::Describe(Schema& schema) {
  using S = RightColorPanel;
  schema.Field("panel", &S::panel)
      .Field("Content", &S::Content)
      .Field("Top_ColorBox", &S::Top_ColorBox)
      .Field("Arrow", &S::Arrow)
      .Field("Selected_Bg", &S::Selected_Bg)
      .Handler("OnModeButtonClicked", &S::OnModeButtonClicked);
}

// A link that is already set is kept. The order matters, as each lookup starts from an object
// found by the one before it.
void RightColorPanel::OnCreate() {
  if (!panel) panel = Self().Find("SafeArea/Panel");
  if (!Content) Content = panel;
  if (Content && !Top_ColorBox) Top_ColorBox = Content->Find("Top_ColorBox");
  if (Top_ColorBox && !Arrow) Arrow = Top_ColorBox->Find("arrow");
  if (Top_ColorBox && !Selected_Bg) Selected_Bg = Top_ColorBox->Find("CrayonColorMode/Selected_obj");
  letterColoring = Self().Get<LetterColoring>();
}

void RightColorPanel::OnFirstFrame() { CallAfter(kFirstModeAfter, &RightColorPanel::ChooseFirstMode); }

// Takes the same path as a press, so it is ignored while a mode change is still running.
void RightColorPanel::ChooseFirstMode() {
  if (Top_ColorBox) OnModeButtonClicked(Top_ColorBox->Find(coloring::kPaintModes[0].name));
}

void RightColorPanel::movePanelInside() {
  if (panel) tween::MoveX(panel, kInsideX, kPanelSlideSeconds);
}

void RightColorPanel::movePanelOutside() {
  if (panel) tween::MoveX(panel, kOutsideX, kPanelSlideSeconds);
}

Ref<Object> RightColorPanel::ModeButton(const Ref<Object>& list) const {
  return list && Top_ColorBox ? Top_ColorBox->Find(list->name) : nullptr;
}

// A list sits either directly in its container or one level deeper, under "GameObject". A result
// also proves that Content is set, which ModePanelButtonAnimtion relies on when it hides the old
// container.
Ref<Object> RightColorPanel::ListNamed(const std::string& name) const {
  if (!Content) return nullptr;
  if (const Ref<Object> direct = Content->Find(name + "/" + name)) return direct;
  return Content->Find(name + "/GameObject/" + name);
}

void RightColorPanel::OnModeButtonClicked(Ref<Object> PressedButton) {
  if (!PressedButton || !AllowModeClick) return;
  if (CurrentSelectedMode && CurrentSelectedMode->name == PressedButton->name) return;
  const coloring::PaintMode* mode = coloring::PaintModeNamed(PressedButton->name);
  const Ref<Object> list =
      Content ? Content->Find(PressedButton->name + "/GameObject/" + PressedButton->name) : nullptr;
  if (!mode || !list) return;
  // Closed only after the early returns above. The routine started below reopens it, so a return
  // added between here and there would leave the mode buttons dead.
  AllowModeClick = false;
  LetterColoringAudioManager::PlayAudio("color pattern change");

  // Looked up before CurrentSelectedMode changes, or it would find the button just pressed.
  const Ref<Object> previousButton = ModeButton(CurrentSelectedMode);
  CurrentSelectedMode = list;
  // On the first choice the old and new lists are the same, so the routine sends that column out,
  // hides its container, shows it again and brings it in.
  if (!LastSelectedMode) LastSelectedMode = list;
  // Has to come before SetDefaultAnimation, because SetBrush reads the type back to decide between
  // a colour and a tile.
  if (letterColoring) letterColoring->SetBrushType(mode->brushType);

  if (Arrow) {
    // Place and scale are given after the change of parent, so that they hold under the new button
    // whatever the change did to them.
    Arrow->SetParent(PressedButton);
    Arrow->anchoredPosition = kArrowAt;
    Arrow->scale = {1, 1};
  }
  if (Selected_Bg) {
    Selected_Bg->SetActive(true);
    Selected_Bg->SetParent(PressedButton);
    Selected_Bg->MoveToBack();
    Selected_Bg->scale = {1, 1};
    Selected_Bg->anchoredPosition = {};
  }
  tween::Scale(PressedButton, kModeGrownScale, kModeGrowSeconds);
  SetParticle(previousButton, false);
  SetParticle(PressedButton, true);

  SetDefaultAnimation();
  Start(&RightColorPanel::ModePanelButtonAnimtion);
  if (previousButton && previousButton != PressedButton) tween::Scale(previousButton, 1, kModeGrowSeconds);
}

// Gives a newly chosen paint its starting colour. The sticker list has none, so the brush keeps
// the colour or tile it had.
void RightColorPanel::SetDefaultAnimation() {
  if (!CurrentSelectedMode || CurrentSelectedMode->name == kStickerMode) return;
  const coloring::PaintMode* mode = coloring::PaintModeNamed(CurrentSelectedMode->name);
  const bool pattern = CurrentSelectedMode->name == "PatternColorMode";
  if (const Ref<Object> parent = CurrentSelectedMode->Parent(); parent && parent->name == kGraphic)
    CurrentSelectedMode->anchoredPosition = pattern ? kPatternListAt : kOtherListAt;
  const int count = CurrentSelectedMode->ChildCount();
  if (!mode || count == 0) return;
  // Keeps the default inside a short list: a default of 6 in a list of 4 buttons presses child 3.
  const int chosen = std::min(mode->defaultButton, count - 1);
  OnButtonClicked(Ref<Object>(&CurrentSelectedMode->Child(chosen)), true);
}

// Sends the old column out button by button, then brings the new one in. The short wait before
// each button staggers the slides.
Routine RightColorPanel::ModePanelButtonAnimtion() {
  const coloring::PaintMode* mode =
      CurrentSelectedMode ? coloring::PaintModeNamed(CurrentSelectedMode->name) : nullptr;
  const float targetX = mode ? mode->listX : coloring::kPaintModes[0].listX;
  if (LastSelectedMode) {
    const Ref<Object> previous = ListNamed(LastSelectedMode->name);
    if (previous) {
      // Copied because the loop waits between buttons. Each one is checked again after its wait,
      // in case it has gone.
      const std::vector<Ref<Object>> buttons = previous->Children();
      for (const Ref<Object>& button : buttons) {
        co_await Seconds(kListStepWait);
        if (button) tween::MoveX(button, coloring::kHiddenListX, kListSlideSeconds).Delay(kListSlideDelay);
      }
      if (const Ref<Object> container = Content->Find(LastSelectedMode->name)) container->SetActive(false);
    }
  }
  if (CurrentSelectedMode) {
    if (const Ref<Object> container = Content->Find(CurrentSelectedMode->name)) container->SetActive(true);
    const std::vector<Ref<Object>> buttons = CurrentSelectedMode->Children();
    for (const Ref<Object>& button : buttons) {
      co_await Seconds(kListStepWait);
      if (button) tween::MoveX(button, targetX, kListSlideSeconds).Delay(kListSlideDelay);
    }
  }
  // Reopened once the last slide has been started, not when it has ended.
  AllowModeClick = true;
  LastSelectedMode = CurrentSelectedMode;
}

void RightColorPanel::OnButtonClicked(Ref<Object> PressedButton, bool isFromAutoClick) {
  if (!PressedButton) return;
  // A paint's own colour always sets the brush, even over a colour still popping out: otherwise the brush
  // would keep the last paint's colour under the new paint, or none at all.
  if (!AllowColorClick && !isFromAutoClick) return;
  // A stopped routine never reaches the line that reopens AllowColorClick. The one started below
  // does that in its place.
  Stop(&RightColorPanel::MoveColorPanelAnimation);
  AllowColorClick = false;
  if (!isFromAutoClick) LetterColoringAudioManager::PlayAudio("Color Selection");
  if (const Ref<Object> parent = CurrentSelectedMode ? CurrentSelectedMode->Parent() : nullptr) {
    if (const Ref<ScrollView> view = parent->Get<ScrollView>()) view->vertical = true;
  }
  SetBrush(*PressedButton);
  Start(&RightColorPanel::MoveColorPanelAnimation, PressedButton);
}

void RightColorPanel::SetBrush(const Object& button) {
  if (!letterColoring) return;
  // Brush type 0 paints with a tile and the other types with a plain colour. A button without a
  // ChangeColorOnClick leaves the colour as it was.
  if (letterColoring->GetBrushType() != 0) {
    if (const Ref<ChangeColorOnClick> colour = button.Get<ChangeColorOnClick>())
      letterColoring->SetColor(colour->color);
    return;
  }
  const bool pattern = CurrentSelectedMode && CurrentSelectedMode->name == "PatternColorMode";
  // A button named "3" gives the tile "3-1" in the pattern list and "3-pet" in another.
  const std::string tile = button.name + (pattern ? "-1" : "-pet");
  letterColoring->SetTexture(tile, CurrentSelectedMode ? CurrentSelectedMode->name : std::string());
}

// Lets the pressed colour out of the column and closes up the others around it. Each way out,
// early or not, has to set AllowColorClick, or presses by hand would stay ignored.
Routine RightColorPanel::MoveColorPanelAnimation(Ref<Object> PressButton) {
  if (!CurrentSelectedMode || !PressButton) {
    AllowColorClick = true;
    co_return;
  }
  co_await NextFrame();
  // Checked again because the button may have been destroyed or detached during the frame's wait.
  if (!PressButton || !PressButton->Parent()) {
    AllowColorClick = true;
    co_return;
  }
  const Ref<Object> list = PressButton->Parent();
  LastIndex = list->ChildCount() - 1;
  PressedIndex = PressButton->SiblingIndex();
  const coloring::PaintMode* mode = coloring::PaintModeNamed(CurrentSelectedMode->name);
  const coloring::PaintMode& paint = mode ? *mode : coloring::kPaintModes[0];
  // The column comes to rest in three groups: buttons before the chosen one at {0, Y1Up}, the
  // chosen one at {Xpos, Y1Down}, and those after it at {0, 0}. With button 3 of 0 to 9 chosen, 0
  // to 2 go up, 3 comes out and 4 to 9 stay at zero.
  const float Xpos = paint.chosenAt.x, Y1Down = paint.chosenAt.y, Y1Up = paint.aboveY;
  if (CurrentSelectedMode->name == kStickerMode) {
    AllowColorClick = true;
    co_return;
  }
  MyObj = CurrentSelectedMode->Children();
  // Walking backwards from the far end means that the pressed button is reached last, just as it
  // is when the last button is pressed.
  if (PressedIndex == 0) std::ranges::reverse(MyObj);

  const bool first = PressedIndex == 0, last = PressedIndex == LastIndex;
  // Only a press at either end ripples through the column. For one in the middle the loop never
  // waits, so the moves start together.
  const bool cascade = first || last;
  const std::vector<Ref<Object>> buttons = MyObj;
  for (const Ref<Object>& button : buttons) {
    if (cascade) co_await Seconds(kCascadeWait);
    const Ref<Object> graphic = button ? button->Find(kGraphic) : nullptr;
    if (!graphic) continue;
    // The place in the column comes from the button itself, since the loop may be running in
    // reverse.
    const int ci = button->SiblingIndex();
    if (ci == PressedIndex) {
      tween::Move(graphic, {Xpos, Y1Down}, kPopSeconds).Delay(cascade ? kFirstOrLastDelay : 0);
    } else if (ci < PressedIndex) {
      if (IsAt(*graphic, {0, Y1Up})) continue;
      if (!last) {
        tween::Move(graphic, {0, Y1Up}, kPopSeconds / 2);
        continue;
      }
      co_await Seconds(kCascadeWait);
      if (!graphic) continue;
      // Tests x alone, by comparing the graphic with its own y: true for the button that is still
      // out. With 0 chosen before and 9 pressed now, button 0 goes straight to its place while 1
      // to 8 swing by way of kNudgeX.
      if (IsAt(*graphic, {Xpos, graphic->anchoredPosition.y}) || PreIndex != 0) {
        tween::Move(graphic, {0, Y1Up}, kPopSeconds);
      } else {
        // Two halves of 0.125 seconds, so the detour takes as long as the straight move.
        tween::Sequence(graphic)
            .Append(tween::Move(graphic, {kNudgeX, 0}, kPopSeconds / 2).Ease(Ease::OutCubic))
            .Append(tween::Move(graphic, {0, Y1Up}, kPopSeconds / 2));
      }
    } else {
      if (IsAt(*graphic, {0, 0})) continue;
      if (!first) {
        tween::Move(graphic, {0, 0}, kPopSeconds);
        continue;
      }
      co_await Seconds(kCascadeWait);
      if (!graphic) continue;
      // The mirror of the case above: the swing happens only when the choice jumps from the last
      // button to the first.
      if (IsAt(*graphic, {Xpos, graphic->anchoredPosition.y}) || PreIndex != LastIndex) {
        tween::Move(graphic, {0, 0}, kPopSeconds);
      } else {
        tween::Sequence(graphic)
            .Append(tween::Move(graphic, {kNudgeX, Y1Up}, kPopSeconds / 2).Ease(Ease::OutCubic))
            .Append(tween::Move(graphic, {0, 0}, kPopSeconds / 2));
      }
    }
  }
  // Not reached by a run that was stopped, so this is the last press whose loop ran to its end.
  PreIndex = PressedIndex;
  AllowColorClick = true;
}

void ChangeColorOnClick::Describe(Schema& schema) {
  schema.Field("color", &ChangeColorOnClick::color).Handler("OnClick", &ChangeColorOnClick::OnClick);
}

// Searches upwards for the panel, so the button may hang at any depth below it. Passing false
// makes the press obey AllowColorClick and play its sound.
void ChangeColorOnClick::OnClick() {
  if (const Ref<RightColorPanel> panel = Self().GetInParents<RightColorPanel>())
    panel->OnButtonClicked(Ref<Object>(&Self()), false);
}

void ChangeBrushOnClick::Describe(Schema& schema) { schema.Field("Particle", &ChangeBrushOnClick::Particle); }

}  // namespace tovin
