/*
 * Plays a trick's animation and times its sounds. A template's handler calls a trick, which starts
 * the animation through Perform and either gives it one clip to sound at once or lines clips up
 * through SoundInTurn. The two lions answer to the same trick names with animations of their own,
 * and the lion with props also switches his child objects.
 */
#include "characters/lion/trick_lion.h"

#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kQuickGap = 0.01f;
constexpr float kFluteGap = 0.2f;
constexpr float kWindUpSeconds = 0.5f;

// A template, so that &Lion::Dance and the rest name each class's own methods. TrickLion has none
// of these seven, so both lions must declare them all.
template <class Lion>
void DescribeTricks(Schema& schema) {
  TrickLion::Describe(schema);
  schema.Handler("Dance", &Lion::Dance)
      .Handler("Flute", &Lion::Flute)
      .Handler("RoundJump", &Lion::RoundJump)
      .Handler("Skating", &Lion::Skating)
      .Handler("Spring", &Lion::Spring)
      .Handler("Train_HI", &Lion::Train_HI)
      .Handler("Train_Whistle", &Lion::Train_Whistle);
}

}  // namespace

void TrickLion::Describe(Schema& schema) {
  Character::Describe(schema);
  schema.Field("clip_jump", &TrickLion::clip_jump)
      .Field("clip_Rotate1", &TrickLion::clip_Rotate1)
      .Field("clip_Rotate2", &TrickLion::clip_Rotate2)
      .Field("clip_Rotate3", &TrickLion::clip_Rotate3)
      .Field("clip_Skate", &TrickLion::clip_Skate)
      .Field("clip_Spring1", &TrickLion::clip_Spring1)
      .Field("clip_Spring2", &TrickLion::clip_Spring2)
      .Field("clip_Pointing", &TrickLion::clip_Pointing)
      .Field("clip_Clap", &TrickLion::clip_Clap)
      .Field("clip_Flute", &TrickLion::clip_Flute)
      .Field("clip_No", &TrickLion::clip_No)
      .Field("clip_Hi", &TrickLion::clip_Hi)
      .Handler("Clap", &TrickLion::Clap)
      .Handler("Jump", &TrickLion::Jump)
      .Handler("Pointing", &TrickLion::Pointing)
      .Handler("Telling_NO", &TrickLion::Telling_NO);
}

void TrickLion::Perform(std::string_view trigger, const AudioClip& clip) {
  // An inactive lion skips the animation, but his sound is still asked for.
  if (Self().IsActive()) PlayOnce("Trick/" + std::string(trigger));
  Sound(clip);
}

void TrickLion::SoundInTurn(float gap, std::initializer_list<AudioClip> clips) {
  Start(PlayInTurn(gap, clips));
}

// Takes the vector by value on purpose: the caller's initializer list is gone once its statement
// ends, while this coroutine still waits between clips and needs its own copy.
Routine TrickLion::PlayInTurn(float gap, std::vector<AudioClip> clips) {
  for (const AudioClip& clip : clips) {
    // The waits add up and take no account of a clip's length. With a gap of 0.01 s, three clips
    // start at about 0.01, 0.02 and 0.03 s and so sound almost together.
    co_await Seconds(gap);
    Sound(clip);
  }
}

void TrickLion::SpringSounds() { SoundInTurn(kQuickGap, {clip_Spring1, clip_Spring2, clip_Spring1}); }

void TrickLion::Clap() {
  Perform("clap");
  SoundInTurn(kWindUpSeconds, {clip_Clap});
}

// The two kinds of trick lion live together: they share their tricks and the way templates reach them.
TOVIN_COMPONENT(TrickLionWithoutProps);

void TrickLionWithoutProps::Describe(Schema& schema) { DescribeTricks<TrickLionWithoutProps>(schema); }

void TrickLionWithoutProps::Flute() {
  Perform("flute");
  SoundInTurn(kFluteGap, {clip_Flute});
}

void TrickLionWithoutProps::RoundJump() {
  Perform("round_jump");
  SoundInTurn(kQuickGap, {clip_Rotate1, clip_Rotate2, clip_Rotate3});
}

void TrickLionWithoutProps::Spring() {
  Perform("springjump_start");
  SpringSounds();
}

// Beside the lion without props, for the tricks they share.
TOVIN_COMPONENT(TrickLionWithProps);

void TrickLionWithProps::Describe(Schema& schema) {
  DescribeTricks<TrickLionWithProps>(schema);
  schema.Field("clip_Whistle", &TrickLionWithProps::clip_Whistle)
      .Handler("PlayStickerAudio", &TrickLionWithProps::PlayStickerAudio);
}

// Counted from the start of the trick, the flute appears at 0.2 s, sounds at 0.4 s and is hidden
// again by PlayFluteSound at 1.6 s.
Routine TrickLionWithProps::Flute() {
  Perform("flute");
  co_await Seconds(kFluteGap);
  Self().At("flute").SetActive(true);
  Start(PlayFluteSound());
}

Routine TrickLionWithProps::PlayFluteSound() {
  co_await Seconds(kFluteGap);
  Sound(clip_Flute);
  co_await Seconds(1.2f);
  Self().At("flute").SetActive(false);
}

void TrickLionWithProps::RoundJump() {
  Perform("lion_fly");
  // Two separate sequences, so clip_Rotate3 starts along with the first clip_Rotate1 and not after
  // it.
  SoundInTurn(kQuickGap, {clip_Rotate3});
  SoundInTurn(kQuickGap, {clip_Rotate1, clip_Rotate2, clip_Rotate1});
}

void TrickLionWithProps::Spring() {
  Self().At("spring").SetActive(true);
  Perform("spring_jump");
  SpringSounds();
}

void TrickLionWithProps::Train_Whistle() {
  Perform("chain_pull");
  SoundInTurn(kWindUpSeconds, {clip_Whistle});
}

}  // namespace tovin
