// The end of an I-spy round: the right pictures line up beside the letter and are spoken, then Next, the
// walk of the gameplay background and the next round; and the game's own steps of closing.
#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "content/joining_word.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "games/catch_and_seek/ispy/i_spy_mode.h"
#include "games/common/props.h"
#include "games/common/voices.h"
#include "home/flow/between_rounds_walk.h"

namespace tovin {
namespace {

// Plays out a won round and prepares the next on the same screen. OnResultSuccessful shrinks the
// pictures, AnimateLetterAndObjects brings the letter back and lines up the right ones, one of two
// speaking routines says the words, and OnLevelComplete cheers and shows Next. Next leads through
// ForLionReverseAnimation, which empties the round, to StartGameAfterTransition, which starts
// GameFlow again. The routines share spawnedImages and correctObjects, which must stay filled
// until Next. Pictures are told apart by the "Correct_" in their names.
constexpr float kBeforeClearing = 1;
constexpr float kClearSeconds = 0.25f;
constexpr float kClearGap = 0.05f;
constexpr Vec2 kBoardLetterOffset{-2.6f,
                                  0.28f};  // World units from the board's pivot; y is down for non-Latin.
constexpr float kLetterTurnSeconds = 0.4f;
constexpr float kLetterReturnSeconds = 0.5f;
constexpr Vec2 kLetterOnBoard{-163, 22};
constexpr Vec2 kCornerAway{-500, 400};
constexpr float kCornerLeaveSeconds = 0.5f;
constexpr float kRowScale = 0.9f;
constexpr float kTickEmptySeconds = 0.1f;
constexpr float kRowEntryGap = 0.2f;
constexpr float kBeforeWords = 1;
constexpr float kWordWait = 2, kAfterPulse = 1;
constexpr float kVoiceTail = 0.5f, kMissingVoiceWait = 1;
constexpr float kBeforeNext = 1;
constexpr float kReverseAfterNext = 0.45f;
constexpr float kRestartAfterWalk = 3;
constexpr float kHolderY = 22;

bool PlaysLatin() { return LanguageTraits::IsLatin(Session::gameplayLocale); }
// Mirrors a height for non-Latin letters: 22 stays 22 for Latin and becomes -22 otherwise.
float Flip(float y) { return PlaysLatin() ? y : -y; }

// Switched off, an animator has let go of its pose; it takes it up again from its first state.
void Trigger(const Ref<Animator>& animator, const std::string& trigger) {
  if (!animator) return;
  // Pictures reach the final row with the animator that Freeze switched off, so it has to be woken
  // before a trigger can play.
  if (!animator->IsEnabled()) {
    animator->SetEnabled(true);
    animator->Rebind();
  }
  animator->SetTrigger(trigger);
}

// Stops the animator so that the scaling that follows has the picture to itself, and ends its
// taps. A picture must have a Button, while the Animator may be missing.
void Freeze(Object& picture) {
  if (const Ref<Animator> animator = picture.Get<Animator>()) animator->SetEnabled(false);
  picture.Get<Button>()->interactable = false;
}

}  // namespace

Routine ISpyMode::OnResultSuccessful() {
  // Set before the first wait, so IsLevelCompleted answers true from the moment the round is won.
  CompleteLevel = true;
  if (ClickHint) {
    ClickHint->SetParent(Self().At("SafeArea"), Keep::Local);
    ClickHint->anchoredPosition = {0, 0};
  }
  co_await Seconds(kBeforeClearing);
  Log("OnResultSuccessfull {}", spawnedImages.size());
  // The loop pauses between pictures, so spawnedImages must not change while it runs, and a
  // picture may have gone by its turn. ForLionReverseAnimation, which clears the list, belongs
  // after Next.
  for (const Ref<Object>& picture : spawnedImages) {
    if (!picture) continue;
    Freeze(*picture);
    if (picture->name.find("Correct") != std::string::npos) {
      Log("Correct {}", picture->name);
      tween::Fill(picture->Get<Image>(), 0, kClearSeconds);
    }
    tween::Scale(*picture, 0, kClearSeconds);
    co_await Seconds(kClearGap);
  }
  // Pictures start 0.05 s apart and take 0.25 s each, so the last is still shrinking for about 0.2
  // s here. The next routine spends 0.9 s on the letter before it touches a picture's scale.
  Start(&ISpyMode::AnimateLetterAndObjects);
}

Routine ISpyMode::AnimateLetterAndObjects() {
  const Vec2 board = MainBoard->WorldPosition();
  const Vec2 target = board + Vec2{kBoardLetterOffset.x, Flip(kBoardLetterOffset.y)};
  Log("worldTarget {},{} -> {},{}", board.x, board.y, target.x, target.y);
  Trigger(LetterAnimator(), "MoveTextFinal");
  co_await Seconds(kLetterTurnSeconds);
  playAudio(Letter_Collect_Move_Sound);
  tween::MoveWorld(LetterHolder(), target, kLetterReturnSeconds).Then(this, &ISpyMode::OnLetterBackOnBoard);
  // As long as the flight, so that the row starts to fill when the letter reaches the board.
  co_await Seconds(kLetterReturnSeconds);

  for (const Ref<Object>& picture : spawnedImages) {
    if (!picture || picture->name.find("Correct_") == std::string::npos) continue;
    picture->SetParent(finalCorrectObject, Keep::Local);
    Image& image = *picture->Get<Image>();
    image.SetNativeSize();
    // Has to follow SetNativeSize, which would overwrite it: a native size of 200 by 100 becomes
    // 180 by 90.
    picture->SetSize(picture->Size() * kRowScale);
    picture->scale = {0, 0};
    tween::Fill(picture->At("Right").Get<Image>(), 0, kTickEmptySeconds);
    image.colour.a = 1;
    co_await Seconds(kRowEntryGap);
    // Checked again because the picture may have been destroyed during the wait.
    if (!picture) continue;
    playAudio(Pop_1);
    Trigger(picture->Get<Animator>(), "ObjectScaleFinalScreen");
    Log("ObjectScaleFinalScreen {}", picture->name);
  }
  co_await Seconds(kBeforeWords);
  // Both routines take the words by value, so they keep their own list even if correctObjects is
  // cleared.
  if (Session::gameplayLocale == "EN") {
    Start(&ISpyMode::PlayLetterAndWordSequenceForEnglish, correctObjects, LetterAnimator());
  } else {
    Start(&ISpyMode::PlayLetterAndWordSequenceForOtherLanguages, currentLetter, correctObjects,
          LetterAnimator());
  }
}

void ISpyMode::OnLetterBackOnBoard() {
  // The letter leaves the bar before the bar slides away; otherwise it would be carried off with
  // it.
  LetterHolder().SetParent(MainBoard, Keep::Local);
  LetterHolder().anchoredPosition = {kLetterOnBoard.x, Flip(kLetterOnBoard.y)};
  letterRect->rotation = 0;
  tween::Move(*topLeftCorner, kCornerAway, kCornerLeaveSeconds);
}

// English word clips hold the whole "A is for apple". Two words at most are spoken.
Routine ISpyMode::PlayLetterAndWordSequenceForEnglish(ImageIds correctWords,
                                                      Ref<Animator> letterRectAnimator) {
  // The waits are fixed, whatever the clip's length: two words take 3 s each, and a single word
  // takes 3 s plus 1 s in place of the second. A missing clip leaves out the pulse but keeps the
  // time.
  for (size_t i = 0; i < 2; ++i) {
    if (i >= correctWords.size()) {
      co_await Seconds(kAfterPulse);
      break;
    }
    if (letterRectAnimator) letterRectAnimator->SetTrigger("SoundTextScale");
    const AudioClip clip = Voice(correctWords[i]);
    playAudio(clip);
    Log("wordClip{} {}", i == 0 ? "" : "2", clip ? clip.Name() : "");
    co_await Seconds(kWordWait);
    if (clip) {
      for (const Ref<Object>& child : finalCorrectObject->Children()) {
        // The picture is found by name, "Correct_" and the word's id, not by its place in the row.
        if (child->name != "Correct_" + correctWords[i]) continue;
        Log("child.name {}", child->name);
        child->Get<Animator>()->SetTrigger("ScaleDuringVocal");
        break;
      }
    }
    co_await Seconds(kAfterPulse);
  }
  Start(&ISpyMode::OnLevelComplete);
  co_await NextFrame();
}

// Elsewhere: the letter, "is for", the word; and again for a second word.
Routine ISpyMode::PlayLetterAndWordSequenceForOtherLanguages(std::string letter, ImageIds correctWords,
                                                             Ref<Animator> letterRectAnimator) {
  // Starts the voice and returns how long to wait for it: a 1 s clip gives 1.5 s, a missing one
  // 0.5 s.
  const auto sayLetter = [&] {
    const float length = PlayLetterVoice(letter);
    if (letterRectAnimator) letterRectAnimator->SetTrigger("SoundTextScale");
    return length + kVoiceTail;
  };
  const auto pulse = [this](int child) {
    if (finalCorrectObject->ChildCount() > child)
      finalCorrectObject->Child(child).Get<Animator>()->SetTrigger("ScaleDuringVocal");
  };
  // One pass at least and two at most: 0 words give 1, 1 gives 1 and 3 give 2. With no words the
  // letter and the joining word are still said, and the loop leaves before it reads correctWords.
  const size_t spoken = std::max<size_t>(1, std::min<size_t>(correctWords.size(), 2));
  for (size_t i = 0; i < spoken; ++i) {
    co_await Seconds(sayLetter());
    co_await Seconds(PlayJoiningWordAndWait());
    if (i >= correctWords.size()) break;
    pulse(static_cast<int>(i));
    co_await Seconds(PlayWordAndWait(correctWords[i]));
  }
  co_await Seconds(kVoiceTail);
  Start(&ISpyMode::OnLevelComplete);
}

float ISpyMode::PlayJoiningWordAndWait() {
  const JoiningWord isFor = JoiningWord::In(Session::gameplayLocale);
  if (!isFor) return kMissingVoiceWait;
  playAudio(isFor.clip);
  return isFor.Length(kVoiceTail);
}

// A clip of 1.2 s gives a wait of 1.7 s, sound on or off; a missing one gives 1 s.
float ISpyMode::PlayWordAndWait(const std::string& word) {
  const AudioClip clip = Voice(word);
  return clip ? playAudio(clip) + kVoiceTail : kMissingVoiceWait;
}

Routine ISpyMode::OnLevelComplete() {
  if (const Ref<Object> confetti = MainBoard->Parent()->Find("confetti_Top")) confetti->SetActive(true);
  playAudio(Goal_Completed_Happy_Kids_Voice);
  if (const Ref<GameLion> lion = LionPlayer()) Start(lion->playWhistle());
  playAudio(Voice("well_done"));
  // Next comes 1 s after the cheering starts, without waiting for the clips to end.
  co_await Seconds(kBeforeNext);
  EnableNextButton();
}

void ISpyMode::EnableNextButton() { ShowNextPanel("SafeArea/panel_Next"); }

// --- Next: the same screen plays a new letter after the walk ---

void ISpyMode::StartNextRoundInPlace() {
  BgMusicController::stopAllGameplayAudio();
  if (const Ref<GameLion> lion = LionPlayer()) Start(lion->Idle());
  CallAfter(kReverseAfterNext, &ISpyMode::ForLionReverseAnimation);
}

// Clears the finished round and puts the letter back in its starting pose. session_ is left alone,
// so the letters already played stay marked for the rounds to come.
void ISpyMode::ForLionReverseAnimation() {
  if (const Ref<Object> confetti = MainBoard->Parent()->Find("confetti_Top")) confetti->SetActive(false);
  letterText->text = "";
  for (const Ref<Object>& picture : spawnedImages) {
    if (!picture) continue;
    Freeze(*picture);
    // Ends a running tween before its picture is destroyed further down.
    tween::Kill(*picture);
  }
  topLeftCorner->anchoredPosition = kCornerAway;
  Destroy(Lion);
  BetweenRoundsWalk::Spawn();

  currentLetter.clear();
  correctObjects.clear();
  allObjects.clear();
  correctObjectsSprite.clear();
  CurrentCorrectCount = 0;
  ClearSpriteCache();

  // The tweens are ended and the animator rebound before the pose is written, so that neither
  // overwrites the places set below.
  tween::Kill(*letterRect);
  tween::Kill(LetterHolder());
  letterRect->SetActive(false);
  if (const Ref<Animator> animator = LetterAnimator()) animator->Rebind();
  letterRect->anchoredPosition = {0, 0};
  letterRect->rotation = 0;
  letterRect->scale = {1, 1};
  LetterHolder().SetParent(MainBoard, Keep::Local);
  LetterHolder().anchoredPosition = {0, Flip(kHolderY)};
  for (const Ref<Object>& picture : spawnedImages) Destroy(picture);
  spawnedImages.clear();
  finalCorrectObject->DestroyChildren();
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
  // From Next to the choice of a new letter takes about 4.75 s: 0.45 s before this reset, 3 s
  // here, then GameFlow's 1 s delay and its 0.3 s slide.
  CallAfter(kRestartAfterWalk, &ISpyMode::StartGameAfterTransition);
}

// Clears any lion still held before making the new one, so that two never stand on the screen.
void ISpyMode::OnBGAnimComplete() {
  Destroy(Lion);
  Lion = CreateLion(Self());
}

void ISpyMode::StartGameAfterTransition() {
  // OnClosing does not cancel this delayed call, so it must turn back by itself when the screen is
  // closing.
  if (IsClosing()) return;
  // The text was emptied in the reset, so nothing shows until GameFlow writes the new letter.
  letterRect->SetActive(true);
  Start(&ISpyMode::InitialSetup);
  Start(&ISpyMode::GameFlow, 1.f);
  ShowISpyCloseHandle();
  Session::isTouchAvailable = true;
}

// --- Closing ---

void ISpyMode::OnClosing() {
  // Stop goes by member, so a routine added to the round needs its own entry here to be stopped
  // with the others. The tweens run apart from the routines and are ended separately.
  for (MemberKey routine :
       {MemberKey(&ISpyMode::GameFlow), MemberKey(&ISpyMode::playTitle), MemberKey(&ISpyMode::SetupPictures),
        MemberKey(&ISpyMode::OnResultSuccessful), MemberKey(&ISpyMode::AnimateLetterAndObjects),
        MemberKey(&ISpyMode::PlayLetterAndWordSequenceForEnglish),
        MemberKey(&ISpyMode::PlayLetterAndWordSequenceForOtherLanguages),
        MemberKey(&ISpyMode::OnLevelComplete)})
    Stop(routine);
  tween::Kill(*letterRect);
  tween::Kill(LetterHolder());
  if (ClickHint) ClickHint->SetActive(false);
  Log("audioSource {}", bool(audioSource));
  if (audioSource) {
    audioSource->Stop();
    audioSource->SetEnabled(false);
  }
  if (isCloseStart) isCloseMatch = false;
}

}  // namespace tovin
