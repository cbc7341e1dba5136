/*
 * Puts an animal under the finger and a treat at the end of the stroke. TracingSpineAnimation
 * picks the pair for the current letter and has to run before BeginStroke, which shows it. The
 * pair changes as CountLetter moves the count on.
 */
#include "tracing/classic/board/riders.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

constexpr const char* kIdle = "Idle";
constexpr const char* kAnimals[] = {"Bee", "Dog", "ButterFly", "Rabbit"};
constexpr int kLettersEach = 2;
constexpr float kAppearSeconds = 0.25f;

void Appear(Object& object, Vec2 point, float scale) {
  // A shrink begun by ShrinkAway may still be running and would fight with the growth from half
  // size.
  tween::Kill(object);
  object.anchoredPosition = point;
  object.SetActive(true);
  tween::Scale(object, scale, kAppearSeconds).From(scale / 2).Ease(Ease::OutBack);
}

}  // namespace

// The bee is the first of the riders, and they keep her feelings while the others ride.
TOVIN_COMPONENT(RiderBee);
// The riders, with the bee who leads them.
TOVIN_COMPONENT(Riders);

void RiderBee::OnCreate() {
  Character::OnCreate();
  RegisterAs(instance);
}

void RiderBee::React(std::string_view animation) { skeleton->ClearAndPlay(animation); }

void RiderBee::idle() {
  if (skeleton->Current() != kIdle) skeleton->ClearAndPlay(kIdle, Skeleton::kLoop);
}

void Riders::CountLetter() {
  // Wraps at 8, two letters for each of four animals, so the index below stays within 0 to 3. A
  // count of 3 gives the Dog.
  LetterCompletedCount = (LetterCompletedCount + 1) % (kLettersEach * std::ssize(kAnimals));
}

void Riders::TracingSpineAnimation() {
  const std::string animal = kAnimals[LetterCompletedCount / kLettersEach];
  EndPointObj = Fetch(animal + "End");
  CurrentPointObj = Fetch(animal + "Clone");
  if (RiderBee::instance) RiderBee::instance->idle();
  // Comes after both fetches, so that newly made objects are hidden too.
  Hide();
}

Ref<Object> Riders::Fetch(const std::string& name) {
  const Ref<Object> kept = Self().Find(name);
  return kept ? kept : Template("UIPrefab/CharacterSpine/" + name).InstantiateAs(name, Self());
}

void Riders::BeginStroke(const LetterStroke& stroke, float scale) {
  Appear(*CurrentPointObj, stroke.tap.value_or(stroke.start), scale);
  // A tap has nowhere to ride to, so no treat appears.
  if (!stroke.tap) Appear(*EndPointObj, stroke.end, scale);
}

void Riders::ShrinkAway(float seconds) { tween::Scale(CurrentPointObj, 0, seconds); }

void Riders::Hide() {
  for (const Ref<Object>& child : Self().Children()) child->SetActive(false);
}

}  // namespace tovin
