#pragma once

#include <array>
#include <vector>

#include "games/common/round_game.h"
#include "games/matching/match_letter/pair_bag.h"

namespace tovin {

class LetterHolder;
class GameLion;
class MatchHelp;
class MatchLines;
struct PointerEvent;

// Match the letter: the child draws a line from each of three capitals to its small letter, or the other way.
class MatchLetter : public RoundGame {
 public:
  MatchLetter() : RoundGame(kMatchLetterFrame) {}
  static void Describe(Schema& schema);

 private:
  static constexpr int kNoFinger = -1;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnPause(bool paused) override;
  void StartFirstRound() override;
  void OnNext() override;
  void OnHandedOver(Object& background) override;
  void StartNextRound() override;
  void OnClosing() override;
  void ApplyLayout() override;
  Object& LionParent() override { return *_LionContainer; }

  // The round.
  void SetMatchLetter();
  void EnableBalloon();
  Routine MoveBanner();
  void playTitle();
  Routine playFlute();
  void BringRabbit();
  Routine CompleteRound();
  void CountWin();
  Routine taskCompleted();
  GameLion& Tovin() const;

  // The press.
  void OnLetterButtonPressed(const PointerEvent& event);
  void OnLetterDragged(const PointerEvent& event);
  void OnLetterUped(const PointerEvent& event);
  void OnLetterPointerEntered(Ref<LetterHolder> holder);
  void OnLetterPointerExited();
  void OnLetterSubmitted(Ref<LetterHolder> holder);
  void OnLetterSelected(Ref<LetterHolder> holder);
  void BeginPress(LetterHolder& holder, Vec2 point, int finger);
  void DragTo(Vec2 point);
  Routine PutStarParticleOnAnother(Ref<LetterHolder> partner);
  bool TakesTouch() const;

  // The judge.
  void LetterMatchDone();
  void EndPress();
  void OnRightPair(LetterHolder& from, LetterHolder& to);

  Ref<Object> _LionContainer;
  std::vector<Ref<LetterHolder>> upper_, lower_;
  Ref<MatchLines> lines_;
  Ref<MatchHelp> help_;
  AudioClip clip_BalloonBlow, clip_BalloonPop;

  PairBag bag_;
  size_t matchCount = 0;
  std::array<int, PairBag::kPairs> reactions_ = {0, 1, 2};  // In this round's order.

  Ref<LetterHolder> letterflag;  // The letter being held; none between presses.
  Ref<LetterHolder> LastEnteredLetter;
  int finger_ID = kNoFinger;  // None for a press by keyboard.
  Vec2 StartPoint, EndPoint;
  bool dragFlag = false;
  bool isBalloonBlow = false;
};

}  // namespace tovin
