/*
 * Runs a balloon ride as timed routines started on the host. A tap, the idle check or a pick-up
 * leads to Pop, which hides a balloon's face and hands its rope to CheckRope; once the hidden
 * faces add up to the full count, that tells the rider and puts the set away. GrowBack later shows
 * the recorded faces and ropes again and lets the stand take riders. BeginRide has to come first,
 * as it sets the flags that the other paths test, and hiddenFaces_ and emptiedRopes_ must last
 * until GrowBack has read them.
 */
#include "garden/effects/balloon_cycle.h"

#include <algorithm>
#include <string>

#include "app/common/helpers.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "garden/effects/effect_neighbours.h"
#include "garden/effects/spawn_particle_control.h"

namespace tovin {
namespace {

constexpr const char* kFace = "RelaseImage";  // Spelt as in the published pack's balloons.

constexpr float kFirstPopDelay = 1.2f;
constexpr float kTappableDelay = 1.5f;
constexpr float kIdlePopSeconds = 10;
constexpr float kAutoPopGap = 0.1f;
// The rope's image goes at once; this is how long the rope object, and with it the pop particles
// under its balloons, stays active after that.
constexpr float kRopeFadeSeconds = 1;
constexpr float kPopParticlesLinger = 3;
constexpr float kRegrowWait = 7;
constexpr int kNewPopParticles = 3;
constexpr float kNewPopScale = 0.4f;
constexpr float kReusedPopScale = 0.3f;
constexpr Vec2 kBalloonsAppearAt{0, 32};
constexpr float kRegrowDelay = 0.2f;
constexpr float kRegrowSeconds = 0.5f;

float Now() { return static_cast<float>(Clock::Now()); }

// A balloon that is down must not take a tap meant for one behind it.
void TakeTaps(Object& balloon, bool takes) {
  if (const Ref<Image> image = balloon.Get<Image>()) image->takesPresses = takes;
  if (const Ref<Button> button = balloon.Get<Button>()) button->SetEnabled(takes);
}

void SetStandTakesRiders(const Ref<Object>& stand, bool takes) {
  if (!stand) return;
  if (const Ref<Collider> collider = stand->Get<Collider>()) collider->SetEnabled(takes);
}

bool IsCharacter(const Ref<Object>& object) {
  return object && (object->name == "Tovin" || object->name == "Pella");
}

}  // namespace

// A missing balloon, or one without the face, counts as popped, so Pop leaves it alone and it
// never enters the count that ends the ride.
bool BalloonCycle::IsPopped(const Ref<Object>& balloon) const {
  const Ref<Object> face = balloon ? balloon->Find(kFace) : nullptr;
  return !face || !face->IsActiveSelf();
}

void BalloonCycle::StampPop() { lastPopTime_ = Now(); }

void BalloonCycle::BeginRide() {
  SetStandTakesRiders(parts_.stand, false);
  growBackDue_ = true;
  poppingTheRest_ = false;
  ended_ = false;
  // A cycle cut short by a pick-up may have left balloons behind.
  up_ = parts_.balloons;
  // A new ride outdates the calls that the one before it left pending.
  const int ride = ++ride_;
  // Ride 1's calls hold the number 1. If ride 2 begins 1 s later, ride_ is 2 by the time they fall
  // due at 1.2 s and 1.5 s, and they do nothing.
  host_.CallAfter(kFirstPopDelay, [this, ride] {
    if (ride == ride_) PopFirst();
  });
  host_.CallAfter(kTappableDelay, [this, ride] {
    if (ride == ride_) MakeTappable();
  });
  std::erase(up_, parts_.firstPop);
}

void BalloonCycle::PopFirst() { host_.Start(Pop(parts_.firstPop)); }

// Stamps the time although nothing pops here, so that the 10 s of idleness count from the moment
// the child can tap.
void BalloonCycle::MakeTappable() {
  StampPop();
  Log("========SetBalloonsAndRaycasting");
  for (const Ref<Object>& balloon : parts_.balloons) {
    if (balloon) TakeTaps(*balloon, true);
  }
}

void BalloonCycle::OnTapped(Ref<Object> balloon) {
  Log("==========OnBalloonButtonClicked");
  StampPop();
  host_.Start(Pop(balloon));
  std::erase(up_, balloon);
}

// The balloon is taken by value because the routine outlives the call that starts it. Two taps in
// one frame start two of these: the first to resume hides the face, the second finds it hidden and
// leaves.
Routine BalloonCycle::Pop(Ref<Object> balloon) {
  co_await NextFrame();
  // Popped already, by a tap on a balloon that was armed again, say: counting it twice would end the ride
  // early or never.
  if (!balloon || IsPopped(balloon)) co_return;
  garden_effects::PlayClipFromList("Balloonpop", garden_effects::BalloonPopVoice());
  ShowPopParticle(balloon);
  TakeTaps(*balloon, false);
  if (const Ref<Object> face = balloon->Find(kFace)) {
    face->SetActive(false);
    hiddenFaces_.push_back(face);
  }
  host_.Start(CheckRope(balloon->Parent()));
}

// pops_ starts at 1, so the first three pops make balloon_Pop1 to balloon_Pop3 and the fourth is
// the first to move an old particle. The count rises even when a template is missing, so that name
// is not tried again in the same cycle.
void BalloonCycle::ShowPopParticle(const Ref<Object>& balloon) {
  if (pops_ <= kNewPopParticles) {
    const std::string name = "balloon_Pop" + std::to_string(pops_);
    ++pops_;
    const Template pop(name);
    if (!pop) return;
    lastPopParticle_ = pop.InstantiateAs(name, balloon);
    const Ref<Object> particle = lastPopParticle_;
    if (!particle) return;
    particle->scale = {kNewPopScale, kNewPopScale};
    particle->anchoredPosition = {};
    popParticles_.push_back(particle);
    Log("_BalloonParticleDummy|{}::{}", popParticles_.size(), name);
    return;
  }
  ++pops_;
  std::erase_if(popParticles_, [](const Ref<Object>& particle) { return !particle; });
  if (popParticles_.empty()) return;
  Helpers::Shuffle(popParticles_);
  const Ref<Object> particle = lastPopParticle_ = popParticles_.front();
  Log("else block For Spawning|{}", particle->name);
  particle->SetParent(balloon, Keep::Local);
  particle->SetActive(false);
  particle->scale = {kReusedPopScale, kReusedPopScale};
  particle->anchoredPosition = {};
  particle->SetActive(true);
}

Routine BalloonCycle::CheckRope(Ref<Object> rope) {
  if (!rope) co_return;
  Log("==========CheckParent{}", rope->name);
  const bool anyUp = std::ranges::any_of(rope->Children(), [](const Ref<Object>& balloon) {
    const Ref<Object> face = balloon->Find(kFace);
    return face && face->IsActiveSelf();
  });
  if (anyUp) co_return;
  emptiedRopes_.push_back(rope);
  if (const Ref<Image> image = rope->Get<Image>()) image->SetEnabled(false);
  co_await Seconds(kRopeFadeSeconds);
  rope->SetActive(false);
  ++RopeCount;
  // Every balloon, the one that pops by itself too.
  if (hiddenFaces_.size() != parts_.balloons.size() + 1 || ended_) co_return;
  // Set before the next wait, so that the rider is told once. If the last two ropes empty 0.4 s
  // apart, both routines resume after the final pop and both see the full count; the second must
  // find the ride ended.
  ended_ = true;
  TellTheRider();
  co_await Seconds(parts_.hideDelay);
  if (parts_.set) parts_.set->SetActive(false);
  up_.clear();
}

void BalloonCycle::TellTheRider() const {
  if (!parts_.stand) return;
  for (const Ref<Object>& child : parts_.stand->Children()) {
    if (IsCharacter(child)) return garden_effects::EndBalloonRide(child->name);
  }
}

void BalloonCycle::PopIfLeftAlone() {
  Log(" Invoke =============== PopAllTheBalloons");
  if (Now() - lastPopTime_ < kIdlePopSeconds || up_.empty() || poppingTheRest_) return;
  StartPoppingTheRest();
}

void BalloonCycle::PopTheRest() {
  if (!poppingTheRest_) StartPoppingTheRest();
}

// Shuts off taps on all that remain before the first of them pops. An empty list is fine:
// PopOneAfterAnother then goes straight to GrowBack.
void BalloonCycle::StartPoppingTheRest() {
  poppingTheRest_ = true;
  for (const Ref<Object>& balloon : up_) {
    if (balloon) TakeTaps(*balloon, false);
    StampPop();
  }
  host_.Start(PopOneAfterAnother());
}

Routine BalloonCycle::PopOneAfterAnother() {
  Log("===========AutopopUpballoonWithDelay========");
  // A copy: a pop may end the cycle, which empties the list.
  const std::vector<Ref<Object>> remaining = up_;
  for (const Ref<Object>& balloon : remaining) {
    co_await Seconds(kAutoPopGap);
    StampPop();
    host_.Start(Pop(balloon));
  }
  host_.Start(GrowBack());
}

Routine BalloonCycle::GrowBack() {
  if (!growBackDue_) co_return;
  pops_ = 1;
  // Cleared before the first wait, so a second request during the 10 s that follow returns at
  // once.
  growBackDue_ = false;
  co_await Seconds(kPopParticlesLinger);
  for (const Ref<Object>& particle : popParticles_) Destroy(particle);
  popParticles_.clear();
  co_await Seconds(kRegrowWait);
  Log("Ropes:{}::{}", emptiedRopes_.size(), hiddenFaces_.size());
  for (const Ref<Object>& face : hiddenFaces_) {
    if (face) face->SetActive(true);
  }
  for (const Ref<Object>& rope : emptiedRopes_) {
    if (!rope) continue;
    if (const Ref<Image> image = rope->Get<Image>()) image->SetEnabled(true);
    rope->SetActive(true);
  }
  if (parts_.stand)
    host_.Start(host_.SpawnParticlesFromPool(parts_.stand, "Balloons_Appear", kBalloonsAppearAt, 0));
  garden_effects::PlayClip("Balloon_Appear_1", CharacterName::Tovin);
  if (parts_.set) {
    // The set starts from nothing and, after 0.2 s of delay and 0.5 s of growth, is whole 0.7 s
    // from here.
    parts_.set->scale = {0, 0};
    parts_.set->SetActive(true);
    tween::Scale(parts_.set, 1, kRegrowSeconds).Delay(kRegrowDelay).Ease(Ease::Linear);
  }
  // The end of the next ride is judged by the size of this list, so a face left in it would end
  // that ride a balloon early.
  hiddenFaces_.clear();
  emptiedRopes_.clear();
  RopeCount = 0;
  SetStandTakesRiders(parts_.stand, true);
}

}  // namespace tovin
