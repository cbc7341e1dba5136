/*
 * Animates one cell of the board through a round: dealt at scale zero, popped in, then shaken on a
 * wrong tap or swapped for the success card on a right one, and pulsing if it wins. Most motion is
 * on the cell itself; the shake and rim belong to the card beneath.
 */
#include "games/finding/bingo/bingo_cell.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"

namespace tovin {
namespace {

constexpr Vec2 kPictureSize{100, 120};
constexpr float kPopSeconds = 0.3f;
constexpr float kSwapDelay = 0.2f;
constexpr Vec2 kThinRim{4, 4};
constexpr Vec2 kThickRim{8, 8};

}  // namespace

TOVIN_COMPONENT(BingoCell);

void BingoCell::Deal(BingoPicture dealt) {
  picture = std::move(dealt);
  isMatched = false;
  // A winning pulse loops without end, so it must die before the scale is set to zero.
  tween::Kill(Self());
  Self().Get<Animator>()->Rebind();
  Self().Get<Image>()->sprite = picture.sprite;
  // The last round may have left the success card's native size here.
  Self().SetSize(kPictureSize);
  Self().scale = {0, 0};
  Self().At("Winner").SetActive(false);
  ShowRim(false);
  SetTappable(false);
}

void BingoCell::PopIn() { tween::Scale(Self(), 1, kPopSeconds).From(0).Ease(Ease::OutBack); }

void BingoCell::SetTappable(bool tappable) { Self().Get<Button>()->interactable = tappable && !isMatched; }

Routine BingoCell::AnimateSuccessCard(Sprite successCard) {
  PopIn();
  // The swap falls inside the 0.3 second pop, while the card is still growing.
  co_await Seconds(kSwapDelay);
  Image& image = *Self().Get<Image>();
  image.sprite = successCard;
  image.SetNativeSize();
}

Routine BingoCell::AnimateWrongAnswer() {
  ShowRim(true);
  // Half the shake's length each way: the rim thickens for 0.25 seconds and thins for 0.25. It
  // would go on for ever without the Kill below.
  const Tween throb = tween::Field(Card().Get<Outline>(), &Outline::distance, kThickRim, kShakeSeconds / 2)
                          .Ease(Ease::InOutSine)
                          .Yoyo();
  tween::ShakeRotation(Card(), 15, kShakeSeconds, 15, 180);
  co_await Seconds(kShakeSeconds);
  throb.Kill();
  ShowRim(false);
}

void BingoCell::Swell() { Self().Get<Animator>()->SetTrigger("ScaleDuringVocal"); }

void BingoCell::StartSuccessCardAnimation() {
  tween::Kill(Self());
  Self().At("Winner").SetActive(true);
  tween::Sequence(Self())
      .Append(tween::Scale(Self(), 1.05f, 0.5f).Ease(Ease::InOutSine))
      .Append(tween::Scale(Self(), 1.03f, 0.5f).Ease(Ease::InOutSine))
      .Loops();
}

void BingoCell::ShowRim(bool show) {
  Outline& rim = *Card().Get<Outline>();
  rim.distance = kThinRim;
  rim.SetEnabled(show);
}

}  // namespace tovin
