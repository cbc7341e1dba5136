/*
 * Fades and scales the parts of an onboarding page, found by path in one shared table. The
 * entrance staggers the rows by turn and gives them their own durations, while the exit starts
 * them together with one duration. PopInElements also adds the FadeGroup that FadeOutElements
 * later looks up, so a part without a group of its own has to have popped in before it can fade
 * out.
 */
#include "home/onboarding/page_motion.h"

#include "engine/animation/tween.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"

namespace tovin::onboarding {
namespace {

constexpr float kSheetFadeSeconds = 0.5f;
constexpr float kPopFromScale = 0.9f;
constexpr float kStaggerSeconds = 0.1f;

struct Element {
  const char* path;
  int turn;
  float scaleSeconds;
  float fadeSeconds;
};
constexpr Element kElements[] = {{"ScreenContent/TittlePatti/GameObject/txt", 0, 0.25f, 0.25f},
                                 {"ScreenContent/Body", 1, 0.2f, 0.25f},
                                 {"ScreenContent/Body_1", 1, 0.2f, 0.25f},
                                 {"ScreenContent/Body_2", 1, 0.15f, 0.2f},
                                 {"ScreenContent/BottomBox", 2, 0.3f, 0.3f}};

}  // namespace

void FadeInSheet(Object& page) {
  tween::Fade(page.Get<Image>("ScreenContent"), 1, kSheetFadeSeconds).From(0).Ease(Ease::OutBack);
  tween::Fade(page.Get<Image>("ScreenContent/TittlePatti"), 1, kSheetFadeSeconds).From(0).Ease(Ease::OutSine);
}

void PopInElements(Object& page, float overshoot) {
  for (const Element& element : kElements) {
    const Ref<Object> object = page.Find(element.path);
    if (!object) continue;
    // Rows with the same turn move together: the title starts at once, the three bodies at 0.1 s
    // and the bottom box at 0.2 s, so the last movement ends at 0.5 s.
    const float delay = element.turn * kStaggerSeconds;
    tween::Kill(object);
    tween::Scale(object, 1, element.scaleSeconds)
        .From(kPopFromScale)
        .Delay(delay)
        .Ease(Ease::OutBack, overshoot);
    tween::Fade(object->GetOrAdd<FadeGroup>(), 1, element.fadeSeconds)
        .From(0)
        .Delay(delay)
        .Ease(Ease::OutSine);
  }
}

void FadeOutElements(Object& page, float seconds) {
  for (const Element& element : kElements) {
    tween::Fade(page.Get<FadeGroup>(element.path), 0, seconds).Ease(Ease::InBack);
  }
}

}  // namespace tovin::onboarding
