#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovin {

class ScrollView;

// Where each section of a long story begins, as a share of its height, and the dots of a column beside it
// set at those places, so that the column is a small map of the story.
class SectionScroller : public Component {
 public:
  static constexpr int kSections = 6;

  Ref<Object> _mainContainer;        // The whole story.
  Ref<Object> scrollArea_Container;  // The column of dots.
  std::vector<Ref<Object>> sectionHeaders, sectionButtons;
  float minSectionGap = 0.02f;         // Of the story, between two sections.
  float sixthButtonUpwardOffset = 15;  // The last dot stays this far above the column's end.
  Ref<ScrollView> scrollRectToReset;   // Back to its top after a layout in another language than English.

  std::vector<float> SectionPercentages;  // From 0 at the top of the story to 1 at its end.
  float scrollAreaHeight = 0, mainContainerHeight = 0;

  static void Describe(Schema& schema);

  const std::vector<float>& SectionPercents() const { return SectionPercentages; }
  void CalculateAllPositions();
  void CalculateAllPositionsWithoutReset();
  // The share of the column at which that dot stands, the furthest being `maxScrollPercentage`.
  float CalculateButtonPositionPercentage(int buttonIndex, float targetPercentage,
                                          float maxScrollPercentage) const;

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  void OnResolutionChanged(Vec2 size);
  void Compute();
  void PlaceButtons();
  void ResetScroll();
};

}  // namespace tovin
