/*
 * Runs a party guest's visit from entrance to goodbye. OnTapped plays one recorded line per tap
 * together with the guest's own Answer; when the lines are used up it calls Leave, which starts
 * SayGoodbye a single time. The waving guest queues its animations ahead, while the dancing one
 * picks the next as each ends.
 */
#include "rewards/balloons/party_guests.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kSlideInSeconds = 0.4f;
constexpr float kSlideOutSeconds = 0.5f;
constexpr float kBelowY = -500;
constexpr float kDanceX = -125;
constexpr float kOutsideX = 150;
constexpr float kGoodbyeStepSeconds = 0.33f;
constexpr int kPlainDances = 2;

}  // namespace

void PartyGuest::Describe(Schema& schema) {
  Character::Describe(schema);
  schema.Field("lines", &PartyGuest::lines_)
      .Field("bye", &PartyGuest::bye)
      .Field("characterOut", &PartyGuest::characterOut);
}

void PartyGuest::OnTapped() {
  if (hasLeft_) return;
  if (taps_ < lines_.size()) {
    Sound(lines_[taps_]);
    // Line and answer share one index, so a WavingGuest needs an entry in waves_ for each line.
    Answer(taps_++);
  } else {
    Leave();
  }
}

bool PartyGuest::Leave() {
  // Sets the flag while reading it, so a second call cannot start another goodbye.
  if (std::exchange(hasLeft_, true)) return false;
  Start(SayGoodbye());
  return true;
}

// One of the party's two kinds of guest, which share their taps and goodbye through PartyGuest.
TOVIN_COMPONENT(WavingGuest);

void WavingGuest::Describe(Schema& schema) {
  PartyGuest::Describe(schema);
  schema.Field("wave", &WavingGuest::wave_)
      .Field("idle", &WavingGuest::idle_)
      .Field("waves", &WavingGuest::waves_)
      .Field("shownY", &WavingGuest::shownY_)
      .Field("moveCurve", &WavingGuest::moveCurve);
}

void WavingGuest::SlideIn() { tween::MoveY(this, shownY_, kSlideInSeconds).Ease(moveCurve); }

void WavingGuest::Wave(int times) {
  // Queued behind a whole round of idling, the wave would come too late to be an answer.
  if (skeleton->IsLooping()) skeleton->Clear();
  skeleton->Queue(wave_ + "_Pose");
  for (int wave = 0; wave < times; ++wave) skeleton->Queue(wave_ + "_Loop");
  skeleton->Queue(wave_ + "_Reve");
  skeleton->Queue(idle_, Skeleton::kLoop);
}

Routine WavingGuest::SayGoodbye() {
  // Drops whatever is still queued, so that the goodbye wave starts along with its sound.
  skeleton->Clear();
  Wave(1);
  Sound(bye);
  co_await Seconds(1);
  Sound(characterOut);
  tween::MoveY(this, kBelowY, kSlideOutSeconds);
}

// One of the party's two kinds of guest, which share their taps and goodbye through PartyGuest.
TOVIN_COMPONENT(DancingGuest);

void DancingGuest::GoodJobDance() {
  tween::MoveX(this, kDanceX, 0.55f);
  PlayOnce("Dance_P");
}

void DancingGuest::OnAnimationEnd(const std::string& finished) {
  if (finished != "Dance_P" && finished != "Dance" && finished != "Dance_EB") return;
  // Compared before it goes up: the first two ends bring a plain dance, the third brings Dance_EB
  // and a new count. Goodbye steps fail the check above, so no dance follows them.
  if (rabbitdance++ < kPlainDances) return PlayOnce("Dance");
  rabbitdance = 0;
  PlayOnce("Dance_EB");
}

Routine DancingGuest::SayGoodbye() {
  static constexpr std::string_view kWave = "Px_Idle_Hi_Loop";
  static constexpr std::string_view kSteps[] = {"Dance_R", "Px_Idle_Hi_Pose", kWave, "Px_Idle_Hi_Reve",
                                                "Idle"};
  co_await Seconds(0.1f);
  for (const std::string_view step : kSteps) {
    PlayOnce(step);
    // Spoken with the wave, the third step, at about 0.1 + 2 * 0.33 = 0.76 s.
    if (step == kWave) Sound(bye);
    co_await Seconds(kGoodbyeStepSeconds);
  }
  PlayOnce("Jump");
  co_await Seconds(0.3f);
  Sound(characterOut);
  tween::MoveX(this, kOutsideX, kSlideOutSeconds);
}

}  // namespace tovin
