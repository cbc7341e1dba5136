#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/input/selection.h"
#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class StickerTray;

// The area in which a sticker may be let go.
class StickerDropArea : public Component, public EnterHandler {
 public:
  bool PointerIsInside() const { return inside_; }

 private:
  void OnActivate() override { inside_ = false; }
  void OnPointerEnter(const PointerEvent& event) override { inside_ = event.hit == &Self(); }
  void OnPointerExit(const PointerEvent&) override { inside_ = false; }

  bool inside_ = false;
};

// A sticker of the tray, which the keyboard can reach. Return or space puts it on the board.
class StickerCell : public Component, public SubmitHandler {
  void OnSubmit() override;
};

// A picture with the child's latest stickers on it, to which she drags one more from the tray.
class StickerBoard : public Component {
 public:
  static constexpr ChildValue<int> kHelpShown{"StickerHelp", 0,
                                              "1 once the hand showed her how a sticker is placed."};
  Event<bool> holdingChanged;
  Event<Object&> placed;  // Already saved.

  static void Describe(Schema& schema);

  void LayOut();
  void OfferHelp();

  void PickUp(const PointerEvent& event);
  void Carry(const PointerEvent& event);
  void LetGo(const PointerEvent& event);
  // Without a pointer to drag it, the sticker goes to the free slot nearest the middle of the board.
  void PlaceByKey(Object& sticker);
  // A sticker that is being held goes back to the tray.
  void PutBack();
  void ScrollTray(Ref<Object> button, int direction);

  std::vector<Ref<Object>> Stickers() const;

 private:
  void addStickersOnBoard();
  Routine StickerArrangements();
  Routine stickerHelp();
  void StopHelp();
  void EndHelpForGood();
  void Hold(Object& sticker, int finger);
  bool Holds(const PointerEvent& event) const { return picksticker && event.fingerId == finger_ID; }
  Object& Release();
  void Place(Object& slot);
  // `place` is among the slots' own positions. None if all are taken.
  Ref<Object> NearestFreeSlot(Vec2 place) const;

  Ref<StickerTray> tray;
  Ref<Object> slots, helpHand, logo;
  AudioClip clip_stickerDrag;

  bool isStickerPick = true;  // Dragging is blocked: until the tray arrives, and after a placement.
  Ref<Object> picksticker;
  int finger_ID = -1;
  Vec2 trayPlace_;  // Where the held sticker belongs.
};

}  // namespace tovin
