#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "app/settings/session.h"
#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// A tab of the grown-up panel, as the room that owns its page describes it.
struct PanelTab {
  std::string buttonName;
  std::string titleId;
  std::string icon;
  std::string page;  // A template.
  Colour ringColour;
  bool leadsOutward = false;        // Not offered in a car.
  bool staysActive = false;         // Its page is only made invisible, so that its downloads go on.
  std::function<bool()> isOffered;  // With none, always.
};

// The grown-ups' area behind the gate. It takes the home screen's place, and opens on and closes from the
// first tab that it has.
class GrownupPanel : public Component {
 public:
  enum class ScreenList { Home, Settings, ParentApps, Worksheets };
  static constexpr const char* kFolder = "UIPrefab/NewSettingFlow";
  static constexpr const char* kName = "Setting_ScreenNew";

  static inline Ref<GrownupPanel> Instance;
  static constexpr const DeviceValue<int>& kLaunchCount = Session::kLaunchCount;
  static constexpr DeviceValue<int> kEverOpened{"IsSettingScreenOpenAnyTime", 0,
                                                "1 once the grown-ups' panel has been opened."};
  // The room that owns a tab's page offers it as the game is wired.
  static void OfferTab(ScreenList which, PanelTab tab) { tabs_[which] = std::move(tab); }
  // The first in the panel's order of the tabs offered.
  static ScreenList FirstOffered() { return tabs_.begin()->first; }

  ScreenList currentActiveScreen = ScreenList::Home;

  static void Describe(Schema& schema);
  // What the gate does unless it is asked for something else.
  static void Open();

  // To the first tab, and from there to the home screen.
  void DeviceBackCall();
  // Feedback for the buttons of its pages.
  void BtnClickRingParticle();
  static void onButtonClickSoundForSetting();
  void RequestForDownloadBannerBundle();
  Routine ShowNativeReviewAfterDelay(float delay);

 private:
  static inline auto& tabs_ = PerRun<std::map<ScreenList, PanelTab>>();

  struct ShownTab {
    Ref<Object> button;
    Ref<Object> page;
  };

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  void AddTab(ScreenList which, const PanelTab& tab);
  ScreenList FirstTab() const { return shown_.begin()->first; }
  void HeaderButtonClick(ScreenList which);
  Routine ScaleAnimation(ScreenList which);
  void SwitchTo(ScreenList which);
  void onCloseButtonPressed(Ref<Object> button);
  void Close();
  Routine CheckReviewConditions();

  Ref<Object> TabSelection, pages_;
  std::map<ScreenList, ShownTab> shown_;
  bool isRequestedForDownloadBanner = false;
};

}  // namespace tovin
