/*
 * Works out how far down the story its sections start, as shares of its height, and sets the
 * section buttons at matching heights beside it. Measuring waits 0.6 s after activation or a
 * resolution change; Compute fills SectionPercentages and then PlaceButtons turns the shares into
 * positions. AboutPage reads the same shares to set its scrollbar, and takes an empty list to mean
 * that nothing has been measured.
 */
#include "parents/for_parents/section_scroller.h"

#include <algorithm>
#include <cmath>

#include "app/display/resolution_detector.h"
#include "app/scrolling/ui_extensions.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll/scroll_view.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr float kLayoutDelay = 0.6f;  // Until the story's texts have found their sizes.
constexpr int kLastButton = SectionScroller::kSections - 1;

}  // namespace

TOVIN_COMPONENT(SectionScroller);

void SectionScroller::Describe(Schema& schema) {
  using Manager = SectionScroller;
  schema.Field("_mainContainer", &Manager::_mainContainer)
      .Field("scrollArea_Container", &Manager::scrollArea_Container)
      .Field("sectionHeaders", &Manager::sectionHeaders)
      .Field("sectionButtons", &Manager::sectionButtons)
      .Field("minSectionGap", &Manager::minSectionGap)
      .Field("sixthButtonUpwardOffset", &Manager::sixthButtonUpwardOffset)
      .Field("scrollRectToReset", &Manager::scrollRectToReset);
}

void SectionScroller::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &SectionScroller::OnResolutionChanged);
  CallAfter(kLayoutDelay, &SectionScroller::CalculateAllPositions);
}

void SectionScroller::OnDeactivate() { ResolutionDetector::OnResolutionChangedEvent.Remove(this); }

// Only the last of several changes in a row is measured.
void SectionScroller::OnResolutionChanged(Vec2) {
  // A first measuring that still waits is replaced as well, and then no scroll reset follows.
  CancelCall(&SectionScroller::CalculateAllPositions);
  CancelCall(&SectionScroller::CalculateAllPositionsWithoutReset);
  CallAfter(kLayoutDelay, &SectionScroller::CalculateAllPositionsWithoutReset);
}

void SectionScroller::CalculateAllPositions() {
  Compute();
  CallAfter(0, &SectionScroller::ResetScroll);
}

void SectionScroller::CalculateAllPositionsWithoutReset() { Compute(); }

void SectionScroller::Compute() {
  SectionPercentages.clear();
  // Leaving here keeps the list empty. The height test after it also guards the later divisions by
  // that height.
  if (sectionHeaders.empty() || !_mainContainer) return;
  mainContainerHeight = _mainContainer->Size().y;
  if (mainContainerHeight <= 0) return;
  for (const Ref<Object>& heading : sectionHeaders) {
    if (SectionPercentages.empty()) {
      SectionPercentages.push_back(0);  // The first section begins the story, wherever its heading is.
    } else if (!heading) {
      SectionPercentages.push_back(SectionPercentages.back());
    } else {
      const Rect box = UIExtensions::TransformBoundsTo(*heading, *_mainContainer);
      // A heading 1000 below the top of a container 4000 high has share 0.25. If the one before it
      // stands at 0.24 and the gap is 0.05, it is moved to 0.29; near the end the clamp to 1 can
      // let shares coincide.
      const float share = std::abs(_mainContainer->LocalRect().Max().y - box.Max().y) / mainContainerHeight;
      SectionPercentages.push_back(
          std::clamp(std::max(share, SectionPercentages.back() + minSectionGap), 0.f, 1.f));
    }
  }
  PlaceButtons();
}

float SectionScroller::CalculateButtonPositionPercentage(int buttonIndex, float targetPercentage,
                                                         float maxScrollPercentage) const {
  if (buttonIndex == kLastButton)
    return std::max(0.f, maxScrollPercentage - sixthButtonUpwardOffset / scrollAreaHeight);
  return std::clamp(targetPercentage, 0.f, maxScrollPercentage);
}

void SectionScroller::PlaceButtons() {
  if (!scrollArea_Container) return;
  scrollAreaHeight = scrollArea_Container->Size().y;
  if (scrollAreaHeight <= 0) return;
  const float shown = scrollAreaHeight / mainContainerHeight;
  // An area 1000 high over a story of 4000 shows 0.25 of it, so no button stands further down than
  // 0.75. The last button ignores its own share: with an upward offset of 50 it stands at 0.75 -
  // 0.05 = 0.7, or y -700.
  const float furthest = std::max(0.f, 1 - std::min(shown, 1.f));
  const int count = static_cast<int>(std::min(sectionButtons.size(), SectionPercentages.size()));
  for (int i = 0; i < count; ++i) {
    if (!sectionButtons[i]) continue;
    const float share = CalculateButtonPositionPercentage(i, SectionPercentages[i], furthest);
    sectionButtons[i]->anchoredPosition.y = -share * scrollAreaHeight;
  }
}

void SectionScroller::ResetScroll() {
  // In English the view keeps its place.
  if (uiLanguage == "EN" || !scrollRectToReset) return;
  scrollRectToReset->SetVerticalPosition(1);
  scrollRectToReset->StopMovement();
}

}  // namespace tovin
