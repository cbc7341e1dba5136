/*
 * Plays the lion's part beside the traced letter: he comes in, opens the letter, cheers, joins in
 * the ride and idles in between. PrepareLetter must come before OpenLetter, as it sets the theme,
 * the clips and the flag for the first step. Animations follow one another through OnAnimationEnd,
 * which decides by the name of the finished one whether to go back to idling. Delayed words wait
 * on the speech component and the ride's clip on the lion himself, so Settle has to cancel both.
 */
#include "tracing/vehicle/lion/vehicle_lion.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/display/resolution_detector.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "games/common/voices.h"
#include "localisation/ui_language.h"
#include "tracing/vehicle/lion/letter_speech.h"

namespace tovin {
namespace {

constexpr std::string_view kEntry = "Entry_Up";
constexpr std::string_view kExit = "Exit_Down";
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kIdleBlink = "Idle_EB";
constexpr std::string_view kLookAtLetter = "Tv_N_Look_Latters";
constexpr std::string_view kLooks[] = {kLookAtLetter, "Tv_N_Look_Think", "Idle_New"};
constexpr std::string_view kPointings[] = {"Pointing_1", "Pointing_2"};
constexpr std::string_view kTraceTheLetter = "Game/Letter_Trace/Lets trace the letter";

constexpr int kIdlesBetweenLooks = 11;
constexpr float kUpY = -175;
constexpr float kDownY = -550;
constexpr float kSpeechDelay = 1;
constexpr float kRideClipDelay = 2;

float TovinScale() {
  switch (ResolutionDetector::ScreenClass()) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return 0.5f;
    case ScreenType::Tall: return 0.6f;
    case ScreenType::Normal:
    case ScreenType::NormalTall: return 0.75f;
    default: return 1;
  }
}

const VehicleLion::Line* Named(const std::vector<VehicleLion::Line>& lines, std::string_view name) {
  // The pointer leads into the list itself, so it holds only while that list is not altered.
  const auto found =
      std::find_if(lines.begin(), lines.end(), [name](const auto& line) { return line.name == name; });
  return found == lines.end() ? nullptr : &*found;
}

}  // namespace

void VehicleLion::Line::Describe(Schema& schema) {
  schema.Field("name", &Line::name).Field("clip", &Line::clip);
}

TOVIN_COMPONENT(VehicleLion);

void VehicleLion::Describe(Schema& schema) {
  Character::Describe(schema);
  schema.Field("speech", &VehicleLion::speech_)
      .List("opening", &VehicleLion::openings_)
      .List("reaction", &VehicleLion::_winningAnimations)
      .List("ride", &VehicleLion::rides_);
}

void VehicleLion::OnCreate() {
  Character::OnCreate();
  // The scale is set before he moves, because ComeInIfOutside works out his upper position from
  // it.
  Self().scale = Vec2::All(TovinScale());
  Self().anchoredPosition.y = kDownY;
}

void VehicleLion::PrepareLetter(std::string_view loadName, TraceTheme theme) {
  speech_->GettingAudioInfo(loadName);
  theme_ = theme;
  _isFirstStepOftracing = true;
}

Routine VehicleLion::ComeInIfOutside() {
  // The exchange lets only the first call through, so a second one during the entrance does not
  // start it again.
  if (!std::exchange(_isTovinOutSide, false)) co_return;
  // He may still be on his way down, and that move would work against the one upwards.
  tween::Kill(this);
  // The height shrinks with the lion: at a scale of 0.5 he stops at -87.5. The move takes 0.7
  // seconds and the waits below 0.6, so the caller goes on just before he arrives.
  tween::MoveY(this, kUpY * Self().scale.y, 0.7f).Ease(Ease::InQuart);
  co_await Seconds(0.25f);
  PlayOnce(kEntry);
  co_await Seconds(0.35f);
}

void VehicleLion::OpenLetter() {
  // PrepareLetter sets this flag, so the opening plays once for each prepared letter, at its first
  // step.
  if (!std::exchange(_isFirstStepOftracing, false)) return;
  PlayOnce(GetStartAnimName());
  speech_->PlayletterSound();
  skeleton->Queue(kIdle);
}

std::string_view VehicleLion::GetStartAnimName() const {
  if (uiLanguage != "EN") return Random::Pick(kPointings);
  if (theme_ == TraceTheme::Road) return "Tv_N_Lets_make_a_road";
  return theme_ == TraceTheme::Train ? "Tv_N_Lets_make_a_track" : "Tv_N_Lets_trace_the_letter";
}

void VehicleLion::OnAnimationEvent(const std::string& event) {
  const Line* opening = Named(openings_, event);
  if (!opening) return;
  PlayVoice(opening->clip);
  // The letter's name follows as soon as the sentence is over. The call is placed on the speech
  // component so that Hush can cancel it.
  if (event == kTraceTheLetter) speech_->CallAfter(opening->clip.Length(), &LetterSpeech::PlayletterSound);
}

void VehicleLion::SetTovinWinningAnimation() {
  const Line reaction = Random::Pick(_winningAnimations);
  PlayOnce(reaction.name);
  PlayVoice(reaction.clip);
  // Cheer and letter are kept a second apart, and Hush drops this call as well if the letter is
  // left.
  speech_->CallAfter(kSpeechDelay, &LetterSpeech::PlayingSoundAfterStep);
}

void VehicleLion::PlayTovinSpecialAnimation() {
  const std::string_view animation = NextRideAnimation();
  // While this is set, OnAnimationEnd ignores the end of the look. Otherwise the idle would start
  // there and take the place of the queued ride animation.
  _isPlayingTovinSpecialAnimation = true;
  PlayOnce(kLookAtLetter);
  skeleton->Queue(animation);
  // A ride animation without an entry in the list simply plays without a clip. The clip is copied
  // into the call, which runs 2 seconds after the look begins.
  if (const Line* ride = Named(rides_, animation))
    CallAfter(kRideClipDelay, [clip = ride->clip] { PlayVoice(clip); });
}

std::string_view VehicleLion::NextRideAnimation() {
  switch (theme_) {
    case TraceTheme::Train: return "Tv_N_Chug_Chug_Choo_choo";
    case TraceTheme::Water: return "Tv_N_Splash_splash";
    case TraceTheme::Plane: return "Tv_N_Whoooooshhhh_2";
    // The road has two animations that take turns: counts 0, 2 and 4 give the beep, 1 and 3 the
    // vroom. Rides in other themes leave the count as it is.
    default: return carSpecilAnimCount++ % 2 == 0 ? "Tv_N_Beep_beep_2" : "Tv_N_Vroom_vroom";
  }
}

void VehicleLion::OnAnimationEnd(const std::string& finished) {
  if (finished == kIdle || finished == kIdleBlink) return ContinueIdling(finished);
  const bool wasLook = std::count(std::begin(kLooks), std::end(kLooks), finished) > 0;
  // A look leads back to idling unless a ride animation is queued behind it. The opening is not in
  // this list because OpenLetter queues its own idle, and neither is the exit, after which he
  // stays down.
  const bool backToIdle =
      wasLook ? !_isPlayingTovinSpecialAnimation
              : finished == kEntry || Named(rides_, finished) || Named(_winningAnimations, finished);
  if (!backToIdle) return;
  _isPlayingTovinSpecialAnimation = false;
  // The idle started below is counted already. From 1, the blink comes at every even count, and
  // after the idle at 11 ContinueIdling chooses a look.
  _tovinIdleCounter = 1;
  PlayOnce(kIdle);
}

void VehicleLion::ContinueIdling(std::string_view finished) {
  if (_tovinIdleCounter >= kIdlesBetweenLooks) {
    _tovinIdleCounter = 0;
    return PlayOnce(Random::Pick(kLooks));
  }
  ++_tovinIdleCounter;
  // A blink follows only a plain idle, so there are never two in a row.
  PlayOnce(finished == kIdle && _tovinIdleCounter % 2 == 0 ? kIdleBlink : kIdle);
}

void VehicleLion::Settle() {
  CancelCalls();
  // CancelCalls covers only the lion's own calls, and Hush those of the speech. Both deal with
  // what is still to come, so the vocal source is stopped as well.
  speech_->Hush();
  BgMusicController::_instance->_Vocal->Stop();
  _isPlayingTovinSpecialAnimation = false;
  _tovinIdleCounter = 0;
  PlayOnce(kIdle);
}

void VehicleLion::SettovinOnNextButtonClick() {
  // Settle ends by playing the idle, so it has to come before the exit animation.
  Settle();
  // This lets the next ComeInIfOutside bring him back up.
  _isTovinOutSide = true;
  PlayOnce(kExit);
  tween::MoveY(this, kDownY, 0.5f).Delay(0.2f).Ease(Ease::Linear);
}

}  // namespace tovin
