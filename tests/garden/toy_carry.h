// The open garden with both characters in, and a finger that carries either onto a toy, as a child plays:
// it drags the garden to the character, picks it up by the tummy (or the face, where the other stands in
// front), holds it at the screen's edge while the garden scrolls the toy into view, and lets go over it.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "app/navigation/input_lock.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden_test.h"
#include "platform/preferences.h"

namespace tovin {

// A toy, the status it gives its rider, and a clip that each character's visit must be heard to play.
struct ToyVisit {
  const char* toy;
  Status status;
  const char* lionHears;
  const char* rabbitHears;
};

class ToyCarryTest : public GardenTest {
 protected:
  // The garden with both characters in, the first visit's hint already seen.
  void OpenReady() {
    options.beforeStart = [] { kHandHintDone.Set(1); };
    OpenGarden();
    Until([] { return TovinDragControl::Instance && !TovinDragControl::Instance->iSintroAnimation; });
    Until([] { return Lion().CurrentStatus() == Status::Idle && Lion().IsCharacterCanDrag(); });
    Wait(1);
  }
  static TovinDragControl& Lion() { return *TovinDragControl::Instance; }
  static PellaDragControl& Rabbit() { return *PellaDragControl::Instance; }

  bool OnScreen(const Object& object) const {
    const Rect rect = RectOf(object);
    return rect.Centre().x > kMargin && rect.Centre().x < WindowSize().x - kMargin;
  }
  // Drags the garden until the object is well in view.
  void BringIntoView(const Object& object) {
    const Vec2 middle = {WindowSize().x / 2, WindowSize().y * 0.3f};
    for (int drag = 0; drag < 20 && !OnScreen(object); ++drag) {
      const float away = middle.x - RectOf(object).Centre().x;
      Drag(middle, middle + Vec2(std::clamp(away, -kLongestDrag, kLongestDrag), 0), 0.3f);
      Wait(0.6f);
    }
  }
  Vec2 GripOf(const CharacterDragControl& character) const {
    for (const Ref<Object>& part : {character.Tummy, character.Face}) {
      const Vec2 at = RectOf(*part).Centre();
      if (PathAt(at).ends_with(character.Self().name + "/" + part->name)) return at;
    }
    ADD_FAILURE() << character.Self().name << " is covered";
    return RectOf(*character.Tummy).Centre();
  }
  void PickUp(const CharacterDragControl& character) {
    const Vec2 grip = GripOf(character);
    Down(grip);
    Move(grip - Vec2(0, 60));
    Move(grip - Vec2(0, 120));
  }
  // Lets go over the middle of the toy's drop zone.
  void Carry(CharacterDragControl& character, std::string_view toy) {
    Object& target = *Garden().Self().FindBelow("Content/" + std::string(toy));
    BringIntoView(character.Self());
    PickUp(character);
    for (int step = 0; step < 400 && !OnScreen(target); ++step) {
      const bool right = RectOf(target).Centre().x > WindowSize().x / 2;
      Move({right ? WindowSize().x - 10 : 10, WindowSize().y / 2});
      Wait(0.1f);
    }
    const Vec2 zone = DropZoneOf(target);
    for (int step = 0; step < 4; ++step) Move(zone);
    Wait(0.3f);
    Up();
  }
  // Both characters in turn, onto each toy: each takes its rider, plays it through and gives the garden back
  // whole, its input and its back button.
  void PlayEachThrough(std::span<const ToyVisit> visits) {
    for (CharacterDragControl* character : std::initializer_list<CharacterDragControl*>{&Lion(), &Rabbit()}) {
      const bool lion = character == &Lion();
      for (const ToyVisit& visit : visits) {
        SCOPED_TRACE(std::string(visit.toy) + (lion ? " lion" : " rabbit"));
        Until([&] {
          return character->CurrentStatus() == Status::Idle || character->CurrentStatus() > Status::Intro;
        });
        TakeHeard();
        Carry(*character, visit.toy);
        Wait(0.1f);
        EXPECT_EQ(character->CurrentStatus(), visit.status);
        Until([&] { return character->CurrentStatus() == Status::Idle; }, kLongestVisit);
        EXPECT_TRUE(Heard(lion ? visit.lionHears : visit.rabbitHears));
        UntilInputAllowed();
        EXPECT_TRUE(IsTappable("BackButton"));
        EXPECT_EQ(character->Self().Parent().Get(), Garden().Self().FindBelow("Content").Get());
      }
    }
  }

 private:
  static constexpr float kLongestVisit = 40;
  static constexpr float kMargin = 150;
  static constexpr float kLongestDrag = 400;

  // The toy's collider where it has one of its own size, else its rectangle.
  Vec2 DropZoneOf(const Object& toy) const {
    const Ref<BoxCollider> zone = toy.Get<BoxCollider>();
    if (!zone || zone->size == Vec2()) return RectOf(toy).Centre();
    return PixelOf(toy.WorldMatrix().Point(zone->offset));
  }
};

}  // namespace tovin
