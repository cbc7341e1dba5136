#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tovin {

class SectionScroller;
class ScrollView;
class Scrollbar;
class Text;

// The for-parents page: the makers' story in sections beside a column of dots that jump to them, and a tab
// of advice for parents. It opens over the home screen, shares the story behind the gate, and after a while
// on it may ask for a rating.
class AboutPage : public Component {
 public:
  static constexpr const char* kName = "ForParents";
  static inline Ref<AboutPage> Instance;

  Ref<Object> ButtonOurStory, ButtonForParents, BlueActiveBg;
  Ref<Object> FullContent, FullContentMask, OurStoryContent, ForParentContent, PageContent;
  Ref<ScrollView> scroll;
  Ref<Object> ForParentHeader, ForParentText, BottomTextContainer;
  Ref<Text> ForParentsFoundersText;
  std::vector<Ref<Object>> sectionDots;
  std::vector<Ref<Object>> OurStoryHeaders;  // When the scroller lists none.
  Ref<Object> handle;
  Ref<Scrollbar> _scrollbarPoint;
  Ref<SectionScroller> scrollPositionManager;
  Vec2 handleSizeNormal{20, 40};
  bool isComeFromSetting = false;  // Shares without asking, where the gate has been passed already.

  std::string currentActiveButton;
  int CurrentPage = 1;

  static void Describe(Schema& schema);

  void HeaderButtonClick(Ref<Object> button);
  void OnCurrentValuechanged(int current);
  void OnCurrentValuechangedForRTL(int) {}

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  Routine ScaleAnimation(Ref<Object> button, std::function<void()> then);
  void ShowTab(const std::string& name, bool isFirst);
  Routine ShowHighlight(bool toStory);
  void OnBtnCloseClick(Ref<Object> button);
  void OnShareButtonClick(Ref<Object> button);
  void onNativeButtonPress();
  void shareOurStory(Ref<Object> button);
  void CheckReviewConditions();
  void FadeInOurStoryScreen();
  void MeasureStory();
  void ShowFounderLine();
  void ResetStory();
  void PlaceForParentsText();
  Routine JumpTo(Ref<Object> heading, int section);
  void MoveHandleToCurrentPage(float seconds);
  void SettleHandle();

  bool FromEnable = true;
  bool AllowInput = true;
};

}  // namespace tovin
