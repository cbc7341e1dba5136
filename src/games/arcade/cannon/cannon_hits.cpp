// What the cannon screen does once a ball has hit: letters fly into the barrel, pictures and blasts are
// shown, sounds play, the lion reacts, and twenty points end the level.
#include <utility>

#include "app/audio/bg_music_controller.h"
#include "app/common/helpers.h"
#include "app/settings/child_settings.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/particles.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "games/arcade/cannon/cannon_mode.h"
#include "games/arcade/cannon/cannon_rules.h"
#include "games/arcade/cannon/cannon_sky.h"

namespace tovin {
namespace {

// A hit letter waits its turn, swells, then shrinks as it flies into the barrel.
constexpr float kLetterGap = 0.25f;
constexpr float kLetterSwell = 2;
constexpr float kLetterSwellSeconds = 0.5f;
constexpr float kLetterFlightSeconds = 0.5f;
constexpr float kLetterLanding = 0.7f;
// The shrink starts together with the 0.5 s flight but lasts 0.3 s longer, so the letter has
// reached the barrel before LetterLanded destroys it.
constexpr float kLetterLandingSeconds = 0.8f;
constexpr float kProgressSeconds = 0.3f;

constexpr float kPictureFlight = 1;
constexpr float kPictureSwell = 1.4f;
constexpr float kPictureSwellSeconds = 2;
constexpr float kPictureRest = 1.5f;
constexpr float kPictureShrinkSeconds = 1;

constexpr float kBlastFlight = 1;
constexpr float kDimmed = 0.4f;
constexpr float kDimSeconds = 0.2f;
constexpr float kDimHeld = 2;
constexpr float kUndimSeconds = 0.4f;
// Counted from the blast's creation: 1 s of flight and 0.2 + 2 + 0.4 s of darkness end at 3.6 s,
// well inside this life.
constexpr float kBlastLife = 10;

constexpr float kReactionWait = 0.1f;
constexpr float kClearingWait = 0.2f;
constexpr float kBeforePresentation = 1.2f;
constexpr float kAfterGoalSound = 1;
constexpr float kEndPictureSize = 1.2f;
constexpr float kEndGrowSeconds = 0.5f;
constexpr float kBeforeNextPanel = 0.2f;

}  // namespace

// Queues the letter and leaves the animation to CollectLetters. The goal check comes before the
// null test, so a hit that brings no letter can still end the level.
void CannonMode::StoreLetter(Ref<Object> letter, bool isLastGroupObject, bool /*isGroupItems*/) {
  Start(&CannonMode::EndHandler);
  if (!letter) return;
  // Moved out of whatever carried it, so the letter no longer follows its old parent.
  letter->SetParent(LetterBox);
  lettersOnTheirWay_.push_back({letter, isLastGroupObject});
  // A running collector also takes letters pushed while it works. A second one would drain the
  // same queue and break the spacing between letters.
  if (!IsRunning(&CannonMode::CollectLetters)) Start(&CannonMode::CollectLetters);
}

// One letter at a time, a quarter of a second apart, each taken once.
Routine CannonMode::CollectLetters() {
  while (!lettersOnTheirWay_.empty()) {
    co_await Seconds(kLetterGap);
    const LetterOnItsWay next = lettersOnTheirWay_.front();
    lettersOnTheirWay_.pop_front();
    // The entry is already off the queue, so a null letter costs one gap and cannot hold up those
    // behind it.
    if (!next.letter) continue;
    if (const Ref<CannonSkyObject> info = next.letter->Get<CannonSkyObject>()) info->isStored = true;
    // The letter's name is spoken once per group: the flag stays set until a letter marked as last
    // lands and clears it.
    if (!isClipLetterPlaying && !isSoundPlaying) {
      BgMusicController::playAudio(clip_Letter, SoundType::_Vocal);
      isClipLetterPlaying = true;
    }
    const Ref<Object> letter = next.letter;
    const bool isLast = next.isLast;
    // The loop does not wait for these tweens, so letters overlap: the next may start swelling
    // 0.25 s later. A letter queued alone lands after 0.25 + 0.5 + 0.8 = 1.55 s.
    tween::Scale(letter, kLetterSwell, kLetterSwellSeconds).Then(letter, [this, letter, isLast] {
      Start(PlaySFX("letterCollectMove"));
      tween::MoveWorld(letter, CannonLetter->Self().WorldPosition(), kLetterFlightSeconds);
      tween::Scale(letter, kLetterLanding, kLetterLandingSeconds)
          .Then(this, &CannonMode::LetterLanded, letter, isLast);
    });
  }
}

// Ends the journey of one letter. The glow, the sound and any praise belong to the last letter of
// a group, while the bar is refreshed for each one.
void CannonMode::LetterLanded(Ref<Object> letter, bool isLast) {
  if (isLast) {
    PlayLetterCollectCannonParticle();
    Start(PlaySFX("letterAddInCannon"));
    // Praise is for the hit that made the count: letters still landing after it do not repeat it.
    if (cannon::ShouldPraise(correctLetterHitCountForMotivation, correctObjectHitCount,
                             requiredCorrectHits) &&
        std::exchange(praisedAt_, correctLetterHitCountForMotivation) != correctLetterHitCountForMotivation) {
      // With 4 right hits, the first last letter to land finds praisedAt_ at 0 and praises.
      // Another landing while the count is still 4 finds 4 and stays quiet. The exchange runs only
      // when ShouldPraise agrees, so praisedAt_ keeps the last count that earned praise.
      playEndMotivation(SoundType::_SFX);
    }
    isClipLetterPlaying = false;
  }
  // The bar follows the hits counted, not the letters landed, so it can already include letters
  // still in the air.
  ProgressHandler();
  Destroy(letter);
}

// Plays the particles on the object itself and on at most its first two children, passing over
// those without any. The intro uses it too, when its letter reaches the barrel.
void CannonMode::PlayLetterCollectCannonParticle() {
  if (!cannonCollectParticle) return;
  if (const Ref<Particles> glow = cannonCollectParticle->Get<Particles>()) glow->Play();
  for (int i = 0; i < std::min(2, cannonCollectParticle->ChildCount()); ++i) {
    if (const Ref<Particles> more = cannonCollectParticle->Child(i).Get<Particles>()) more->Play();
  }
}

void CannonMode::ProgressHandler() {
  if (!progressBar) return;
  tween::Fill(progressBar, cannon::ProgressFill(correctObjectHitCount, requiredCorrectHits),
              kProgressSeconds);
}

// Takes the picture out of the bubble and shows it at the world's origin. The flight (1 s) and the
// sequence (2 + 1.5 + 1 = 4.5 s) start together, so the picture is still growing when it arrives.
void CannonMode::AnimateBubbleObject(Object& bubble) {
  const Ref<Object> picture = bubble.Find("BubbleImage/ObjectImage");
  const Ref<CannonSkyObject> info = bubble.Get<CannonSkyObject>();
  if (!picture) return;
  picture->SetParent(LetterBox);
  // A negative or too large index leaves out the spoken word only; the picture still flies.
  if (info && info->audioImageDataIndex >= 0 &&
      info->audioImageDataIndex < static_cast<int>(lstLetterRef.size())) {
    Start(PlayImageObjectSound(lstLetterRef[info->audioImageDataIndex].audioName, {}, 0));
  }
  tween::MoveWorld(picture, {}, kPictureFlight);
  Start(PlaySFX("objectSlide"));
  tween::Sequence(picture)
      .Append(tween::Scale(picture, kPictureSwell, kPictureSwellSeconds))
      .AppendWait(kPictureRest)
      .Append(tween::Scale(picture, 0, kPictureShrinkSeconds))
      .AppendCall(picture, [picture] { Destroy(picture); });
}

// The sky goes dark for a moment and fireworks burst in the middle.
void CannonMode::AnimateBombRocket(Object& hit) {
  const Ref<Object> blast = CannonSky::Instance->InstantiateListObject(bombBlast);
  if (!blast) return;
  if (const Ref<Image> image = blast->Get<Image>()) image->SetNativeSize();
  blast->SetActive(true);
  blast->SetWorldPosition(hit.WorldPosition());
  blast->DestroyAfter(kBlastLife);
  tween::MoveWorld(blast, {}, kBlastFlight).Then(blast, [this, blast] {
    // Only the flying image is switched off. The blast object has to stay active, because the
    // darkness and the fireworks are found beneath it.
    if (const Ref<Image> image = blast->Get<Image>()) image->SetEnabled(false);
    const Ref<Object> dark = blast->Find("img_black");
    if (dark) {
      tween::Sequence(dark)
          .Append(tween::Fade(dark, kDimmed, kDimSeconds))
          .AppendWait(kDimHeld)
          .Append(tween::Fade(dark, 0, kUndimSeconds));
    }
    if (const Ref<Object> fireworks = blast->Find("Magic_Bomb")) fireworks->SetActive(true);
    Start(PlaySFX("BombCloud"));
  });
}

// Maps a name to its clip; an unknown name plays nothing. The cannon's effects go through
// thisSource and check the sound setting at each clip, while the lion's go through
// BgMusicController. It is a routine because some names play two clips in a row.
Routine CannonMode::PlaySFX(std::string name) {
  const auto effect = [this](const AudioClip& clip) {
    if (ChildSettings::SoundIsOn() && thisSource) thisSource->PlayOneShot(clip);
  };
  const auto lion = [](const AudioClip& clip) { BgMusicController::playAudio(clip, SoundType::_SFX); };
  if (name == "Balloon")
    effect(balloon_pop);
  else if (name == "Cloud")
    effect(cloud_blast);
  else if (name == "BombCloud")
    effect(fireworks_blast);
  else if (name == "AirShip")
    effect(air_ship);
  else if (name == "AirBallon")
    effect(air_balloon);
  else if (name == "RocketCloud") {
    // With the sound off there is nothing to wait for. The setting is read again for the blast, so
    // switching it off during the whistle silences what follows.
    if (!ChildSettings::SoundIsOn()) co_return;
    effect(fireworks_whistler);
    co_await Seconds(fireworks_whistler.Length());
    effect(fireworks_blast);
    co_await Seconds(fireworks_blast.Length());
  } else if (name == "ballHit")
    effect(ball_hit);
  else if (name == "objectSlide")
    effect(object_slide);
  else if (name == "letterCollectMove")
    effect(letter_collect_move);
  else if (name == "letterAddInCannon")
    effect(letter_add_in_cannon);
  else if (name == "cannonFire")
    effect(cannon_fire);
  else if (name == "ballThrow")
    effect(ball_throw);
  else if (name == "goalComplete")
    effect(goal_complete);
  else if (name == "LionHappy")
    lion(lion_happy);
  else if (name == "LionPointing")
    lion(lion_pointing);
  else if (name == "LionSayHi")
    lion(lion_sayhi);
  else if (name == "LionWow") {
    lion(lion_wow);
    co_await Seconds(lion_wow.Length());
    lion(lion_laugh);
    co_await Seconds(lion_laugh.Length());
  } else if (name == "LionSmiling")
    lion(lion_laugh);
  else if (name == "Lion_Whistle")
    lion(lion_whistle);
  else if (name == "LionClapping")
    lion(lion_clap);
}

// Ends 0.1 s after asking for the animation, without waiting for the animation to finish. The
// reactions below do the same.
Routine CannonMode::Wow() {
  PlayLion("Wow");
  co_await Seconds(kReactionWait);
}

Routine CannonMode::Smiling() {
  PlayLion("Smiling");
  co_await Seconds(kReactionWait);
}

Routine CannonMode::Clapping() {
  PlayLion("Clapping");
  co_await Seconds(kReactionWait);
}

Routine CannonMode::BonusDanceSteps() {
  PlayLion("Dance_Step");
  co_await Seconds(kReactionWait);
}

Routine CannonMode::ModeCompleted() {
  PlayLion("Blowing_Whistle");
  co_await Seconds(kReactionWait);
}

// The pointing sound goes with the lion's looks at his cannon, which end his longer idle spells.
void CannonMode::OnLionPlays(const std::string& animation) {
  if (animation == "Cannon/Idle_Look_Cannon" || animation == "Cannon/Looking_Down_Side_2_Second" ||
      animation == "Showing_Alphabets") {
    Start(PlaySFX("LionPointing"));
  }
}

Routine CannonMode::EndHandler() {
  // May be started for many hits, yet gets past this line once: below the goal it leaves, and
  // after the goal the flag stops it.
  if (correctObjectHitCount < requiredCorrectHits || isLevelCompleted) co_return;
  Log("End handler corrected");
  // Set before the first wait, so that another start during the pauses returns at once. It also
  // stops OnFrame from aiming and firing.
  isLevelCompleted = true;
  CannonSky& sky = *CannonSky::Instance;
  // New objects are stopped first; otherwise more could appear after the sky has been cleared.
  sky.StopSpawningObjects();
  co_await Seconds(kClearingWait);
  sky.RemoveMovingObjects();
  co_await Seconds(kBeforePresentation);
  Start(&CannonMode::OnLevelComplete);
}

// The letter and one of its pictures, said together, and the Next panel. A letter without pictures is shown
// and said alone.
Routine CannonMode::OnLevelComplete() {
  Start(PlaySFX("goalComplete"));
  co_await Seconds(kAfterGoalSound);

  Start(&CannonMode::ModeCompleted);
  Start(PlaySFX("Lion_Whistle"));
  if (const Ref<HorizontalLayout> row = IntroPanel->Get<HorizontalLayout>()) row->SetEnabled(true);
  Object& letterText = IntroPanel->At("letterText");
  // Starts from nothing, so that the tween further down can grow it to full size.
  letterText.scale = {};
  letterText.SetActive(true);
  // The shuffle chooses the closing word. It must come before LevelEndWord and the picture, which
  // both read the front entry and so agree.
  Helpers::Shuffle(lstLetterRef);
  co_await Seconds(clip_Letter.Length());

  const std::string word = LevelEndWord();
  // With a word, the clip passed is empty; without one, the word is empty and the letter's own
  // clip is passed.
  Start(PlayImageObjectSound(word, word.empty() ? clip_Letter : AudioClip(), 0));
  // Off while the tween sets the scale, and on again once the growing is over.
  letterText.Get<Animator>()->SetEnabled(false);
  if (!lstLetterRef.empty()) {
    Object& picture = IntroPanel->At("ObjectImage");
    picture.scale = {};
    picture.SetActive(true);
    const Ref<Image> image = picture.Get<Image>();
    image->sprite = lstLetterRef.front().objImage;
    image->SetNativeSize();
    // Comes after SetNativeSize, which would undo it: a 200 by 100 picture becomes 240 by 120.
    picture.SetSize(picture.Size() * kEndPictureSize);
    tween::Scale(picture, 1, kEndGrowSeconds)
        .Then(&picture, [picture = Ref<Object>(&picture), letterText = Ref<Object>(&letterText)] {
          if (const Ref<Animator> bob = picture->Get<Animator>()) bob->SetEnabled(true);
          if (const Ref<Animator> pulse = letterText->Get<Animator>()) pulse->SetEnabled(true);
        });
  }
  const Tween grow = tween::Scale(letterText, 1, kEndGrowSeconds);
  // With a picture, the picture's tween already wakes both animators, so the letter needs its own
  // callback only when there is none.
  if (lstLetterRef.empty()) {
    grow.Then(&letterText,
              [letterText = Ref<Object>(&letterText)] { letterText->Get<Animator>()->SetEnabled(true); });
  }
  // Shorter than the 0.5 s of growing, so the panel is called while the letter is still getting
  // bigger.
  co_await Seconds(kBeforeNextPanel);

  ShowNextPanel("Background_Bg/panel_Next");
}

}  // namespace tovin
