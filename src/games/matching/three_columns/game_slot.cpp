/*
 * Fills one place on the board with its letter or picture, decides whether two places may be
 * joined, and animates it. Deal leaves the slot unmatched and at zero scale, and PopIn then grows
 * it into view. The scale animations share one tween handle, so a new one replaces whichever is
 * still running.
 */
#include "games/matching/three_columns/game_slot.h"

#include "app/common/letter_case.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/matching/three_columns/level_letters.h"
#include "localisation/text/texts.h"

namespace tovin {

TOVIN_COMPONENT(GameSlot);

void GameSlot::Describe(Schema& schema) {
  schema.Choice("kind", &GameSlot::kind, {"upper", "object", "lower"});
}

void GameSlot::Deal(const std::string& letter) {
  assignedCharacter = letter;
  isMatched = false;
  if (IsObject()) {
    objectName = GetRandomObject(letter);
    Image& iconImage = *Self().FindBelow("Icon")->Get<Image>();
    iconImage.sprite = ObjectPicture(objectName);
    iconImage.Self().SetSize(iconImage.sprite ? iconImage.sprite.Size() / 2 : Vec2());
  } else {
    ShowWords(*Self().GetInChildren<Text>(),
              kind == Kind::Upper ? letter : CaseConversion::CustomLower(letter));
  }
  // A scale tween left from the last level would go on writing over the zero set here.
  scaling_.Kill();
  Self().scale = {0, 0};
}

bool GameSlot::CanJoin(const GameSlot& target) const {
  // Capital B and picture B pass in either direction; capital B and small b fail, since neither is
  // a picture. Only the target's isMatched is read, so the caller must check the start.
  return !target.isMatched && target.assignedCharacter == assignedCharacter &&
         target.IsObject() != IsObject();
}

void GameSlot::PopIn() { ScaleTo(1, 0.3f).Ease(Ease::OutBack); }

void GameSlot::Lift() { ScaleTo(1.2f, 0.2f).Ease(Ease::OutBack); }

void GameSlot::MarkJoined() {
  isMatched = !IsObject();
  ScaleTo(1.1f, 0.2f).Yoyo(2).Then(this, [this] { ScaleTo(1, 0.1f); });
}

void GameSlot::Shake() {
  tween::ShakePosition(Self(), 10, 0.5f, 20);
  Self().Get<Animator>()->SetTrigger("WrongObjects");
  ScaleTo(1, 0.2f);
}

void GameSlot::ShrinkAway(float seconds) { ScaleTo(0, seconds).Ease(Ease::InBack); }

Tween GameSlot::ScaleTo(float scale, float seconds) {
  scaling_.Kill();
  return scaling_ = tween::Scale(Self(), scale, seconds);
}

}  // namespace tovin
