/*
 * Lifts one balloon or flyer up the screen and reports presses and escapes through events, without
 * judging them. CarryLetter or CarryWord dresses it first; the answer to a press comes back
 * through PopAndFlyTo, Refuse, DropPicture or DistroyMe, each of which stops the running removal
 * timer. Rise, sway and flight move the outer object, while shakes and shrinking work on Body, so
 * one set can be killed without the other.
 */
#include "games/finding/balloon_pop/rising_balloon.h"

#include "app/keyboard/keyboard_mode.h"
#include "characters/effects/balloon_burst.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/selectable.h"

namespace tovin {
namespace {

constexpr float kTopY = 1200;
constexpr float kRiseSeconds = 10;
constexpr float kSwayDegrees = -5;
constexpr float kLifeSeconds = 14;
constexpr float kLowestPress = 35;  // Pixels. Below it rests the hand that holds the tablet.

constexpr Colour moveNumbercolor = Colour::Bytes(4, 101, 133, 255);
constexpr Vec2 kPoppedRim{9, 9};
constexpr float kConfettiSeconds = 1;
constexpr float kFlightDelay = 1;
constexpr float kFlightSeconds = 1.5f;
constexpr float kArrivalScale = 0.8f;
constexpr float kBurstSeconds = 1.5f;

}  // namespace

TOVIN_COMPONENT(RisingBalloon);

void RisingBalloon::Describe(Schema& schema) {
  schema.Choice("kind", &RisingBalloon::kind_, {"Letter", "UFO", "Parachute"})
      .Field("rightSound", &RisingBalloon::rightSound_)
      .Field("pressSound", &RisingBalloon::pressSound_)
      .Field("popSound", &RisingBalloon::popSound_);
}

void RisingBalloon::CarryLetter(const std::string& letter, const BalloonSkins& skins) {
  skins_ = skins;
  Self().name = BalloonLetter = letter;
  const BalloonColour& colour = skins.RandomColour();
  Picture().Get<BalloonSkin>()->Paint(colour);

  const Ref<Text> text = Body().Get<Text>("NumberText");
  text->text = letter;
  // Read after Paint, so that the picture now showing decides the letter's colour.
  text->colour = skins.calculateTextColor(Picture().Get<Image>()->sprite.Name());
  text->Self().Get<Outline>()->colour = skins.IsBubble() ? palette::kWhite : colour.rim;
}

void RisingBalloon::CarryWord(const LessonWord& word, const BalloonSkins& skins) {
  // Kept for a UFO, which bursts in DistroyMe and needs the skin's type for it.
  skins_ = skins;
  word_ = word;
  Self().name = word.picture.Name();
  Picture().Get<Image>("NumberImage")->sprite = word.picture;
}

void RisingBalloon::StartAnimation() {
  // Only the rise is kept in a handle, so PauseRise can stop it while the sway goes on.
  rise_ = tween::MoveLocalY(this, kTopY, kRiseSeconds).Ease(Ease::Linear);
  tween::Rotate(this, kSwayDegrees, Random::Range(0.5f, 1.f)).Ease(Ease::Linear).Yoyo();
}

// The new rise takes the full kRiseSeconds for whatever distance is left: from y 700 it covers 500
// in 10 seconds. The timer is started anew because Refuse and DropPicture stop it.
void RisingBalloon::ResumeRise() {
  rise_.Kill();
  rise_ = tween::MoveLocalY(this, kTopY, kRiseSeconds);
  StartRemovalTimer();
}

// Stopping first leaves a single countdown, which runs from the latest call.
void RisingBalloon::StartRemovalTimer() {
  Stop(&RisingBalloon::Destroyobject);
  Start(&RisingBalloon::Destroyobject, kLifeSeconds);
}

Routine RisingBalloon::Destroyobject(float Delay) {
  co_await Seconds(Delay);
  Self().Destroy();
}

void RisingBalloon::OnPointerDown(const PointerEvent& event) {
  if (_isDown && event.position.y > kLowestPress) pressed(*this);
}

void RisingBalloon::OnSubmit() {
  if (_isDown) pressed(*this);
}

void RisingBalloon::OnFrame() {
  // isVisible starts false, so a balloon made outside the view has not escaped yet: it must be
  // seen in one frame and gone in the next. One that was already popped sends nothing.
  const bool wasVisible = std::exchange(isVisible, Self().WorldBounds().Overlaps(MainCamera().WorldRect()));
  if (wasVisible && !isVisible && _isDown) escaped(*this);
}

void RisingBalloon::StopTakingPresses() {
  _isDown = false;
  SetTakesPresses(Self(), false);
  if (const Ref<Selectable> keys = Self().Get<Selectable>()) {
    keys->interactable = false;
    if (keys->IsSelected()) KeyboardMode::ResetHighlightImageProperties();
  }
  Stop(&RisingBalloon::Destroyobject);
  // Ends the rise and the sway together, so a caller must start its own tweens on this object
  // afterwards.
  tween::Kill(this);
}

void RisingBalloon::Burst() {
  BalloonBurst::Instance->spawnBalloonParticle(Picture(), skins_.Type(), Self());
}

Tween RisingBalloon::PopAndFlyTo(Object& corner) {
  StopTakingPresses();
  PlaySound(rightSound_);
  Self().rotation = 0;
  // Under the corner, local {0, 0} is the place to fly to.
  Self().SetParent(corner);
  tween::PunchScale(Body(), -0.3f, 0.2f);

  Instantiate("Particles/balloon_select_effect", Self());
  Burst();
  if (!skins_.IsBubble())
    Instantiate("Particles/balloon blast confitte", Self())->DestroyAfter(kConfettiSeconds);
  Body().MoveToFront();
  Picture().SetActive(false);

  Object& letter = Body().At("NumberText");
  letter.Get<Text>()->colour = moveNumbercolor;
  letter.Get<Outline>()->colour = palette::kWhite;
  letter.Get<Outline>()->distance = kPoppedRim;
  letter.Get<Animator>()->SetTrigger("Freed");

  // Has the same delay and length as the flight, so the letter reaches its final size as it lands,
  // 1 + 1.5 = 2.5 seconds after the call.
  tween::Scale(Body(), kArrivalScale, kFlightSeconds).Delay(kFlightDelay);
  return tween::MoveLocal(this, {0, 0}, kFlightSeconds).Delay(kFlightDelay).Ease(Ease::Linear);
}

// The removal timer stops even when this returns false; ResumeRise or StartRemovalTimer has to set
// it going again.
bool RisingBalloon::Refuse() {
  Stop(&RisingBalloon::Destroyobject);
  if (shake_.IsAlive()) return false;
  shake_ = tween::ShakeRotation(Body(), 30, 0.6f, 10, 90, false);
  PlaySound(pressSound_);
  return true;
}

void RisingBalloon::DropPicture() {
  Stop(&RisingBalloon::Destroyobject);
  const char* trick = Random::Value() < 0.5f ? "Right" : "Top";
  Body().Get<Animator>("Craft")->SetTrigger(kind_ == Kind::UFO ? trick : "Drop");
  PlaySound(pressSound_);
  Picture().SetActive(false);
}

void RisingBalloon::DistroyMe() {
  // A second call must not burst again or restart the wait before removal.
  if (std::exchange(isOnceBlast, true)) return;
  StopTakingPresses();
  if (kind_ == Kind::Parachute) {
    tween::Scale(Body(), 0, 0.3f).Ease(Ease::InBack);
  } else {
    Burst();
    Body().SetActive(false);
  }
  if (isVisible) PlaySound(popSound_);
  // Must come after StopTakingPresses, which stops this same routine.
  Start(&RisingBalloon::Destroyobject, kBurstSeconds);
}

}  // namespace tovin
