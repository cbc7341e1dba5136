/*
 * Declares the screen that deals memory cards, judges the pairs turned and starts the next round.
 * Activation settles letters or pictures, and LoadData then deals and resets the count while a
 * second routine times the preview. Presses fill firstOfPair_ and then judge against it, and the
 * right and wrong routines carry on from there, sharing the cards, the count and the help.
 */
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "games/common/letters.h"
#include "games/common/round_game.h"
#include "games/matching/memory/memory_help.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class MemoryCard;

// Memory cards: six cards lie face down, and the child turns two at a time to find the three pairs.
class MemoryGame : public RoundGame {
 public:
  enum class LetterType { Letters, Images };
  static constexpr DeviceValue<int> kJustChosen{"FirstTimeOpenMemoryMatchMode", 1,
                                                "1 from the chooser until the game has opened."};
  static constexpr DeviceValue<int> kPicturesComeNext{
      "RandomMemoryMatchSelection", 0, "1 when the next game of both kinds begins with pictures."};

  MemoryGame() : RoundGame(kMemoryCardFrame) {}
  static void Describe(Schema& schema);

  void OnMemoryCardbuttonPressed(Ref<MemoryCard> ThisBtn);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void StartFirstRound() override;
  void OnNext() override;
  // The first round starts the deal and the banner together; later rounds start them from these
  // two separate hooks.
  void SetCollectPopup() override { Start(&MemoryGame::LoadData); }
  void StartNextRound() override { Start(&MemoryGame::MoveBanner); }
  // Stops the deal alone; the wrong-pair, rabbit and completion routines test IsClosing
  // themselves.
  void OnClosing() override { Stop(&MemoryGame::LoadData); }

  // Dealing.
  void SetModeType();
  Routine LoadData();
  Routine FillMemoryCardData(float previewSeconds);
  Routine MoveBanner();
  // On the screen's own player.
  Routine PlayClip(AudioClip CurrentClip, float Delay);

  // Turning and judging.
  Routine EnableInteractableAfterDelay();
  Routine OnRightPair(Ref<MemoryCard> first, Ref<MemoryCard> second);
  Routine OnWrongPair(Ref<MemoryCard> first, Ref<MemoryCard> second);
  Routine RabbitPeeks();
  Routine OncompleteSecond();
  void CountWin();

  std::vector<Ref<MemoryCard>> lstOfMemoryCardBtn;
  Ref<Object> MemoryCardPanel;
  std::vector<Sprite> MemoryCardCloseSprite, MemoryCardOpenSprite;
  AudioClip MemoryCardAppear, MemoryCardOpen, MemoryCardClose, MemoryCardRight, MemoryCardWrong,
      StickerLaughSound;

  // Fetched once in StartFirstRound and reused by every deal.
  Letters lstOfletters;
  LetterType letterType = LetterType::Letters;
  bool IsGamePlayFirstTime = true;
  // The card waiting for its partner, null between pairs.
  Ref<MemoryCard> firstOfPair_;
  int WordMatch = 0;
  // The pair count at which the rabbit peeks, drawn anew for each deal.
  int RandomNumForRabbitShow = 0;
  MemoryHelp help_;
};

}  // namespace tovin
