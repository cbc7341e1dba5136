/*
 * Brings a popup's window in and takes it away, each time with an optional slide and an optional
 * fade of the dimmer. The two effects run side by side and are switched separately. Removal comes
 * last: at once without a slide, otherwise when the slide has ended.
 */
#include "app/popups/window_transition.h"

#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kDimAlpha = 0.75f;
constexpr float kSeconds = 0.4f;
constexpr float kQuickSeconds = 0.2f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kEntranceX = 1200;
constexpr float kExitX = -1500;

}  // namespace

TOVIN_COMPONENT(WindowTransition);

void WindowTransition::Describe(Schema& schema) {
  schema.Field("WindowContent", &WindowTransition::WindowContent)
      .Field("imgBlackBG", &WindowTransition::imgBlackBG)
      .Field("doAnimateOnSpawn", &WindowTransition::doAnimateOnSpawn)
      .Field("doAnimateOnDespawn", &WindowTransition::doAnimateOnDespawn)
      .Field("doShowOpacityOnSpawn", &WindowTransition::doShowOpacityOnSpawn)
      .Field("doShowOpacityOnDespawn", &WindowTransition::doShowOpacityOnDespawn)
      .Field("RemoveOnDespawn", &WindowTransition::RemoveOnDespawn)
      .Handler("OnWindowDespawn", &WindowTransition::OnWindowDespawn);
}

void WindowTransition::OnWindowSpawn() {
  if (doShowOpacityOnSpawn && imgBlackBG) tween::Fade(imgBlackBG, kDimAlpha, kSeconds);
  if (!doAnimateOnSpawn) return;
  // The start is set at once, so the slide runs from x = 1200 wherever an earlier exit left the
  // window, such as at -1500.
  WindowContent->anchoredPosition = {kEntranceX, 0};
  // The quicker slide hangs on the object's name, so renaming that popup would slow it from 0.2 s
  // to 0.4 s.
  tween::MoveLocalX(WindowContent, 0, Contains(Self().name, "ReviewAndRatePopup") ? kQuickSeconds : kSeconds);
}

void WindowTransition::OnWindowDespawn() {
  if (doShowOpacityOnDespawn && imgBlackBG) tween::Fade(imgBlackBG, 0, kSeconds);
  if (!doAnimateOnDespawn) return RemoveWindow();
  // The slide takes 0.5 s and the fade 0.4 s, so the dimmer is clear before the window is removed.
  tween::MoveLocalX(WindowContent, kExitX, kLeaveSeconds).Then(this, &WindowTransition::RemoveWindow);
}

void WindowTransition::RemoveWindow() { RemoveOnDespawn ? Self().Destroy() : Self().SetActive(false); }

}  // namespace tovin
