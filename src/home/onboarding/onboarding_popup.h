#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class Image;

enum class EnumOnBoardingHelp { OurImpactTab, OurstoryTab, ForParentsTab };

// The pages that cover the home screen on the first launch, and tell a grown-up what the game is.
class OnboardingPopup : public Component, public DragHandler {
 public:
  static inline Ref<OnboardingPopup> Instance;

  std::vector<EnumOnBoardingHelp> lstActiveTabs;
  int currentPageCount = 0;  // The shown page's index in lstActiveTabs.

  static void Describe(Schema& schema);

  void onNextButtonClick(Ref<Object> thisObject);
  void onPreviousButtonclick(Ref<Object> thisObject);
  void closeButton(Ref<Object> thisObject);
  // Pages count from 1 here.
  void ButtonOnOff(int currentPageNo);
  // Offers every page, whatever the language.
  void ForEditorLocalization();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnLateFrame() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  void InitializePopup();
  // Sets the pages' sides for the interface language.
  void MirrorPages();
  void SayHowToLeave();
  void EnableClose() { closeButtonIcon->SetActive(true); }
  void Close();
  Routine ChangePage(int step);
  void ShowCurrentPage();
  EnumOnBoardingHelp GetActiveTab(int index) const;
  Object& CurrentPage() const;

  Ref<Object> screenContainer, BottomButtonPanel, closeButtonIcon, imgLogo;
  std::vector<Ref<Image>> dots;
  Sprite whiteDOT, GreenDOT;
  float titleBounceAmplitude = 1.7f;
  bool pagesMirrored = false;
  std::optional<Vec2> touchDownPos;  // None once the swipe has turned its page.
};

}  // namespace tovin
