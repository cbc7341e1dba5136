#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// Pairs a tab's button with its page.
struct TabSelection {
  Ref<Object> btnTab;
  Ref<Object> tabContent;

  static void Describe(Schema& schema);
};

// The older container of the settings, shop and more-apps pages, with badges for what is new and a rate-us
// row. It takes the place of the screen beneath it and gives way to a new home screen.
class TabbedPanel : public Component {
 public:
  static constexpr const char* kFolder = "UIPrefab";
  static constexpr const char* kName = "SettingTabs";
  static inline Ref<TabbedPanel> Instance;
  static constexpr DeviceValue<int> kShopSeen{"ShopScreenClicked", 0, "1 while the shop's badge is away."};
  static constexpr DeviceValue<int> kShopBadgeLaunch{
      "EnableShopBadgeCount", 0, "The shop's launch count at which its badge comes back."};
  static constexpr DeviceValue<int> kStoryOpened{"AppLaunchCountForOurHelpStory", 0,
                                                 "1 once the panel was opened at the story of the game."};

  Ref<Object> CurrentSelectedTAB, CurrentSelectedContent, TabSelectionButtonsPanel;
  Ref<Object> FadeKids_Badge, FadeParents_Badge, WhyItsFreeBadgeObj;
  std::vector<TabSelection> MainTabBtnSelect;  // The settings, the shop, the more apps.
  bool IsSoundInitialize = true;
  bool isOpenFromVideo = false;
  bool isInstaNotificationOnceShow = false;
  int ShowRateUsPopup = 0;
  int NextDisplayShopCount = 0;

  static void Describe(Schema& schema);
  void OnTabBtnClick(Ref<Object> button);
  void onShopPanelShow() { OnTabBtnClick(MainTabBtnSelect.at(1).btnTab); }
  // To a new home screen; the back key too.
  void OnCloseBtnClicked();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;

  void ShowShopBadge();
  void ShowBadges();
  void OpenRequestedTab();
  void Select(const TabSelection& tab);
  void ShowRateUsRow();
  void RateUsPromptStep(int launchCount);
  void OfferReviewLater();
  void ApplyDislike();
  void UpdateShopCount();
  void AdjustBackground();
  void OnRateUsRow();
  void OnNativeShareBtnClick(std::string app);
  Object& RateUsRow() const;
  Object& VideoRow() const;

  bool started_ = false;  // Its templates' links are made by the first frame.
};

}  // namespace tovin
