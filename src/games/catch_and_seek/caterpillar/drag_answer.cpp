/*
 * Carries an answer card to a caterpillar segment and has its letter judged there. A finger's drag
 * arrives through OnDrop, while a key pick hands the card straight to the first open blank; both
 * meet in Receive, which gathers the facts for Judge. A refusal only marks the card, and the
 * sound, particle and shake follow when the gesture ends. The active finger and its card are
 * shared by all cards, which is what holds a second card still.
 */
#include "games/catch_and_seek/caterpillar/drag_answer.h"

#include <charconv>

#include "app/keyboard/keyboard_mode.h"
#include "characters/lion/game_lion.h"
#include "engine/core/run.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/catch_and_seek/caterpillar/answer_batch.h"
#include "games/catch_and_seek/caterpillar/caterpillar_mode.h"

namespace tovin {
namespace {

// One button moves at a time, whatever the number of fingers: the finger that drags, and its button.
int& activePointerId = PerRun(DragCaterpillarAnswer::kNoPointer);
Ref<DragCaterpillarAnswer>& activeDraggedInstance = PerRun<Ref<DragCaterpillarAnswer>>();

constexpr float kShakeStepSeconds = 0.04f;
// Offsets from the card's start, swinging to both sides and dying away. The closing 0 matters:
// without it the card would rest 2 units to the left. Nine steps of 0.04 s make a shake of 0.36 s.
constexpr float kShakeOffsets[] = {8, -8, 6, -6, 4, -4, 2, -2, 0};

// The number after the last "_" of a segment's name; -1 without one.
int SegmentNumber(const std::string& name) {
  const size_t underscore = name.rfind('_');
  if (underscore == std::string::npos) return -1;
  int number = -1;
  const char* end = name.data() + name.size();
  const auto [rest, error] = std::from_chars(name.data() + underscore + 1, end, number);
  // The whole tail must be a number: "CaterpillarSegment_7" and "CaterpillarSegment _7" both give
  // 7, while "Segment_7b" or a name ending in "_" gives -1.
  return error == std::errc() && rest == end ? number : -1;
}

}  // namespace

// The two halves of one drag and drop: the answer card that is dragged, and the segment it is let go on.
TOVIN_COMPONENT(DragCaterpillarAnswer);
// The segment half of the drag and drop above.
TOVIN_COMPONENT(DropOnCaterpillar);

// --- The button ---

void DragCaterpillarAnswer::Describe(Schema& schema) {
  schema.Handler("OnKeyPick", &DragCaterpillarAnswer::OnKeyPick);
}

int DragCaterpillarAnswer::DraggingFinger() { return activePointerId; }

Ref<DragCaterpillarAnswer> DragCaterpillarAnswer::Dragged() { return activeDraggedInstance; }

// The drag handlers use canvasGroup without testing it, so a card that has no FadeGroup gets one
// here.
void DragCaterpillarAnswer::OnCreate() { canvasGroup = &Self().GetOrAdd<FadeGroup>(); }

// A button that goes mid-drag, placed or closed with its screen, leaves no drag behind.
void DragCaterpillarAnswer::OnDeactivate() {
  // Another card going away must not end the drag of the one that is moving.
  if (activeDraggedInstance.Get() != this) return;
  activePointerId = kNoPointer;
  activeDraggedInstance = nullptr;
}

void DragCaterpillarAnswer::OnBeginDrag(const PointerEvent& event) {
  // One card at a time, and one finger on it.
  if (activePointerId >= 0 && activeDraggedInstance) return;
  if (const Ref<CaterpillarMode> game = CaterpillarMode::Instance) {
    game->OnUserStartedDrag();
    game->SetBoardLayout(false);
  }
  _myPointerId = activePointerId = event.fingerId;
  activeDraggedInstance = Ref<DragCaterpillarAnswer>(this);
  // Read before the first move: OnEndDrag returns the card to this place, and the shake swings
  // around it.
  _startAnchoredPosition = Self().anchoredPosition;
  _wrongDrop = false;
  parentToReturnTo = Self().Parent();
  // OnDrag moves the card to the front, which changes its index, so the old one is kept for the
  // way back.
  originalSiblingIndex = Self().SiblingIndex();
  // The segment under the finger must receive the drop.
  canvasGroup->blocksPresses = false;
}

void DragCaterpillarAnswer::OnDrag(const PointerEvent& event) {
  if (event.fingerId != activePointerId || activeDraggedInstance.Get() != this) return;
  Self().SetWorldPosition(event.world);
  Self().MoveToFront();
}

void DragCaterpillarAnswer::OnEndDrag(const PointerEvent& event) {
  // A card deactivated during its own drop has already cleared activeDraggedInstance and stops
  // here.
  if (activeDraggedInstance.Get() != this || event.fingerId != _myPointerId) return;
  canvasGroup->blocksPresses = true;
  _myPointerId = activePointerId = kNoPointer;
  activeDraggedInstance = nullptr;
  if (parentToReturnTo && parentToReturnTo->IsActive()) {
    // The parent comes first, because the sibling index counts within it.
    if (Self().Parent() != parentToReturnTo) Self().SetParent(parentToReturnTo);
    Self().SetSiblingIndex(originalSiblingIndex);
    Self().anchoredPosition = _startAnchoredPosition;
  }
  // Last, so that the particle and the shake start from the card's own place and not from where it
  // was let go.
  if (_wrongDrop) ReactToWrongDrop();
}

void DragCaterpillarAnswer::OnKeyPick() {
  const Ref<CaterpillarMode> game = CaterpillarMode::Instance;
  if (!KeyboardMode::IsOn() || !game || activePointerId >= 0) return;
  const Ref<Object> blank = game->FirstOpenBlank();
  if (!blank) return;
  game->OnUserStartedDrag();
  // The card does not travel on a key pick, but the shake still needs its start.
  _startAnchoredPosition = Self().anchoredPosition;
  _wrongDrop = false;
  blank->Get<DropOnCaterpillar>()->Receive(Self());
  // No OnEndDrag follows a key pick, so the mark that Receive may have left is read here.
  if (_wrongDrop) ReactToWrongDrop();
}

void DragCaterpillarAnswer::ReactToWrongDrop() {
  _wrongDrop = false;
  Log("Wrong drop zone: incorrect letter or fill segments in order.");
  if (const Ref<CaterpillarMode> game = CaterpillarMode::Instance) {
    game->PlayWrongDropSound();
    game->PlayWrongDropParticle(Self());
  }
  if (const Ref<GameLion> lion = GameLion::instance) lion->Start(&GameLion::WrongClick);
  PlayShakeAnchored();
}

void DragCaterpillarAnswer::PlayShakeAnchored() {
  // From a start at x = 100 the card visits 108, 92, 106, 94, 104, 96, 102, 98 and ends at 100.
  Tween shake = tween::Sequence(Self());
  for (const float offset : kShakeOffsets)
    shake.Append(
        tween::Move(Self(), _startAnchoredPosition + Vec2{offset, 0}, kShakeStepSeconds).Ease(Ease::Linear));
}

// --- The segment ---

void DropOnCaterpillar::OnDrop(const PointerEvent& event) {
  Log("On Drop");
  if (event.dragged) Receive(*event.dragged);
}

void DropOnCaterpillar::Receive(Object& button) {
  const Ref<Text> letter = button.Get<Text>("Txt");
  const Ref<Text> shown = Self().Get<Text>("Text");
  if (!letter || !shown) return;
  Log("Target Object : {}", Self().name);
  const Ref<DragCaterpillarAnswer> drag = button.Get<DragCaterpillarAnswer>();
  const int number = SegmentNumber(Self().name);
  const Ref<Object> body = Self().Parent();
  const Ref<CaterpillarMode> game = CaterpillarMode::Instance;
  // The right letter on a segment without a number or a body cannot be checked for order, so it is
  // neither placed nor refused.
  if (letter->text == shown->text && (number < 0 || !body)) return;
  DropOnSegment drop{.letter = letter->text,
                     .segmentLetter = shown->text,
                     .segmentShows = shown->Self().IsActiveSelf(),
                     .allBeforeShow = true};
  // Segment 3 looks at 0, 1 and 2, and segment 0 at nothing, so allBeforeShow stays true for it.
  // An index without a segment is skipped, but a segment without a text counts as still open.
  for (int index = 0; body && index < number; ++index) {
    const Ref<Object> before = CaterpillarMode::GetSegmentTransform(*body, index);
    if (!before) continue;
    const Ref<Text> text = before->Get<Text>("Text");
    if (!text || !text->Self().IsActiveSelf()) drop.allBeforeShow = false;
  }
  if (Judge(drop) == DropVerdict::Wrong) {
    // Only marked here, since the finger's gesture is not over yet; the reaction comes from
    // OnEndDrag or OnKeyPick.
    if (drag) drag->MarkWrongDrop();
    return;
  }
  Log("Answer Object : {}", button.name);
  if (game) game->PlaceAnswer(Self(), button);
}

}  // namespace tovin
