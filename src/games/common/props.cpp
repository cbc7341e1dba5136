/*
 * Builds and moves the shared dressing of the games: the lion, the hint hand, the win confetti,
 * the banner and the pulse of a button. Banner moves and pulses first kill the object's running
 * tweens, so a new one can interrupt an old one.
 */
#include "games/common/props.h"

#include "app/display/lion_placement.h"
#include "app/display/resolution_detector.h"
#include "characters/lion/game_lion.h"
#include "engine/animation/animator.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

constexpr const char* kConfetti = "win(Clone)";
constexpr float kBannerHiddenY = 575;

float ConfettiHeight() {
  switch (ResolutionDetector::ScreenClass()) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return 800;
    case ScreenType::Tall: return 750;
    default: return 550;
  }
}

Tween MoveBanner(Object& banner, float y, float seconds) {
  tween::Kill(banner);
  return tween::MoveY(banner, y, seconds).Ease(Ease::OutExpo);
}

}  // namespace

// The lion comes back placed but inactive, so the caller has to activate it to show it.
Ref<Object> CreateLion(Object& parent, std::string_view name) {
  const Ref<Object> lion = Template("Animation/LionNew").InstantiateAs(name, parent);
  PlaceLion(lion);
  lion->SetActive(false);
  return lion;
}

void PlaceLion(const Ref<Object>& lion) {
  if (!lion) return;
  lion->scale = {LionPlacement::Scale(), LionPlacement::Scale()};
  const Ref<GameLion> player = lion->Get<GameLion>();
  // A lion that is outside keeps its position and has only its scale refreshed.
  if (!player || !player->isTovinOutSide) lion->anchoredPosition = LionPlacement::Position();
}

Ref<Object> ShowHintHand(Object& target, Vec2 at, const std::string& trigger) {
  const Ref<Object> hand =
      Template("UIPrefab/Mode/hand_click_Parent").InstantiateAs("hand_click_Parent", target);
  hand->anchoredPosition = at;
  hand->Get<Animator>("hand_click")->SetTrigger(trigger);
  return hand;
}

void ShowWinConfetti(Object& parent) {
  // Allows one burst per parent. It is recognised by name, so kConfetti has to match the name that
  // the new object gets, both here and in RemoveWinConfetti.
  if (parent.Find(kConfetti)) return;
  Instantiate("Particles/prefab/tracing/win", parent)->SetLocalPosition({0, ConfettiHeight()});
}

void RemoveWinConfetti(Object& parent) { Destroy(parent.Find(kConfetti)); }

Tween DropBanner(Object& banner, float seconds, float y) { return MoveBanner(banner, y, seconds); }
Tween LiftBanner(Object& banner, float seconds) { return MoveBanner(banner, kBannerHiddenY, seconds); }

Tween Heartbeat(Object& object, float swellSeconds, float settleSeconds) {
  tween::Kill(object);
  // Killing a beat midway can leave the object swollen, so each one starts from full size.
  object.scale = {1, 1};
  const auto step = [&](float scale, float seconds) {
    return tween::Scale(object, scale, seconds).Ease(Ease::Linear);
  };
  // Two swells, the second smaller. The beat lasts half a second plus the two given times: 0.35
  // and 0.85 make 1.7 seconds.
  return tween::Sequence(object)
      .Append(step(1.25f, 0.25f))
      .Append(step(1, 0.25f))
      .Append(step(1.15f, swellSeconds))
      .Append(step(1, settleSeconds));
}

}  // namespace tovin
