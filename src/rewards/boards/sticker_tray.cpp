/*
 * Builds the scrolling row of stickers and moves it with tweens. Fill copies the template cell for
 * each id, widens the row as it goes and parks it off to the left; SlideIn then brings it to x =
 * 0. From there Scroll shifts it in fixed steps, and after each step the end buttons are switched
 * by comparing the row's position with its width.
 */
#include "rewards/boards/sticker_tray.h"

#include "app/display/resolution_detector.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"

namespace tovin {
namespace {

constexpr float kCellPitch = 77.8f;
constexpr float kWindowWidth = 620;
constexpr float kWaitingX = -1030;
constexpr float kSlideSeconds = 1;
constexpr float kScrollStep = 550;
constexpr float kScrollSeconds = 0.4f;
constexpr float kRiseDelay = 0.8f;
constexpr float kRiseSeconds = 1;
constexpr float kRaisedOnSquareScreens = 15;
constexpr float kLoweredY = -160;
constexpr float kLowerSeconds = 0.25f;

void Enable(Button& button, bool enabled) {
  button.interactable = enabled;
  button.Self().At("imgDisable").SetActive(!enabled);
}

}  // namespace

Sprite StickerPicture(int id) { return Sprite::Load(fmt::format("stickers/{}", id)); }

TOVIN_COMPONENT(StickerTray);

void StickerTray::Describe(Schema& schema) {
  schema.Field("TrayContent", &StickerTray::TrayContent)
      .Field("StickerParent", &StickerTray::StickerParent)
      .Field("clone_Number", &StickerTray::clone_Number)
      .Field("btnNext", &StickerTray::btnNext)
      .Field("btnPrevious", &StickerTray::btnPrevious);
}

void StickerTray::Fill(const std::vector<int>& ids) {
  for (const int id : ids) {
    Object& cell = clone_Number->Copy(StickerParent);
    cell.name = std::to_string(id);
    // A cell's centre is half a pitch past the current right edge, so the width must grow only
    // after placing it. From a width of 0, the first two cells stand at 38.9 and 116.7 and the row
    // ends 155.6 wide.
    cell.anchoredPosition = {StickerParent->sizeDelta.x + kCellPitch / 2, 0};
    cell.Get<Image>()->sprite = StickerPicture(id);
    cell.SetActive(true);
    StickerParent->sizeDelta.x += kCellPitch;
  }
  StickerParent->anchoredPosition = {kWaitingX, 0};
}

Sprite StickerTray::PictureAt(int cell) const { return StickerParent->Child(cell).Get<Image>()->sprite; }

void StickerTray::Rise() {
  using enum ScreenType;
  const ScreenType screen = ResolutionDetector::ScreenClass();
  const float y = screen == Wide || screen == ExtraWide || screen == Normal ? 0 : kRaisedOnSquareScreens;
  for (const Ref<Object>& part : {Ref<Object>(Self()), TrayContent}) {
    tween::MoveY(part, y, kRiseSeconds).Delay(kRiseDelay).Ease(Ease::Linear);
  }
}

void StickerTray::SlideIn() { tween::MoveX(StickerParent, 0, kSlideSeconds).Ease(Ease::Linear); }

void StickerTray::Scroll(int direction) {
  // Finishing the running move first makes the relative step below start from its end position;
  // started midway, the row would come to rest between steps.
  tween::Complete(StickerParent);  // It may still be sliding in.
  tween::MoveX(StickerParent, -direction * kScrollStep, kScrollSeconds)
      .Relative()
      .Then(this, &StickerTray::setButtonVisibility);
}

void StickerTray::setButtonVisibility() {
  // Rounded so that a tween's tiny remainder does not count as scrolled. With 20 cells the row is
  // 1556 wide and the limit is -936: Next stays enabled at 0 and -550, and is disabled at -1100.
  const float x = std::round(StickerParent->anchoredPosition.x);
  Enable(*btnPrevious, x < 0);
  Enable(*btnNext, x > kWindowWidth - StickerParent->sizeDelta.x);
}

void StickerTray::Lower() {
  tween::MoveY(Self(), kLoweredY, kLowerSeconds);
  tween::MoveY(TrayContent, kLoweredY, kLowerSeconds);
}

}  // namespace tovin
