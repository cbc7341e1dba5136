#pragma once

#include <string>
#include <string_view>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "garden/core/garden_types.h"

namespace tovin {

// The base of everything that a garden character can do: the toys' activities, the carried state and the
// walks. A toy's activity is a component on the toy; the carried state and the four walks are components on
// the character's own object.
//
// The rules that every toy keeps: EnterState subscribes to the character's skeleton (completion, cues,
// interruption) and ExitState removes exactly those; the activity's own animations are played with
// ClearAndPlay, so that only someone else's Play interrupts it; the interruption resets the toy and calls
// ExitState; the performing flag of the character is set while it performs; and the normal end puts the
// character back in the content, Idle, playing "Idle", with its idle timers restarted.
class GardenStateInfo : public Component, public IGardenActivities {
 public:
  Ref<Object> _Viewport;
  Ref<Object> _Content;
  int AnimCounter = 0;
  bool IsActivityFree = true;
  Ease LineareaseType = Ease::Linear;
  // How far sideways, in the parent's units, a character jumps off a toy.
  int characterActivityOffSet = 100;
  Ref<Object> layer1, layer2, layer4, bglayer;

  static void Describe(Schema& schema);

  // The animation (or clip) name for the character: the rabbit's with every "Tv_" made "Px_", the lion's as
  // it is, and nothing for anyone else.
  static std::string GetActivityWithPrefix(const ICharacter* character, std::string_view activityName);
  static std::string GetActivityWithPrefix(const CharacterRef& character, std::string_view activityName) {
    return GetActivityWithPrefix(character.Get(), activityName);
  }
  // The toy's drawing order from its height: the lower it stands, the nearer and the later drawn. Heights
  // on a band's edge, or below the ground, keep the template's order.
  static void SetActivityLayer(Object& toy);
  static int ActivityLayerOrder(float anchoredY, int unchanged);
  // Puts the character under the content (true) or the viewport (false), where it is on the screen.
  void SetAlternateParent(bool IsContent, ICharacter* character) const;
  // Makes a hidden toy pop back: its particles, "Ball_Appear_1", and a scale from 0 in 0.15 s.
  void ReSpawnObjects(Status status, Ref<Object> toy, float scale);

  Vec2 GetUIElementSize(Ref<Object> uiElement) const override;
  bool IsactivityFree() const override { return IsActivityFree; }

 protected:
  // Takes the garden's viewport, content and floors. A subclass that has a first frame of its own calls
  // this first.
  void OnFirstFrame() override;
};

}  // namespace tovin
