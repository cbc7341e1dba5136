#pragma once

#include <string>
#include <vector>

#include "engine/core/colour.h"
#include "games/common/letters.h"
#include "games/common/round_game.h"
#include "games/finding/balloon_pop/lesson.h"

namespace tovin {

class RisingBalloon;
class BalloonLauncher;
class CornerGauge;
class EndBoard;
class FirstPopHint;
class FlyerShow;
class PopCoach;

// Balloon pop: balloons rise, and the child pops those that carry the round's letter until the gauge in the
// corner is full. A Latin letter has two passes, the capital's and the small letter's; any other has one.
class BalloonPopMode : public RoundGame {
 public:
  BalloonPopMode() : RoundGame(kBalloonPopFrame) {}
  static void Describe(Schema& schema);

  const std::string& getCurrentSelectedLetter() const { return lesson_.letter; }

 private:
  enum class Pass { Only, Capital, Small };

  void OnCreate() override;
  void OnActivate() override;
  void StartFirstRound() override { InitialSetup(); }
  void OnNext() override;
  void OnHandedOver(Object& background) override;
  void SetCollectPopup() override;
  void StartNextRound() override;
  void OnClosing() override;
  void ApplyLayout() override;

  // Opening a pass.
  void InitialSetup();
  void startGame();
  void DrawLetter();
  void ShowLetterTile();
  Routine playTitle(float delay);
  Letters LettersInPassCase() const;

  // Playing it.
  void OnLaunched(RisingBalloon& balloon);
  void OnPressed(RisingBalloon& balloon);
  void OnEscaped(RisingBalloon& balloon);
  void PopRightBalloon(RisingBalloon& balloon);
  void blastBalloon(Ref<RisingBalloon> balloon);
  void CountWin();

  // Ending it.
  Routine EndPass();
  Routine BoardParticle();

  Ref<BalloonLauncher> launcher_;
  Ref<FirstPopHint> hint_;
  Ref<CornerGauge> gauge_;
  Ref<FlyerShow> show_;
  Ref<PopCoach> coach_;
  Ref<EndBoard> FinalScreen;
  Ref<Object> numberContainer;
  Ref<Object> TitleObject;
  std::vector<Colour> MainImageColor;

  Letters totalLetterLst;
  Letters usedLetterLst;  // Those not yet played.
  size_t counterForColorPattern = 0;
  std::string capital_;
  Sprite capitalPicture_;

  Pass letterType = Pass::Only;
  Lesson lesson_;
  int requireWinCount = 0;
  int winCount = 0;  // Pops count when they arrive in the corner.
  bool isDisableInputForBalloonBlast = false;
};

}  // namespace tovin
