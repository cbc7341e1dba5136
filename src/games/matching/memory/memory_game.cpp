// Dealing a round of memory cards. Turning and judging them is in attempts.cpp.
#include "games/matching/memory/memory_game.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "games/common/props.h"
#include "games/common/voices.h"
#include "games/matching/memory/memory_card.h"
#include "games/matching/memory/memory_chooser.h"
#include "games/matching/memory/memory_deal.h"

namespace tovin {
namespace {

constexpr float kCardScaleSeconds = 0.3f;
constexpr float kCardEntryGap = 0.1f;
constexpr Vec2 kBannerStart{85, 600};
constexpr float kBannerShownY = 290;
constexpr float kBannerMoveSeconds = 0.8f;
constexpr float kBannerStaySeconds = 4;

// In seconds. Later rounds begin while the screen is still sliding in.
struct Opening {
  float inputLock;
  float cardsAppear;
  // Must leave time for the cards to grow: in the first opening the sixth starts at about 1 second
  // and is full size near 1.3, before the preview ends at 2.
  float previewEnds;
};
constexpr Opening kFirstOpening{3, 0.5f, 2};
constexpr Opening kLaterOpening{5, 1.8f, 3.8f};

}  // namespace

TOVIN_COMPONENT(MemoryGame);

void MemoryGame::Describe(Schema& schema) {
  RoundGame::Describe(schema);
  schema.Field("cards", &MemoryGame::lstOfMemoryCardBtn)
      .Field("MemoryCardPanel", &MemoryGame::MemoryCardPanel)
      .Field("MemoryCardCloseSprite", &MemoryGame::MemoryCardCloseSprite)
      .Field("MemoryCardOpenSprite", &MemoryGame::MemoryCardOpenSprite)
      .Field("MemoryCardAppear", &MemoryGame::MemoryCardAppear)
      .Field("MemoryCardOpen", &MemoryGame::MemoryCardOpen)
      .Field("MemoryCardClose", &MemoryGame::MemoryCardClose)
      .Field("MemoryCardRight", &MemoryGame::MemoryCardRight)
      .Field("MemoryCardWrong", &MemoryGame::MemoryCardWrong)
      .Field("StickerLaughSound", &MemoryGame::StickerLaughSound)
      .Handler("OnMemoryCardbuttonPressed", &MemoryGame::OnMemoryCardbuttonPressed);
}

void MemoryGame::OnActivate() {
  RoundGame::OnActivate();
  const bool justChosen = kJustChosen.Get() == 1;
  // Cleared as soon as it is read, so later activations get the longer lock until the chooser sets
  // it again. The default of 1 makes a first ever opening count as just chosen.
  if (justChosen) kJustChosen.Set(0);
  InputLock::DisableInputForDelay((justChosen ? kFirstOpening : kLaterOpening).inputLock);
  // Keeps two cards from being pressed at the same moment; OnDeactivate gives multi-touch back to
  // the other screens.
  Input::SetMultiTouch(false);
  SetModeType();
}

void MemoryGame::OnDeactivate() {
  RoundGame::OnDeactivate();
  Input::SetMultiTouch(true);
}

void MemoryGame::SetModeType() {
  const MemoryChooser::Pairs chosen = MemoryChooser::Chosen();
  bool pictures = chosen != MemoryChooser::Pairs::Letters;
  // Alternates between activations: a stored 0 gives letters now and stores 1, and the next 1
  // gives pictures and stores 0. Choosing a single kind leaves the stored turn untouched.
  if (chosen == MemoryChooser::Pairs::Both) {
    pictures = kPicturesComeNext.Get() != 0;
    kPicturesComeNext.Set(pictures ? 0 : 1);
  }
  letterType = pictures ? LetterType::Images : LetterType::Letters;
}

void MemoryGame::StartFirstRound() {
  lstOfletters = LetterPool(LetterCase::Capital, kMemoryPairs);
  Start(&MemoryGame::LoadData);
  Start(&MemoryGame::MoveBanner);
}

Routine MemoryGame::LoadData() {
  const bool isFirstRound = std::exchange(IsGamePlayFirstTime, false);
  const Opening opening = isFirstRound ? kFirstOpening : kLaterOpening;
  RandomNumForRabbitShow = Random::Range(1, kMemoryPairs);
  // A count left from the last round would make the win test miss, as it compares for exactly
  // three pairs.
  WordMatch = 0;
  // Runs alongside this routine, so the cards get their faces while still waiting to grow, and the
  // preview is timed from here rather than from their appearance.
  Start(&MemoryGame::FillMemoryCardData, opening.previewEnds);
  co_await Seconds(opening.cardsAppear);

  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
  ShowLion();
  ShowCloseHandle();
  for (const Ref<MemoryCard>& card : lstOfMemoryCardBtn) {
    tween::Scale(card->Self(), 1, kCardScaleSeconds).Ease(Ease::OutBack);
    co_await PlayClip(MemoryCardAppear, 0);
    co_await Seconds(kCardEntryGap);
  }
  Start(Lion->Get<GameLion>()->ShowingAlphabets());
  // The title is spoken in the first round alone, and the help check waits for it.
  if (isFirstRound) co_await Say(clip_Title);
  help_.CheckForhelp(lstOfMemoryCardBtn);
  // Next took touch from the field; the new deal gives it back.
  Session::isTouchAvailable = true;
  KeyboardMode::updateSendNavigationEventsFlag(false);
}

Routine MemoryGame::FillMemoryCardData(float previewSeconds) {
  const Letters letters = GenerateRandomThreeWords(lstOfletters);
  // One index serves both sprite lists, so they must be of equal length with matching backs and
  // faces.
  const int design = Random::Index(MemoryCardCloseSprite.size());
  Colour inks[] = {Colour::Hex(0xAB2EC2), Colour::Hex(0xDC2B2F), Colour::Hex(0x0073C9)};
  Random::Shuffle(inks);

  Letters dealt;
  for (size_t i = 0; i < letters.size(); ++i) {
    // The position in dealt numbers the pairs by first appearance and picks the ink. Cards B A B C
    // A C get pairs 0 1 0 2 1 2, so both cards of a pair share a colour, and cards 0, 1 and 3 are
    // the firsts.
    const size_t pair = std::ranges::find(dealt, letters[i]) - dealt.begin();
    const bool isFirstOfPair = pair == dealt.size();
    if (isFirstOfPair) dealt.push_back(letters[i]);
    MemoryCard& card = *lstOfMemoryCardBtn[i];
    card.Deal(letters[i], inks[pair], MemoryCardCloseSprite[design], MemoryCardOpenSprite[design]);
    card.SetInteractable(true);
    // Just one card of a pair turns into a picture; the other keeps the letter. This must follow
    // Deal, which puts the letter back.
    if (isFirstOfPair && letterType == LetterType::Images) card.ShowPicture();
  }
  co_await Seconds(previewSeconds);
  // Until this moment the cards are previewed, and presses on them are refused.
  for (const Ref<MemoryCard>& card : lstOfMemoryCardBtn) card->Close();
}

Routine MemoryGame::MoveBanner() {
  Object& banner = Self().At("Title");
  banner.anchoredPosition = kBannerStart;
  DropBanner(banner, kBannerMoveSeconds, kBannerShownY);
  // The 4 seconds include the drop of 0.8, which is not awaited.
  co_await Seconds(kBannerStaySeconds);
  LiftBanner(banner, kBannerMoveSeconds);
}

// Finishes once the clip has started, not when it ends, so awaiting it covers the delay alone. The
// sound setting is read after the delay and so respects a change made meanwhile.
Routine MemoryGame::PlayClip(AudioClip CurrentClip, float Delay) {
  if (Delay > 0) co_await Seconds(Delay);
  if (ChildSettings::SoundIsOn()) Self().Get<AudioSource>()->PlayOneShot(CurrentClip);
}

// Shrinks the cards to nothing, the size from which LoadData grows them for the next deal.
void MemoryGame::OnNext() {
  RemoveWinConfetti(Self());
  for (const Ref<MemoryCard>& card : lstOfMemoryCardBtn)
    tween::Scale(card->Self(), 0, kCardScaleSeconds).Ease(Ease::InBack);
}

}  // namespace tovin
