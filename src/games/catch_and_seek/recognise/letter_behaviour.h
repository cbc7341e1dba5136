// A letter that flies across the lake of the recognise-letters game, on wings or in a bubble, and the small
// pieces that serve the winged ones.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/input/selection.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "games/catch_and_seek/recognise/recognise_rules.h"

namespace tovin {

class Animator;
class Image;
class RecogniseLetterMode;
class Schema;
class Text;

using WingPair = std::pair<Vec2, Vec2>;

// Where the two wings of one capital sit.
struct LetterWingPosition {
  std::string letter;
  Vec2 leftWingPosition;
  Vec2 rightWingPosition;
  static void Describe(Schema& schema);
};

// In keyboard mode it is a control: the arrows frame it and a press key takes it as a tap would.
class LetterBehaviour : public Component, public SubmitHandler {
 public:
  static void Describe(Schema& schema);

  void Init(const std::string& letter, WingPair wingPositions, Sprite letterSprite, int pathNumber);
  void MoveLetter(std::vector<Vec2> targetPositions);
  // Whether a press would be taken: not while the frog holds it, once eaten, or once its path has ended.
  bool TakesPress() const { return life_.Pressable(); }
  void OnLetterClicked();
  void OnSubmit() override;
  void OnWrongLetterClicked();
  void OnRightLetterClicked(Ref<Object> newParent);
  void SpeedController(float speed);

  const std::string& Letter() const { return letter; }
  float MoveDuration() const { return moveDuration; }
  Ref<Object> ClickHint() const { return _clickHint; }

  std::string letter;
  int pathNumber = 0;

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  void OnLevelCompleteHandler();
  void OnHelpStatusUpdateHandler(bool isShowHelp, const std::string& clickedLetterName);
  void PauseMoveLetterHandler();
  void OnPathEnd();
  void ReportRejected();
  void Gulp(Ref<Object> newParent);
  void ReportEaten();
  void ShowHintHand(const std::string& clickedLetterName);
  void CountOff();
  void LeaveTheKeys();
  // The screen hears from its letters while it is active.
  RecogniseLetterMode* ActiveScreen() const;

  Ref<RecogniseLetterMode> screen_;  // Whose letter it is.
  Ref<Object> wing_left, wing_right;
  Ref<Image> letter_rect;
  Ref<Text> _otherLangText;
  Ref<Animator> letter_animator;
  bool isBubble = false;
  float scaleDownDuration = 1;
  Ref<Object> _clickHint;
  Tween moveTween;
  Tween hintTweenStaged;
  float moveDuration = 0;
  recognise::LetterLife life_;
};

// Shows one letter with its wings, for a template that carries a letter of its own.
class LetterWithWings : public Component {
 public:
  static void Describe(Schema& schema);
  void SetLetter(const std::string& letter);
  void ApplyLetterData(const std::string& letter);

 private:
  void OnFirstFrame() override { ApplyLetterData(currentLetter); }

  Ref<Image> letterImage;
  Ref<Object> leftWing, rightWing;
  std::vector<Sprite> letterSprites;
  std::string currentLetter = "A";
};

// A marker that templates may carry.
class LetterWingData : public Component {};

// Each time its animator enters `state`, picks one of the idle variants at random.
class RandomIdleSelector : public Component {
 public:
  static void Describe(Schema& schema);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStateEnter(const std::string& entered);

  int numberOfIdles = 1;
  std::string state;
};

}  // namespace tovin
