#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace tovin {

class BoxCollider;
class Object;
class Skeleton;

// What a garden character is doing. Every activity sets its own value when a character enters it and
// Idle when it hands the character back. The walks (2 to 5) and Idle are the only ones in which the idle
// timers run.
enum class Status : std::int32_t {
  Idle = 0,
  Intro = 1,
  IdleWalkingLeft = 2,  // "Left" walks go toward larger x.
  IdleWalkingRight = 3,
  HappyIdleWalkingRight = 4,
  HappyIdleWalkingLeft = 5,
  FaceDragActivity = 6,
  TummyDragActivity = 7,
  SkateRampActivity = 8,
  CarActivity = 9,
  BalloonActivity = 10,
  PianoActivity = 11,
  WobbleToyActivity = 12,
  BathTubActivity = 13,
  FootBallActivity = 14,
  CarpetActivity = 15,
  BenchActivity = 16,
  TableActivity = 17,
  TrampolineActivity = 18,
  HorseActivity = 19,
  PlaneActivity = 20,
  SwingActivity = 21,
  SlideActivity = 22,
  EggFunActivity = 23,
  BouncyBallActivity = 24,
  ScooterActivity = 25,
};

enum class CharacterName : std::int32_t { Tovin = 0, Pella = 1, None = 2 };

// The happy jump that ends most toys voices its leap through the character itself; a toy's own table of
// event sounds leaves that cue alone, or the leap would sound twice.
inline bool CharacterVoicesCue(std::string_view animation, std::string_view event) {
  return animation == "Toy_Garden/Happy_Jumping" && event == "Tovin_Jump";
}

// The garden's floors, from near to far, and the ground.
enum class ActivityLayer : std::int32_t { layer1 = 0, layer2 = 1, layer4 = 2, bglayer = 3 };

class ICharacter;

// The character that raised a trigger-status request, and whether it asks for trigger mode (1) or solid (0).
struct CharacterEventArgs {
  ICharacter* Character = nullptr;
  std::int32_t Status = 0;
  // "Tv" for the lion, "Px" for the rabbit, none (null) for anyone else.
  const char* _CharacterPrefix() const;
};

// A draggable garden character, as the toys, the walks, the sound board and the coordinator see it. The
// lion and the rabbit give every member the same meaning. The transform and the rectangle are the same
// object here: its anchored position is the rectangle's.
class ICharacter {
 public:
  virtual ~ICharacter() = default;

  virtual Ref<Skeleton> CharacterSkeleton() const = 0;
  virtual Ref<Object> CharRectTransform() const = 0;
  virtual Ref<Object> CharacterTransform() const = 0;
  virtual Ref<BoxCollider> CharacterCollider() const = 0;
  virtual Status CurrentStatus() const = 0;
  virtual void SetCurrentStatus(Status status) = 0;
  virtual float LastActivityTime() const = 0;
  virtual float WalkingStartTime() const = 0;
  // For a walk status, enters the matching walk; any other status does nothing.
  virtual void CheckCharacterCurrentStatus(Status status) = 0;
  // Restarts both idle timers; every activity calls it when it hands the character back.
  virtual void UpdateCharacterTimeStatus() = 0;
  // Whether the pick-up zones take touches.
  virtual void SetRayCastStatus(bool on) = 0;
  virtual bool SwitchAnimationBool() const = 0;
  virtual void SetSwitchAnimationBool(bool on) = 0;
  virtual bool CharacterIdleAnimBool() const = 0;
  virtual void SetCharacterIdleAnimBool(bool on) = 0;
  virtual Event<const CharacterEventArgs&>& CharacterTriggerStatus() = 0;
  // Raised with the character's own transform when a drag of it begins.
  virtual Event<Ref<Object>>& SetCharacterBeginDragStatus() = 0;
  virtual Event<>& SetCharacterEndDragStatus() = 0;
  virtual bool IsCharacterCanDrag() const = 0;
  virtual void SetIsCharacterCanDrag(bool can) = 0;
  virtual bool IsCharacterDragging() const = 0;
  virtual CharacterName characterName() const = 0;

  // Whether the character is still there, for holders that outlive it.
  virtual const Life& CharacterLife() const = 0;
};

// A weak hold on a character: tests as none once the character's component is gone.
class CharacterRef {
 public:
  CharacterRef() = default;
  CharacterRef(std::nullptr_t) {}
  CharacterRef(ICharacter* character)
      : character_(character), life_(character ? character->CharacterLife() : Life()) {}
  CharacterRef(ICharacter& character) : CharacterRef(&character) {}

  explicit operator bool() const { return life_.IsAlive(); }
  ICharacter* Get() const { return life_.IsAlive() ? character_ : nullptr; }
  ICharacter* operator->() const { return character_; }
  ICharacter& operator*() const { return *character_; }
  bool operator==(const CharacterRef& other) const { return Get() == other.Get(); }
  bool operator==(const ICharacter* other) const { return Get() == other; }

 private:
  ICharacter* character_ = nullptr;
  Life life_;
};

// Something a garden character can do: a toy's routine, the carried state or a walk.
class IGardenActivities {
 public:
  virtual ~IGardenActivities() = default;

  // Hands the character to this activity and starts its routine.
  virtual void EnterState(ICharacter& character) = 0;
  // Gives the character back: the activity is free again and no longer follows the character's animations.
  virtual void ExitState() = 0;
  // The width and height of an interface element's rectangle, (0, 0) for none.
  virtual Vec2 GetUIElementSize(Ref<Object> uiElement) const = 0;
  virtual bool IsactivityFree() const = 0;
};

inline const char* CharacterEventArgs::_CharacterPrefix() const {
  if (!Character) return nullptr;
  switch (Character->characterName()) {
    case CharacterName::Tovin: return "Tv";
    case CharacterName::Pella: return "Px";
    case CharacterName::None: break;
  }
  return nullptr;
}

}  // namespace tovin
