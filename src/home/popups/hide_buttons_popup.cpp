#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "home/screen/optional_buttons.h"
#include "localisation/text/texts.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr float kQuietSeconds = 0.5f;
constexpr float kCloseLockSeconds = 0.9f;

// The child's switches, each 1 while its button is hidden from her home screen.
constexpr ChildValue<int> kMoreAppsHidden{"IsMoreAppBtn", 0, "1 while the more-apps button is hidden."};
constexpr ChildValue<int> kRoomsHidden{"IsTovinRoomBtn", 0, "1 while the rooms' button is hidden."};
constexpr ChildValue<int> kForParentsHidden{"IsOurStoryBtn", 0, "1 while the for-parents button is hidden."};

// The grown-up's popup that hides side buttons of the home screen from the active child.
class HideButtonsPopup : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("IsMoreBtn", &HideButtonsPopup::IsMoreBtn)
        .Field("IsTovinRoomBtn", &HideButtonsPopup::IsTovinRoomBtn)
        .Field("IsOurStorybtn", &HideButtonsPopup::IsOurStorybtn)
        .Field("IsOurStoryContainer", &HideButtonsPopup::IsOurStoryContainer)
        .Field("MoreAppsContainer", &HideButtonsPopup::MoreAppsContainer)
        .Handler("IsMoreApp", &HideButtonsPopup::IsMoreApp)
        .Handler("IsTovinRoom", &HideButtonsPopup::IsTovinRoom)
        .Handler("IsOurStory", &HideButtonsPopup::IsOurStory)
        .Handler("onCloseClick", &HideButtonsPopup::onCloseClick);
  }

 private:
  void OnActivate() override {
    IsTovinRoomBtn->Self().Parent()->SetActive(optional_buttons::HasRoom());
    IsOurStoryContainer->SetActive(optional_buttons::HasForParents());
    MoreAppsContainer->SetActive(optional_buttons::HasMoreApps());
    ShowText(*IsOurStoryContainer->Get<Text>("Bg/Text"),
             Constants::IsMessageForAdultsEnable() ? "For_Parents" : "txtOurStorySettingsNew");
    MoreAppsContainer->At("Shop_Non_Amazon").SetActive(!Constants::WoodenToyButtonVisibility());
    Start(&HideButtonsPopup::SetToggleValue);
  }

  void OnFirstFrame() override { StackManager::Push(Self()); }

  Routine SetToggleValue() {
    playAudio = false;
    IsMoreBtn->SetOnQuietly(Constants::IsMoreAppBtn != 0);
    IsTovinRoomBtn->SetOnQuietly(Constants::IsTovinRoomBtn != 0);
    IsOurStorybtn->SetOnQuietly(Constants::IsOurStoryBtn != 0);
    co_await Seconds(kQuietSeconds);
    playAudio = true;
  }

  void IsMoreApp(bool hide) { Store(Constants::IsMoreAppBtn, kMoreAppsHidden, hide); }
  void IsTovinRoom(bool hide) { Store(Constants::IsTovinRoomBtn, kRoomsHidden, hide); }
  void IsOurStory(bool hide) { Store(Constants::IsOurStoryBtn, kForParentsHidden, hide); }

  void Store(int& setting, const ChildValue<int>& stored, bool hide) const {
    if (playAudio) StackManager::PlayAudio();
    setting = hide;
    stored.Set(setting);
  }

  void onCloseClick(Ref<Object> button) {
    if (GameUIController::AcceptPress(button, kCloseLockSeconds))
      GameUIController::Popup_Open_Delay(button, 0, StackManager::close);
  }

  Ref<Toggle> IsMoreBtn, IsTovinRoomBtn, IsOurStorybtn;
  Ref<Object> IsOurStoryContainer, MoreAppsContainer;
  bool playAudio = true;
};

TOVIN_COMPONENT(HideButtonsPopup);

}  // namespace
}  // namespace tovin
