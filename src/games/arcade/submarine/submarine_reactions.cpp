// The lion in the hatch, the first-time help and the level's end.
#include "app/audio/bg_music_controller.h"
#include "app/common/helpers.h"
#include "app/navigation/input_lock.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "games/arcade/submarine/bubble_object_info.h"
#include "games/arcade/submarine/submarine_controller.h"
#include "games/arcade/submarine/submarine_mode.h"

namespace tovin {
namespace {

constexpr int kPraiseEvery = 4;
constexpr float kReactionSeconds = 0.3f;

constexpr float kHintSearch = 100;
constexpr float kHintFarthest = 5;
constexpr float kHintInsideEdge = 0.5f;
constexpr float kHintStepBack = 0.7f;
constexpr float kHandOutSeconds = 2;
constexpr float kHandPress = 0.2f;
constexpr float kHandBackSeconds = 0.5f;

constexpr float kEndLockSeconds = 2.5f;
constexpr float kEndFirstWait = 0.7f;
constexpr float kBurstSeconds = 0.5f;
constexpr float kSailOutSeconds = 3;
constexpr float kLetterWait = 0.5f;
constexpr float kPictureGrowth = 1.2f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kBarHiddenY = -122;
constexpr float kBarSeconds = 0.5f;
constexpr float kBarDelay = 0.5f;
constexpr float kWordGap = 0.2f;
constexpr float kSpokenWait = 2;

}  // namespace

// Gives the lion's animation its sound. A name without a branch, such as "C_Saying_Yes" from the
// reaction bag, plays nothing here.
void SubmarineMode::OnLionPlays(const std::string& animation) {
  if (animation == "Clapping") {
    Start(PlayClip(Claping, 0));
  } else if (animation == "Smiling") {
    BgMusicController::playAudio(Tovin_laugh, SoundType::_Vocal);
  } else if (animation == "Tv_Yeahh_Submarine") {
    Start(PlayClip(Random::CoinToss() ? Tovin_Happy1 : Tovin_Happy2, 0));
  } else if (animation == "Tv_Good_Luck") {
    Start(PlayClip(Tovin_Yes, 0));
  } else if (animation == "Tv_Happy_HI") {
    Start(PlayClip(lion_say_Hi, 0));
  }
}

// The first test covers the time before the controller exists, when the answer is false.
bool SubmarineMode::KeepsMotivationToLetter() const { return subController && subController->IsHeld(); }

Routine SubmarineMode::CorrectAnimationCall() {
  const std::string reaction = reactions_.Next();
  // The count is a float and is cast for the remainder: 8 leaves 0 and brings praise, 9 leaves 1
  // and brings none.
  if (static_cast<int>(CorrectCount) % kPraiseEvery == 0) playEndMotivation(SoundType::_Vocal);
  PlayLion(reaction);
  lionCycle.IdleCount_Tv = 0;
  co_await Seconds(kReactionSeconds);
}

// Runs one round of the pointing hand. It and HandCoroutine start each other in turn until
// CompleteHelp clears isShowHelp or no target is found. A target once found is kept, so later
// rounds skip the search.
void SubmarineMode::HintHandPulse() {
  if (!isShowHelp || !Player) return;
  const Vec2 submarine = Player->WorldPosition();
  if (!HintTargetObject) {
    float best = kHintSearch;
    for (const Ref<Object>& place : lstFilledAnswerPlaces) {
      if (!place || place->ChildCount() == 0) continue;
      const Vec2 at = place->WorldPosition();
      // Only places to the right of the submarine count, and on equal distance the earlier one in
      // the list stays.
      if (at.x <= submarine.x || Distance(at, submarine) >= best) continue;
      // Whatever lies nearest ahead becomes the letter, so that the hand points at a right bubble.
      HintTargetObject = place;
      Object& bubble = place->Child(0);
      // The bubble's data and its look must change together: a bubble showing the letter but not
      // marked correct would be judged by its old contents.
      if (const Ref<BubbleObjectInfo> info = bubble.Get<BubbleObjectInfo>()) {
        info->isText = true;
        info->isCorrect = true;
        info->currentLetter = currentSelectedLetter;
      }
      if (const Ref<Object> text = bubble.Find("Text")) text->SetActive(true);
      if (const Ref<Object> picture = bubble.Find("img")) picture->SetActive(false);
      Log("==>Setting Hint Object Text");
      if (const Ref<Text> text = bubble.Get<Text>("Text")) text->text = currentSelectedLetter;
      best = Distance(at, submarine);
    }
  }
  HintStartObject = Player;
  if (HintTargetObject && HintStartObject && HelpContent) {
    Vec2 target = HintTargetObject->WorldPosition();
    // A far target is pulled in to be 5 ahead at its own height. With the submarine at (0, 0), a
    // target at (9, 1) moves to (5, 1).
    if (Distance(target, submarine) > kHintFarthest) {
      Log("==>Setting Hint object position");
      target = {submarine.x + kHintFarthest, target.y};
      HintTargetObject->SetWorldPosition(target);
    }
    HelpContent->SetWorldPosition(submarine);
    // Keeps the target off the right end of the view. With that end at 5.2 the limit is 4.7, so a
    // target at x 5 steps back to 4.3. This comes after the pull above because that may itself put
    // the target too far right.
    if (subController && target.x > subController->RightEnd() - kHintInsideEdge) {
      Log("==>Setting Hint object position 1");
      target.x -= kHintStepBack;
      HintTargetObject->SetWorldPosition(target);
    }
    HelpContent->SetActive(true);
    HelpContent->At("hand_click/hand-1").SetActive(false);
    HelpContent->At("hand_click/hand-2").SetActive(true);
    tween::MoveWorld(HelpContent, target, kHandOutSeconds);
  }
  // Stopping first leaves a single round running, however often this is called. Without a target
  // the coroutine still starts, but it ends at its own check and the rounds stop there.
  Stop(&SubmarineMode::HandCoroutine);
  Start(&SubmarineMode::HandCoroutine);
}

// Times the hand through one round: 2 seconds out, 0.2 pressed, 0.5 back and 0.2 released, 2.9 in
// all. The first wait shares its constant with the outward move, so the press falls as the hand
// arrives.
Routine SubmarineMode::HandCoroutine() {
  co_await Seconds(kHandOutSeconds);
  if (!HelpContent || !HintTargetObject || !HintStartObject) {
    Log("HandCoroutine:ELSE");
    co_return;
  }
  HelpContent->At("hand_click/hand-2").SetActive(false);
  HelpContent->At("hand_click/hand-1").SetActive(true);
  co_await Seconds(kHandPress);
  // The submarine's position is read afresh, since it may have moved while the hand was on its
  // way.
  if (HintStartObject) tween::MoveWorld(HelpContent, HintStartObject->WorldPosition(), kHandBackSeconds);
  co_await Seconds(kHandBackSeconds);
  HelpContent->At("hand_click/hand-1").SetActive(false);
  HelpContent->At("hand_click/hand-2").SetActive(true);
  co_await Seconds(kHandPress);
  // This stops the present coroutine and starts a new one, so it has to remain the last step.
  HintHandPulse();
}

// Clearing the flag makes HintHandPulse return at once, and stopping the coroutine drops a round
// already waiting. The move is killed too, as it would otherwise go on shifting the hidden hand.
// The stored value records that the help was done.
void SubmarineMode::CompleteHelp() {
  isShowHelp = false;
  Stop(&SubmarineMode::HandCoroutine);
  if (HelpContent) {
    tween::Kill(HelpContent);
    HelpContent->SetActive(false);
  }
  SubmarineMode::kHelpShown.Set(1);
  if (ArrowParent) ArrowParent->SetActive(false);
}

// Plays the end in steps: bubbles burst and the submarine leaves after 0.7 seconds, letter and
// picture grow 0.5 later, and the next panel comes after 2 more, 3.2 in all. The flag is set
// before the first wait, so IsLevelCompleted answers true throughout.
Routine SubmarineMode::OnLevelComplete() {
  isLevelCompleted = true;
  InputLock::DisableInputForDelay(kEndLockSeconds);
  if (ArrowParent) ArrowParent->SetActive(false);
  IntroPanel->anchoredPosition.x = 0;
  co_await Seconds(kEndFirstWait);

  Start(PlayClip(GoalDone, 0));
  for (const Ref<Object>& place : lstFilledAnswerPlaces) {
    if (!place || place->ChildCount() == 0) continue;
    // The reference is held by the callback below, which runs after this loop has ended. The
    // collider goes off first so that a shrinking bubble can't be touched any more.
    const Ref<Object> bubble = &place->Child(0);
    PutBurst(*place);
    if (const Ref<Collider> collider = bubble->Get<Collider>()) collider->SetEnabled(false);
    tween::Scale(bubble, 0, kBurstSeconds).Then(bubble, [bubble] { Destroy(bubble); });
  }

  if (levelCompleteTarget && Player) {
    Vec2 target = levelCompleteTarget->WorldPosition();
    const float scale = subController->PlayerScale;
    // A submarine drawn smaller than full size gets a target further out: x 10 at scale 0.5
    // becomes 20. The hull's collider is then turned off for the way out.
    if (scale < 1) target.x /= scale;
    if (const Ref<Collider> hull = Player->Get<Collider>()) hull->SetEnabled(false);
    Start(PlayClip(Submarine_Exit, 0));
    tween::MoveWorld(Player, target, kSailOutSeconds);
  }

  if (const Ref<HorizontalLayout> row = IntroPanel->Get<HorizontalLayout>()) row->SetEnabled(true);
  Object& letter = IntroPanel->At("LetterParent/letterText");
  letter.SetActive(true);
  letter.scale = {0, 0};
  letter.anchoredPosition = {};
  co_await Seconds(kLetterWait);

  // Must come before ShowLevelEndPicture, which turns the pulse on again, at once if there is no
  // picture and otherwise when the picture has grown. In the other order the letter could stay
  // still.
  if (const Ref<Animator> pulse = letter.Get<Animator>()) pulse->SetEnabled(false);
  ShowLevelEndPicture();
  tween::Scale(letter, 1, kGrowSeconds);
  Start(PlayClip(Apple_Slide_Whistle, 0));
  if (progressFill) tween::MoveY(progressFill->Parent(), kBarHiddenY, kBarSeconds).Delay(kBarDelay);
  Start(PlayClip(End_Bubble, 0));
  if (End_Bubble_Entry) End_Bubble_Entry->SetActive(true);

  Start(PlayImageObjectSound("", clip_Letter, 0));
  // Without a picture the letter is said alone.
  if (!lstLetterRef.empty()) {
    // The word waits for the letter to finish: a letter clip of 0.6 seconds starts it at 0.8. The
    // front entry is the one ShowLevelEndPicture has just shown, so the word and the picture
    // agree.
    Start(PlayImageObjectSound(lstLetterRef.front().audioName, {}, clip_Letter.Length() + kWordGap));
  }
  co_await Seconds(kSpokenWait);

  ShowNextPanel("panel_Next");
}

// Shuffling brings a random entry to the front of lstLetterRef, and OnLevelComplete reads the same
// front entry for the spoken word. Reordering the list between the two would part picture and
// sound.
void SubmarineMode::ShowLevelEndPicture() {
  Object& picture = IntroPanel->At("ObjectImage");
  Object& letter = IntroPanel->At("LetterParent/letterText");
  Helpers::Shuffle(lstLetterRef);
  Log("==>Images Count:{}", lstLetterRef.size());
  if (lstLetterRef.empty()) {
    picture.SetActive(false);
    if (const Ref<Animator> pulse = letter.Get<Animator>()) pulse->SetEnabled(true);
    return;
  }
  const Ref<Image> image = picture.Get<Image>();
  image->sprite = lstLetterRef.front().objImage;
  image->SetNativeSize();
  // Multiplies the size just set from the sprite, so 200 by 100 becomes 240 by 120.
  picture.SetSize(picture.Size() * kPictureGrowth);
  picture.SetActive(true);
  picture.scale = {0, 0};
  const Ref<Object> shown = &picture;
  const Ref<Object> spoken = &letter;
  // Both pulses start together once the picture is at full size, because an animator running
  // earlier could disturb the growth. Each object is tested again, as it may have gone by then.
  tween::Scale(picture, 1, kGrowSeconds).Then(this, [shown, spoken] {
    for (const Ref<Object>& object : {shown, spoken}) {
      if (const Ref<Animator> animator = object ? object->Get<Animator>() : nullptr)
        animator->SetEnabled(true);
    }
  });
}

}  // namespace tovin
