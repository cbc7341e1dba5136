/*
 * Puts the child's latest stickers back on the board and lets her add one from the tray, by
 * dragging or by key. Both ways go through Hold, then Release, and Place for a sticker that stays.
 * Two states guard this: isStickerPick blocks picking up altogether, and picksticker is the
 * sticker in hand, if there is one. Places are settled by NearestFreeSlot, for which a slot with a
 * child is taken.
 */
#include "rewards/boards/sticker_board.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "profiles/records/sticker_period.h"
#include "profiles/user_data_manager.h"
#include "rewards/boards/board_records.h"
#include "rewards/boards/sticker_tray.h"

namespace tovin {
namespace {

// Also marks a drag under way: Carry looks for a child of this name, and Release destroys it.
constexpr const char* kTrail = "Trace";

constexpr float kArrivalSeconds = 2.5f;
constexpr float kDragDelay = 0.2f;
constexpr float kScrollLockSeconds = 0.5f;
constexpr int kHintCell = 3;
constexpr float kHintPause = 1.6f;
constexpr float kHintSeconds = 1.5f;

constexpr Sorting kHeldSorting = Sorting::At(2, SortingLayer::UI);
constexpr float kHeldScale = 1.45f;  // So that it shows round a finger.
constexpr float kLiftSeconds = 0.15f;
constexpr Vec2 kPlacedSize{80, 80};
constexpr float kPunch = 1.5f;

}  // namespace

// Where a sticker may be let go, which the board asks when one is dropped.
TOVIN_COMPONENT(StickerDropArea);
// A sticker of the board's tray, which hands a key press to the board.
TOVIN_COMPONENT(StickerCell);

void StickerCell::OnSubmit() {
  if (const Ref<StickerBoard> board = Self().GetInParents<StickerBoard>()) board->PlaceByKey(Self());
}
TOVIN_COMPONENT(StickerBoard);

void StickerBoard::Describe(Schema& schema) {
  schema.Field("tray", &StickerBoard::tray)
      .Field("slots", &StickerBoard::slots)
      .Field("helpHand", &StickerBoard::helpHand)
      .Field("logo", &StickerBoard::logo)
      .Field("clip_stickerDrag", &StickerBoard::clip_stickerDrag);
}

void StickerBoard::LayOut() {
  Self().SetActive(true);
  tray->Fill(boards::StickersToOffer(boards::TakenStickers()));
  tray->Rise();
  StickerPeriod::reloaded = false;
  addStickersOnBoard();
  Start(&StickerBoard::StickerArrangements);
}

void StickerBoard::addStickersOnBoard() {
  for (const boards::PlacedSticker& saved : boards::NewestStickers()) {
    // Newest come first, so they get their own places and an older one moves to the nearest slot
    // left. When no slot is free, the remaining older ones are not shown.
    const Ref<Object> slot = NearestFreeSlot(saved.place);
    if (!slot) return;
    const Ref<Object> sticker =
        Template("UIPrefab/StickerOnBoard").InstantiateAs(std::to_string(saved.id), slot);
    sticker->Get<Image>()->sprite = StickerPicture(saved.id);
    // The slot may differ from the stored one, so the record is made to name the one now used.
    saved.record.Set("parent", slot->name);
  }
}

Routine StickerBoard::StickerArrangements() {
  InputLock::DisableInputForDelay(kArrivalSeconds);
  co_await Seconds(kArrivalSeconds);
  tray->SlideIn();
  logo->SetActive(true);
  co_await Seconds(kDragDelay);
  // Opens the board for picking up, 2.5 + 0.2 = 2.7 s after LayOut. Nothing else in this class
  // clears it, so Place ends picking up for good.
  isStickerPick = false;
}

void StickerBoard::OfferHelp() {
  helpHand->Get<Image>("sticker")->sprite = tray->PictureAt(kHintCell);
  if (kHelpShown.Get() == 0) Start(&StickerBoard::stickerHelp);
}

Routine StickerBoard::stickerHelp() {
  // Runs until StopHelp: the hand shows for 1.5 s, with two pauses of 1.6 s between showings.
  while (true) {
    co_await Seconds(kHintPause);
    helpHand->SetActive(true);
    co_await Seconds(kHintSeconds);
    helpHand->SetActive(false);
    co_await Seconds(kHintPause);
  }
}

void StickerBoard::StopHelp() {
  Stop(&StickerBoard::stickerHelp);
  // The routine may have been stopped while the hand was out, and would then no longer hide it.
  helpHand->SetActive(false);
}

void StickerBoard::EndHelpForGood() {
  StopHelp();
  // Sets the stored mark, so the hint is not offered again. ScrollTray calls only StopHelp, since
  // scrolling does not show that she can place a sticker.
  if (kHelpShown.Get() == 0) kHelpShown.Set(1);
}

void StickerBoard::PickUp(const PointerEvent& event) {
  if (!isStickerPick && !picksticker) Hold(*event.pressed, event.fingerId);
}

void StickerBoard::PlaceByKey(Object& sticker) {
  // The origin stands for the middle of the board. The slot is found first, so that nothing is
  // picked up when the board is full.
  const Ref<Object> slot = NearestFreeSlot({});
  if (isStickerPick || picksticker || !slot) return;
  Hold(sticker, -1);
  EndHelpForGood();
  Place(*slot);
}

void StickerBoard::Hold(Object& sticker, int finger) {
  picksticker = sticker;
  finger_ID = finger;
  // Noted before the first move, for PutBack to return the sticker to.
  trayPlace_ = picksticker->anchoredPosition;
  // Above everything, out of the tray's mask, and not in the way of the board beneath the finger.
  Canvas& layer = picksticker->Add<Canvas>();
  layer.sorting = kHeldSorting;
  layer.takesPresses = false;
  tween::Scale(picksticker, kHeldScale, kLiftSeconds).Ease(Ease::OutBack);
  holdingChanged(true);
}

void StickerBoard::Carry(const PointerEvent& event) {
  if (!Holds(event) || !Session::isTouchAvailable) return;
  picksticker->SetWorldPosition(event.world);
  // Past this line only on the first move of a drag, so the sound and the trail start once.
  if (picksticker->Find(kTrail)) return;
  EndHelpForGood();
  BgMusicController::playAudio(clip_stickerDrag, SoundType::_SFX);
  Template("Particles/Sticker_tracing").InstantiateAs(kTrail, picksticker);
}

void StickerBoard::LetGo(const PointerEvent& event) {
  if (!Holds(event)) return;
  if (event.cancelled) return PutBack();
  EndHelpForGood();
  // Slots are compared in their parent's coordinates, so the pointer's world position is converted
  // first. Wherever in the area she lets go, the sticker snaps to a free slot.
  const Ref<Object> slot = NearestFreeSlot(slots->ToLocal(event.world));
  const Ref<StickerDropArea> area = slots->GetInParents<StickerDropArea>();
  if (area && area->PointerIsInside() && slot) {
    Place(*slot);
  } else {
    PutBack();
  }
}

void StickerBoard::PutBack() {
  // Does nothing with empty hands, so FromPause can call it at any time.
  if (picksticker) Release().anchoredPosition = trayPlace_;
}

Object& StickerBoard::Release() {
  // Emptied first, so that listeners to holdingChanged find nothing held.
  Object& sticker = *std::exchange(picksticker, nullptr);
  Destroy(sticker.Find(kTrail));
  sticker.Get<Canvas>()->Remove();
  // Killed before the scale is reset, or a lift still running would enlarge the sticker again.
  tween::Kill(sticker);
  sticker.scale = {1, 1};
  holdingChanged(false);
  return sticker;
}

void StickerBoard::Place(Object& slot) {
  isStickerPick = true;
  Object& sticker = Release();
  sticker.SetParent(slot, Keep::Local);
  sticker.SetAnchors({0.5f, 0.5f});
  sticker.anchoredPosition = {};
  sticker.sizeDelta = kPlacedSize;
  slot.MoveToFront();  // It swells over its neighbours.
  // Stores the slot's position instead of the drop point, so the next layout finds this very slot
  // at distance 0 if it is free.
  boards::RecordSticker(sticker.name, slot.name, slot.anchoredPosition);
  tray->Lower();
  tween::PunchScale(sticker, kPunch, 1, 1, 1);
  placed(sticker);
}

Ref<Object> StickerBoard::NearestFreeSlot(Vec2 place) const {
  Ref<Object> nearest;
  for (const Ref<Object>& slot : slots->Children()) {
    if (slot->ChildCount() > 0) continue;
    // Only a strictly shorter distance wins, so of two equally near slots the earlier child is
    // kept.
    if (!nearest || Distance(slot->anchoredPosition, place) < Distance(nearest->anchoredPosition, place)) {
      nearest = slot;
    }
  }
  return nearest;
}

void StickerBoard::ScrollTray(Ref<Object> button, int direction) {
  if (!GameUIController::AcceptPress(button, kScrollLockSeconds)) return;
  StopHelp();
  tray->Scroll(direction);
}

std::vector<Ref<Object>> StickerBoard::Stickers() const {
  std::vector<Ref<Object>> stickers;
  for (const Ref<Object>& slot : slots->Children()) {
    if (slot->ChildCount() > 0) stickers.emplace_back(slot->Child(0));
  }
  return stickers;
}

}  // namespace tovin
