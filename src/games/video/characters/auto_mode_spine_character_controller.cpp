/*
 * Plays one skeleton character on the video stage, in two ways. As a walk-on it plays a greeting
 * or a dance a set number of times, the dance with a slide across the stage, and then reports to
 * the phase in charge. Beside the letters it loops a named animation, whose name and cues decide
 * on bubbles, height and mirroring. isLetterAnim tells the two ways apart in the callbacks and in
 * the scaling. Each set-up moves the callbacks to its skeleton, and deactivation removes them and
 * stops the tweens.
 */
#include "games/video/characters/auto_mode_spine_character_controller.h"

#include <array>

#include "app/common/helpers.h"
#include "app/display/resolution_detector.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/clock.h"
#include "engine/effects/particles.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/video/characters/character_scale.h"
#include "games/video/characters/performances.h"
#include "games/video/characters/video_mode_bubble_pop_info.h"
#include "games/video/phase_one/auto_mode_main_content.h"
#include "games/video/phase_two/auto_mode_main_content_phase2.h"
#include "games/video/screen/auto_mode.h"

namespace tovin {
namespace {

constexpr const char* kGreeting = "Tv_N_Hey friends let's";
constexpr const char* kGunName = "Bubble_Gun_particle";
constexpr const char* kBubbleStart = "Bubble_Start";
constexpr const char* kBalloon = "imgBalloon";
constexpr Vec2 kGunAt{92, 5};
constexpr float kGunTurnForRightSide = 80;
constexpr float kBubblePopY = -60;
constexpr float kHoopY = 0;

// Seconds until each bubble reaches its group's middle and pops, by group and bubble, for the rabbit's and
// the cat's popping dances; the pops fall on the beats of each.
struct BubbleFlight {
  int group;
  const char* bubble;
  float rabbit;
  float cat;
};
// Within each group the bubbles follow one another by 5.767 seconds for both characters: 0.705,
// 6.472 and 12.239 for the rabbit in group 1. Groups 2 and 3 share their times, so their bubbles
// pop in pairs.
constexpr std::array<BubbleFlight, 12> kBubbleFlights = {{
    {1, "Bubble1", 0.705f, 0.765f},
    {1, "Bubble2", 6.472f, 6.532f},
    {1, "Bubble3", 12.239f, 12.299f},
    {2, "Bubble1", 2.186f, 2.232f},
    {2, "Bubble2", 7.953f, 7.999f},
    {2, "Bubble3", 13.72f, 13.766f},
    {3, "Bubble1", 2.186f, 2.232f},
    {3, "Bubble2", 7.953f, 7.999f},
    {3, "Bubble3", 13.72f, 13.766f},
    {4, "Bubble1", 3.296f, 3.363f},
    {4, "Bubble2", 9.063f, 9.13f},
    {4, "Bubble3", 14.83f, 14.897f},
}};

// Null without the screen. Where either phase could answer, callers ask for this one first, so
// phase one counts only while this is null.
Ref<AutoModeMainContentPhase2> PhaseTwo() {
  return AutoMode::Instance ? AutoMode::Instance->objContent2 : nullptr;
}

Ref<AutoModeMainContent> PhaseOne() { return AutoMode::Instance ? AutoMode::Instance->objContent : nullptr; }

// Callers act on -1 and 1 only, so the 0 given without phase two neither mirrors a character nor
// turns the gun.
int BunchAlignment() {
  const Ref<AutoModeMainContentPhase2> content = PhaseTwo();
  return content ? content->currentSelectedLetter.spineAlignment : 0;
}

void SetParticlesPlaying(const Ref<Object>& effect, bool playing) {
  if (!effect) return;
  for (const Ref<Particles>& particles : effect->GetAllInChildren<Particles>()) {
    playing ? particles->Play() : particles->Pause();
  }
}

}  // namespace

TOVIN_COMPONENT(AutoModeSpineCharacterController);

void AutoModeSpineCharacterController::Describe(Schema& schema) {
  schema
      .Choice("charType", &AutoModeSpineCharacterController::charType,
              {"Tovin", "Pella", "Quindle", "Sorra", "None"})
      .Field("SpinePos_Left", &AutoModeSpineCharacterController::SpinePos_Left)
      .Field("SpinePos_Right", &AutoModeSpineCharacterController::SpinePos_Right)
      .Field("lstAnimations", &AutoModeSpineCharacterController::lstAnimations)
      .Field("BB_Blow", &AutoModeSpineCharacterController::BB_Blow)
      .Field("BB_Bubble1", &AutoModeSpineCharacterController::BB_Bubble1)
      .Field("BB_Bubble2", &AutoModeSpineCharacterController::BB_Bubble2)
      .Field("BB_Bubble3", &AutoModeSpineCharacterController::BB_Bubble3)
      .Field("BB_Bubble4", &AutoModeSpineCharacterController::BB_Bubble4)
      .Field("lstBubblePopAllBubbles", &AutoModeSpineCharacterController::lstBubblePopAllBubbles);
}

void AutoModeSpineCharacterController::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(this,
                                                   &AutoModeSpineCharacterController::OnResolutionChanged);
}

// A friend taken off the stage mid-walk takes its walk with it: the pattern belongs to the screen and would
// otherwise slide on under the next phase.
void AutoModeSpineCharacterController::OnDeactivate() {
  Unsubscribe();
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  moveTweenChar.Kill();
  moveTweenBG.Kill();
  // The flights must stop before the bubbles are sent home, or they would go on moving them and
  // pop them afterwards.
  for (const Tween& flight : lstAllBubbleTweener) flight.Kill();
  lstAllBubbleTweener.clear();
  SendBubblesHome(false);
  if (BB_Blow) Destroy(BB_Blow->Find(kGunName));
}

void AutoModeSpineCharacterController::OnResolutionChanged(Vec2) { SetSpineCharacterScaleForLetters(); }

// Once per set-up, however often the friend is set up between two deactivations.
void AutoModeSpineCharacterController::Subscribe() {
  Unsubscribe();
  if (!SpineChar) return;
  SpineChar->completed.Add(this, &AutoModeSpineCharacterController::SpineAnimationsCompleteCallbacks);
  SpineChar->started.Add(this, &AutoModeSpineCharacterController::SpineAnimationsStartCallbacks);
  SpineChar->cued.Add(this, &AutoModeSpineCharacterController::SpineAnimationsEventCallbacks);
  subscribedTo_ = SpineChar;
}

// The set-up methods change SpineChar before they call Subscribe, so by now it may be another
// skeleton. subscribedTo_ remembers the one that really holds the callbacks.
void AutoModeSpineCharacterController::Unsubscribe() {
  if (!subscribedTo_) return;
  subscribedTo_->completed.Remove(this);
  subscribedTo_->started.Remove(this);
  subscribedTo_->cued.Remove(this);
  subscribedTo_ = nullptr;
}

void AutoModeSpineCharacterController::SendBubblesHome(bool shown) {
  for (const Ref<Object>& bubble : lstBubblePopAllBubbles) {
    if (!bubble) continue;
    if (const Ref<VideoModeBubblePopInfo> info = bubble->Get<VideoModeBubblePopInfo>())
      info->SetDefaultAnchorPos();
    bubble->SetActive(shown);
    // SetBalloonPopParticle hid this image at the last pop, and without this step the bubble would
    // come back with no balloon.
    if (const Ref<Object> balloon = bubble->Find(kBalloon); balloon && shown) balloon->SetActive(true);
  }
}

// Starts a walk-on. The shuffle comes first because the animation it puts in front decides the
// rest: Perform takes the start, path and repeats from it, and the complete callback plays it
// again until the repeats are used up. The list must therefore keep its order until the next
// set-up. An intro plays the greeting once and gets no slide.
void AutoModeSpineCharacterController::SetUpCurrentCharacter(Ref<Skeleton> toUse, bool isIntro) {
  isLetterAnim = false;
  isFromIntro = isIntro;
  scalXMultiplier = 1;
  currentRepeatCount = 0;
  Helpers::Shuffle(lstAnimations);
  SpineChar = toUse;
  Subscribe();
  SendBubblesHome(false);
  if (isIntro) {
    requiredRepeatCount = 1;
  } else if (const std::optional<Performance> performance = PerformanceOf(FirstAnimation())) {
    Perform(*performance);
  }
  if (!SpineChar) return;
  // PauseAnimation may have left the time scale at 0, which would freeze the new animation.
  SpineChar->timeScale = 1;
  SpineChar->Play(isIntro ? std::string(kGreeting) : FirstAnimation());
  SetSpineCharacterScaleForLetters();
  SpineChar->Self().SetActive(true);
  SpineChar->SetEnabled(true);
}

const std::string& AutoModeSpineCharacterController::FirstAnimation() const {
  // The method returns a reference, so the empty case needs a string that outlives the call.
  static const std::string none;
  return lstAnimations.empty() ? none : lstAnimations.front();
}

float AutoModeSpineCharacterController::AnchorX(const Ref<Object>& anchor) const {
  return anchor ? anchor->anchoredPosition.x : 0;
}

// Puts the character at its start, then sets it and the background pattern moving. Outside the
// step path both slides last one play times the repeats, so that they end together with the dance:
// 4 seconds played 3 times gives one slide of 12 seconds.
void AutoModeSpineCharacterController::Perform(const Performance& performance) {
  using Start = Performance::Start;
  using Path = Performance::Path;
  Object& self = Self();
  switch (performance.start) {
    case Start::LeftX: self.anchoredPosition = {AnchorX(SpinePos_Left), kStageY}; break;
    case Start::RightX: self.anchoredPosition = {AnchorX(SpinePos_Right), kStageY}; break;
    case Start::StepsStart: self.anchoredPosition = {kStepsStartX, kStageY}; break;
    // The two anchor starts take the anchor's height as well, and leave the character where it is
    // if the anchor is missing. The starts above use the stage height, and x 0 for a missing
    // anchor.
    case Start::LeftAnchor:
      if (SpinePos_Left) self.anchoredPosition = SpinePos_Left->anchoredPosition;
      break;
    case Start::RightAnchor:
      if (SpinePos_Right) self.anchoredPosition = SpinePos_Right->anchoredPosition;
      break;
  }
  // The set-up has just reset this to 1, so only mirrored dances change it. It takes effect when
  // SetSpineCharacterScaleForLetters runs.
  if (performance.mirrored) scalXMultiplier = -1;
  requiredRepeatCount = performance.repeats;

  const Ref<Object> pattern = Pattern();
  if (performance.path == Path::Steps) {
    moveTweenChar = Steps(self, kStep);
    // The pattern takes the same steps with the sign turned, so it slips back as the character
    // goes forward.
    if (pattern) moveTweenBG = Steps(*pattern, -kStep);
    return;
  }
  const float seconds = performance.playSeconds * static_cast<float>(performance.repeats);
  const float to = AnchorX(performance.path == Path::ToRightX ? SpinePos_Right : SpinePos_Left);
  moveTweenChar = tween::MoveX(self, to, seconds).Ease(Ease::Linear);
  if (performance.logsArrival) {
    moveTweenChar.Then(this, [this] {
      Log("Spine Move Complete: {} | {},{} | {}", Clock::Now(), Self().anchoredPosition.x,
          Self().anchoredPosition.y, Self().name);
    });
  }
  if (pattern) moveTweenBG = tween::MoveX(*pattern, performance.patternTo, seconds).Ease(Ease::Linear);
}

// Six steps of half a second, each half a second after the one before ended.
Tween AutoModeSpineCharacterController::Steps(Object& target, float step) {
  Tween steps = tween::Sequence(target);
  for (int i = 0; i < kStepCount; ++i) {
    // Waits stand only between steps, so six steps and five waits make 5.5 seconds in all.
    if (i > 0) steps.AppendWait(kStepSeconds);
    // Relative, so each step starts from where the one before it ended.
    steps.Append(tween::MoveX(target, step, kStepSeconds).Relative().Ease(Ease::Linear));
  }
  return steps;
}

Ref<Object> AutoModeSpineCharacterController::Pattern() const {
  if (!AutoMode::Instance || !AutoMode::Instance->imgBGPattern) return nullptr;
  return AutoMode::Instance->imgBGPattern->Self();
}

void AutoModeSpineCharacterController::SetUpPhase2CurrentCharacter(Ref<Skeleton> toUse,
                                                                   std::string animName) {
  scalXMultiplier = 1;
  currentAnimName = std::move(animName);
  isFromIntro = false;
  // Makes the complete callback return at once, so the animation loops until something else is set
  // up or the character is taken off.
  isLetterAnim = true;
  SpineChar = toUse;
  Subscribe();
  Self().anchoredPosition.y = kStageY;
  if (IsBubblePopDance(currentAnimName)) {
    Log("Time Start: {}", Clock::Now());
    Self().anchoredPosition.y = kBubblePopY;
    // The bubbles must be back in their places before FlyBubbles starts, since each flight begins
    // where its bubble stands.
    SendBubblesHome(true);
    FlyBubbles(currentAnimName == "Px_N_Bubble_Pop");
  } else {
    SendBubblesHome(false);
    if (IsHoopDance(currentAnimName)) {
      Self().anchoredPosition.y = kHoopY;
    } else if ((currentAnimName == "Tv_N_Bubble_Blow_Flip" || currentAnimName == "Q1_N_Bubble_Blow") &&
               BunchAlignment() == -1) {
      // Q1_N_Bubble_Blow is mirrored here at alignment -1 and has its gun turned at alignment 1,
      // so it never gets both.
      scalXMultiplier = -1;
    }
  }
  SetSpineCharacterScaleForLetters();
  if (!SpineChar) return;
  SpineChar->timeScale = 1;
  SpineChar->Play(currentAnimName, Skeleton::kLoop);
  SpineChar->Self().SetActive(true);
  SpineChar->SetEnabled(true);
}

void AutoModeSpineCharacterController::FlyBubbles(bool rabbits) {
  const std::array<Ref<Object>, 4> groups = {BB_Bubble1, BB_Bubble2, BB_Bubble3, BB_Bubble4};
  for (const BubbleFlight& flight : kBubbleFlights) {
    // Groups count from 1 in the table and from 0 in the array. A missing group or bubble is
    // passed over, and the others still fly.
    const Ref<Object>& group = groups[flight.group - 1];
    const Ref<Object> bubble = group ? group->Find(flight.bubble) : nullptr;
    if (!bubble) continue;
    lstAllBubbleTweener.push_back(
        tween::Move(*bubble, {0, 0}, rabbits ? flight.rabbit : flight.cat)
            .Ease(Ease::Linear)
            .Then(this, &AutoModeSpineCharacterController::SetBalloonPopParticle, bubble));
  }
}

void AutoModeSpineCharacterController::SetBalloonPopParticle(Ref<Object> bubble) {
  const Ref<AutoModeMainContentPhase2> content = PhaseTwo();
  if (!bubble) return;
  if (content && content->particleBubblePop) {
    Object& pop = content->particleBubblePop->Copy(bubble);
    // SetPlaying finds the pop effects by name below each bubble, so the copy takes over the name
    // of its original.
    pop.name = content->particleBubblePop->name;
    pop.anchoredPosition = {0, 0};
    pop.scale = {1, 1};
    pop.SetActive(true);
  }
  // Only the balloon is hidden. Switching off the whole bubble would also hide the pop effect that
  // was just placed below it.
  if (const Ref<Object> balloon = bubble->Find(kBalloon)) balloon->SetActive(false);
}

void AutoModeSpineCharacterController::SpineAnimationsStartCallbacks(const std::string&) {}

// Counts the plays of a walk-on. With three repeats, the first two ends start the animation again,
// and the third stops the slides and reports to the phase. An intro needs one play, so it reports
// at its first end.
void AutoModeSpineCharacterController::SpineAnimationsCompleteCallbacks(const std::string& animation) {
  if (isLetterAnim) return;
  if (++currentRepeatCount < requiredRepeatCount) {
    if (SpineChar) SpineChar->Play(FirstAnimation());
    return;
  }
  // The slides run on their own timing, so they are stopped here in case the last play ends before
  // they do.
  moveTweenChar.Kill();
  moveTweenBG.Kill();
  Log("SpineAnimationsCompleteCallbacks: {} | {} | {}", Self().name, animation, Clock::Now());
  if (const Ref<AutoModeMainContentPhase2> content = PhaseTwo()) {
    content->OnMotivationAnimationCompleted(isFromIntro);
  } else if (const Ref<AutoModeMainContent> content = PhaseOne()) {
    const bool wasIntro = isFromIntro;
    // In phase one the character switches itself off before it reports; in phase two it reports
    // and is left active here.
    Self().SetActive(false);
    content->OnMotivationAnimationCompleted(wasIntro);
  }
}

// Only the start of the bubble gun acts; the other cues are for the sound and the end of the stream.
void AutoModeSpineCharacterController::SpineAnimationsEventCallbacks(const std::string& event,
                                                                     const std::string& animation) {
  if (event != kBubbleStart || !BB_Blow) return;
  // A looping animation gives this cue again in each round, so the gun from the round before makes
  // way for the new copy.
  Destroy(BB_Blow->Find(kGunName));
  const Ref<AutoModeMainContentPhase2> content = PhaseTwo();
  if (!content || !content->particleBubble_Gun) return;
  Object& gun = content->particleBubble_Gun->Copy(BB_Blow);
  gun.name = kGunName;
  gun.scale = {1, 1};
  if ((animation == "Tv_N_Bubble_Blow" || animation == "Q1_N_Bubble_Blow") && BunchAlignment() == 1) {
    gun.rotation += kGunTurnForRightSide;
  }
  gun.anchoredPosition = kGunAt;
  gun.SetActive(true);
}

// Runs at each set-up and again when the resolution changes. A greeting gets its position here
// too, because its drop depends on the aspect and the size. Otherwise only the width takes the
// multiplier, so -1 mirrors the character without turning it over: a size of 0.8 gives {-0.8,
// 0.8}. Without the content of either phase the size stays as it was.
void AutoModeSpineCharacterController::SetSpineCharacterScaleForLetters() {
  const float aspect = ResolutionDetector::CanvasAspect();
  Object& self = Self();
  if (isFromIntro && !isLetterAnim) {
    const float k = CharacterScale(StageRole::Greeting, aspect);
    self.scale = {k, k};
    self.anchoredPosition = {0, -GreetingDrop(aspect, k)};
    return;
  }
  StageRole role = StageRole::Letters;
  if (!isLetterAnim) {
    if (PhaseTwo()) {
      role = StageRole::WalkInPhaseTwo;
    } else if (PhaseOne()) {
      role = StageRole::WalkInPhaseOne;
    } else {
      return;
    }
  } else if (!PhaseTwo() && !PhaseOne()) {
    return;
  }
  const float k = CharacterScale(role, aspect, currentAnimName);
  self.scale = {k * scalXMultiplier, k};
}

void AutoModeSpineCharacterController::PrepareForLetters(const std::string& animName) {
  PrepareAs(StageRole::Letters, {animName});
}

void AutoModeSpineCharacterController::PrepareForDance() {
  // The shuffle in SetUpCurrentCharacter has yet to settle which animation comes first, so all of
  // them are prepared.
  PrepareAs(PhaseTwo() ? StageRole::WalkInPhaseTwo : StageRole::WalkInPhaseOne, lstAnimations);
}

// Its size is set again as it comes on, so it may be given now.
void AutoModeSpineCharacterController::PrepareAs(StageRole role, const std::vector<std::string>& animations) {
  Object& self = Self();
  const Ref<Skeleton> skeleton = self.GetInChildren<Skeleton>();
  // A character that is already active is left alone, since a new scale would show at once and
  // undo any mirroring.
  if (self.IsActiveSelf() || !skeleton || animations.empty()) return;
  const float k = CharacterScale(role, ResolutionDetector::CanvasAspect(),
                                 role == StageRole::Letters ? animations.front() : std::string());
  self.scale = {k, k};
  for (const std::string& animation : animations) skeleton->Prepare(animation);
}

void AutoModeSpineCharacterController::PauseAnimation() { SetPlaying(false); }

void AutoModeSpineCharacterController::ResumeAnimation() { SetPlaying(true); }

// Stops or resumes together all that has to stay in step: the skeleton, both slides, the gun, the
// bubble flights and their pops. The flights have fixed times that match the dance, so if the
// skeleton alone were paused, the pops would fall off the beat.
void AutoModeSpineCharacterController::SetPlaying(bool playing) {
  if (SpineChar) SpineChar->timeScale = playing ? 1 : 0;
  for (const Tween* movement : {&moveTweenChar, &moveTweenBG}) playing ? movement->Play() : movement->Pause();
  if (BB_Blow) SetParticlesPlaying(BB_Blow->Find(kGunName), playing);
  for (const Tween& flight : lstAllBubbleTweener) playing ? flight.Play() : flight.Pause();
  const std::string popName = VideoModeBubblePopInfo::PopEffectName();
  for (const Ref<Object>& bubble : lstBubblePopAllBubbles) {
    if (bubble) SetParticlesPlaying(bubble->Find(popName), playing);
  }
}

}  // namespace tovin
