/*
 * Fills the card for a found letter, flips it in, and later sends it off with the scenery.
 * ReturnTo closes the circle: it leaves the card hidden and edge-on, which is the position FlipIn
 * turns it up from.
 */
#include "games/finding/find_letter/collector_card.h"

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/common/letters.h"
#include "games/common/props.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr const char* kPicture = "LetterImage";
constexpr const char* kLetter = "Titile/LetterSelected/txtletter";
constexpr const char* kWord = "Titile/LetterSelected/txtheader";
constexpr Vec2 kPlace{0, 140};
constexpr Vec2 kEdgeOn{90, 0};

}  // namespace

TOVIN_COMPONENT(CollectorCard);

LetterPhrase CollectorCard::Fill(const std::string& letter, LetterCase letterCase) {
  const std::optional<PictureWord> word = RandomWord(letter);
  ShowWords(*Self().Get<Text>(kLetter), letter);
  ShowWords(*Self().Get<Text>(kWord), word ? WordCaption(letter, letterCase, *word) : "");
  const Sprite picture = word ? WordPicture(*word) : Sprite();
  // The star stands in both for a letter without a word and for a word without a picture.
  Self().Get<Image>(kPicture)->sprite = picture ? picture : Sprite::Load("effects/gold_star");
  return LetterPhrase::For(letter, word ? word->id : "", letterCase);
}

Tween CollectorCard::FlipIn() {
  Self().SetActive(true);
  return tween::Tilt(Self(), {0, 0}, 1).Ease(Ease::OutBack);
}

void CollectorCard::SetPictureMoving(bool moving) {
  Self().Get<Animator>(kPicture)->SetBool("startAnim", moving);
}

void CollectorCard::LeaveWith(Object& background) {
  RemoveWinConfetti(Self());
  SetPictureMoving(false);
  Self().SetParent(background);
  Self().SetSiblingIndex(1);
  // The slide lasts from 0.87 to 2.77 seconds, and the fold below is complete at 1.75, well before
  // it ends.
  tween::MoveWorldX(Self(), -20, 1.9f).Delay(0.87f).Ease(Ease::Linear);
  // The game takes it back before it is out of sight, so it folds away first.
  tween::Tilt(Self(), kEdgeOn, 0.3f).Delay(1.45f).Ease(Ease::InQuad);
}

void CollectorCard::ReturnTo(Object& screen) {
  // The slide may still be running, and would drag the card off its place again.
  tween::Kill(Self());
  Self().SetParent(screen, Keep::Local);
  Self().MoveToBack();
  Self().anchoredPosition = kPlace;
  Self().tilt = kEdgeOn;
  Self().SetActive(false);
}

}  // namespace tovin
