/*
 * Both kinds of contact lead to Hit, which ends the hand help if it is on, scores, takes the
 * object apart, starts its effects and destroys the ball. The helpers share collidedObject, so
 * they may run only after Hit has set it. Right letters go to CannonMode, which also runs the
 * sounds and animations. A group's pops are spread over time, so they run on the group, as this
 * component goes with the ball.
 */
#include "games/arcade/cannon/detect_collision.h"

#include "engine/core/random.h"
#include "engine/effects/particles.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/arcade/cannon/cannon_mode.h"
#include "games/arcade/cannon/cannon_sky.h"

namespace tovin {
namespace {

constexpr int kGroupMembers = 3;
constexpr float kBalloonPopGap = 0.5f;
constexpr float kBubblePopGap = 1;

bool IsBalloonGroup(const Object& object) { return object.name == "BalloonGroup"; }
bool IsGroup(const Object& object) { return IsBalloonGroup(object) || object.name == "BubbleGroup"; }

}  // namespace

TOVIN_COMPONENT(DetectCollision);
// The end of a hit on a group, which the ball hands over because the group outlasts it.
TOVIN_COMPONENT(GroupPops);

void DetectCollision::Hit(const Contact& contact) {
  collidedObject = contact.other ? Ref<Object>(&contact.other->Self()) : nullptr;
  if (!collidedObject) {
    LogWarning("Hitted Body is not detected");
    return;
  }
  // Touching the cannon neither scores nor uses up the ball.
  if (collidedObject->name == "Cannon") return;
  CannonMode& cannon = *CannonMode::Instance;
  CannonSky& sky = *CannonSky::Instance;
  const Ref<CannonSkyObject> info = collidedObject->Get<CannonSkyObject>();

  // Any hit ends the help, whatever its letter. The spawning must be started anew because showing
  // the hand cancelled it.
  if (sky.isStartHelpWait) {
    sky.StartObjectSpawn();
    // Spawn numbers start at 1, so the 0 for an object without a record sends everything on its
    // way.
    sky.ResumeObjectPathMotion(info ? info->animationId : 0);
    // Set by the hit and not by the showing of the hand, so a child who leaves before hitting
    // anything is still due the help.
    CannonMode::kHelpShown.Set(1);
    sky.isStartHelpWait = false;
  }
  cannon.ResetMotivationIdleCheckOnBombRelease();

  // All members carry the target, so a group scores without a look at its letters: three object
  // hits, but one towards motivation. A group and then a right single make 4 and 2.
  if (IsGroup(*collidedObject)) {
    cannon.correctObjectHitCount += kGroupMembers;
    ++cannon.correctLetterHitCountForMotivation;
  } else if (const Ref<Text> letter = collidedObject->Get<Text>("Letter");
             letter && letter->text == cannon.currentSelectedLetter) {
    ++cannon.correctObjectHitCount;
    ++cannon.correctLetterHitCountForMotivation;
  }

  // From here on the object should take no second hit while it is being taken apart.
  DisableColliderOfCollidedObject();
  sky.RemoveSpecialObjects(collidedObject->name);
  // Must come before ShowParticleEffect: it hides every child of a single object but the letter,
  // and the effect that is then switched on is one of those children.
  DisableNonLetterObjects();
  cannon.Start(cannon.PlaySFX(collidedObject->name));
  ShowParticleEffect();
  // Has to be last, since it destroys the ball that this component sits on.
  DestroyProjectileOnHit();
}

void DetectCollision::DisableColliderOfCollidedObject() {
  if (const Ref<Collider> collider = collidedObject->Get<Collider>()) {
    collider->SetEnabled(false);
  } else {
    Log("No Collider Attached with => {}", collidedObject->Path());
  }
}

void DetectCollision::DisableNonLetterObjects() {
  Object& hit = *collidedObject;
  if (IsGroup(hit)) {
    const std::string member = IsBalloonGroup(hit) ? "Balloon_" : "Bubble_";
    int count = 0;
    for (const Ref<Object>& child : hit.Children()) {
      // The count runs over all children, so a member is recognised only in its own place:
      // "Balloon_2" must be the second child. Pops that follow the members fail the test and stay
      // as they are.
      if (child->name != member + std::to_string(++count)) continue;
      const Ref<Object> letter = child->Find("Letter");
      if (letter) letter->Add<CannonSkyObject>();
      // The third place marks the last letter of the group. The letter is handed over before its
      // member is hidden, because it is a child of that member.
      MoveLetterToCannon(letter, count >= kGroupMembers, true);
      child->SetActive(false);
    }
    return;
  }
  Ref<Object> lastLetter;
  for (const Ref<Object>& child : hit.Children()) {
    if (child->name == "Letter") {
      child->Add<CannonSkyObject>();
      lastLetter = child;
    } else {
      child->SetActive(false);
    }
  }
  // A single letter is its own last one. If the object has none, lastLetter is null and the call
  // does nothing.
  MoveLetterToCannon(lastLetter, true, false);
}

// Judges by the text shown, so a random letter that equals the target is stored as well.
void DetectCollision::MoveLetterToCannon(Ref<Object> letterObject, bool isLastGroupObject,
                                         bool isGroupItems) {
  if (!letterObject) return;
  const Ref<Text> text = letterObject->Get<Text>();
  if (text && text->text == CannonMode::Instance->currentSelectedLetter) {
    CannonMode::Instance->StoreLetter(letterObject, isLastGroupObject, isGroupItems);
  } else {
    letterObject->SetActive(false);
  }
}

// Chooses by exact name; a kind not listed gets no effect. The sounds here come on top of the one
// that Hit plays under the object's own name.
void DetectCollision::ShowParticleEffect() {
  CannonMode& cannon = *CannonMode::Instance;
  Object& hit = *collidedObject;
  const std::string& kind = hit.name;
  if (kind == "BombCloud" || kind == "RocketCloud") {
    cannon.AnimateBombRocket(hit);
    cannon.Start(cannon.Wow());
    cannon.Start(cannon.PlaySFX("LionWow"));
  } else if (kind == "Cloud") {
    ActivateParticleEffect("Cloud_burst");
  } else if (kind == "Bubble") {
    ActivateParticleEffect("bubble_Pop");
  } else if (kind == "BubbleWithImage") {
    ActivateParticleEffect("bubble_Pop");
    cannon.AnimateBubbleObject(hit);
  } else if (kind == "Balloon") {
    // The upper end is excluded, so this picks balloon_Pop1, 2 or 3.
    ActivateParticleEffect("balloon_Pop" + std::to_string(Random::Range(1, kGroupMembers + 1)));
  } else if (kind == "AirShip") {
    cannon.Start(cannon.Smiling());
    cannon.Start(cannon.PlaySFX("LionHappy"));
    ActivateParticleEffect("Air_ship");
  } else if (kind == "AirBallon") {
    cannon.Start(cannon.Clapping());
    cannon.Start(cannon.PlaySFX("LionClapping"));
    ActivateParticleEffect("Air_Balloon");
  } else if (IsGroup(hit)) {
    cannon.Start(cannon.BonusDanceSteps());
    hit.GetOrAdd<GroupPops>().Begin(IsBalloonGroup(hit) ? kBalloonPopGap : kBubblePopGap);
  }
}

// An object without such a child simply shows no effect.
void DetectCollision::ActivateParticleEffect(std::string_view particleObjectName) {
  if (const Ref<Object> effect = collidedObject->Find(particleObjectName)) effect->SetActive(true);
}

void DetectCollision::DestroyProjectileOnHit() {
  Self().SetActive(false);
  // Started on CannonMode, because a routine on the ball would go with it.
  CannonMode::Instance->Start(CannonMode::Instance->PlaySFX("ballHit"));
  Destroy(Self().Parent());
}

// The first pop comes at once and no wait follows the last: balloons pop at 0, 0.5 and 1 second,
// bubbles at 0, 1 and 2.
Routine GroupPops::PlayGroupParticles(float gap) {
  for (int i = 1; i <= kGroupMembers; ++i) {
    Log("PlayGroupParticles");
    ActivateGroupParticles(i);
    if (i < kGroupMembers) co_await Seconds(gap);
  }
  Log("Cancel repeating");
}

// The member's pop moves to where the member was, which then goes.
void GroupPops::ActivateGroupParticles(int i) {
  Object& group = Self();
  const bool balloons = IsBalloonGroup(group);
  const std::string pop = (balloons ? "balloon_Pop" : "bubble_Pop") + std::to_string(i);
  // A bubble's effect lies one level deeper: "bubble_Pop2" is the object that is moved,
  // "bubble_Pop2/Bubbles" the one switched on.
  const std::string path = balloons ? pop : pop + "/Bubbles";
  const std::string member = (balloons ? "Balloon_" : "Bubble_") + std::to_string(i);
  Log("ActiveGroup: {} | {} | {} | {}", group.name, balloons ? "Balloon" : "Bubble", path, i);
  const Ref<Object> popObject = group.Find(pop);
  const Ref<Object> memberObject = group.Find(member);
  if (popObject && memberObject) popObject->anchoredPosition = memberObject->anchoredPosition;
  if (memberObject) memberObject->SetActive(false);
  if (const Ref<Object> effect = group.Find(path)) effect->SetActive(true);
}

}  // namespace tovin
