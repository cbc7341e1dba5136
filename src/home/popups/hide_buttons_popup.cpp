/*
 * Lets a grown-up switch side buttons of the home screen off for a child. On activation the popup
 * shows the choices that apply here and loads the toggles from ChildSettings; a toggle that is on
 * means its button is hidden. A change goes through Store, which updates the setting in memory and
 * the stored value together, so that the two agree.
 */
#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "home/screen/optional_buttons.h"
#include "home/screen/wooden_toy_button.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr float kQuietSeconds = 0.5f;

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
    // This toggle has no container field of its own, so its parent is hidden with it; the other
    // two have theirs.
    IsTovinRoomBtn->Self().Parent()->SetActive(optional_buttons::HasRoom());
    IsOurStoryContainer->SetActive(optional_buttons::HasForParents());
    MoreAppsContainer->SetActive(optional_buttons::HasMoreApps());
    ShowText(*IsOurStoryContainer->Get<Text>("Bg/Text"),
             LanguageTraits::HasMessageForAdults() ? "For_Parents" : "txtOurStorySettingsNew");
    // The shop entry gives way to the wooden toy button: it appears just when that one is not
    // shown.
    MoreAppsContainer->At("Shop_Non_Amazon").SetActive(!WoodenToyButton::Shown());
    Start(&HideButtonsPopup::SetToggleValue);
  }

  void OnFirstFrame() override { StackManager::Push(Self()); }

  Routine SetToggleValue() {
    // Silence begins before the toggles are set and lasts half a second longer, so a change
    // reported late by a toggle makes no click. Such a change is still stored, because Store tests
    // playAudio for the sound alone.
    playAudio = false;
    IsMoreBtn->SetOnQuietly(ChildSettings::moreAppsButton != 0);
    IsTovinRoomBtn->SetOnQuietly(ChildSettings::roomsButton != 0);
    IsOurStorybtn->SetOnQuietly(ChildSettings::ourStoryButton != 0);
    co_await Seconds(kQuietSeconds);
    playAudio = true;
  }

  void IsMoreApp(bool hide) { Store(ChildSettings::moreAppsButton, ChildSettings::kMoreAppsButton, hide); }
  void IsTovinRoom(bool hide) { Store(ChildSettings::roomsButton, ChildSettings::kRoomsButton, hide); }
  void IsOurStory(bool hide) { Store(ChildSettings::ourStoryButton, ChildSettings::kOurStoryButton, hide); }

  void Store(int& setting, const ChildValue<int>& stored, bool hide) const {
    if (playAudio) ClickSound::Play();
    // The flag becomes 1 for hidden and 0 for shown, and SetToggleValue reads any value other than
    // 0 as on.
    setting = hide;
    stored.Set(setting);
  }

  void onCloseClick(Ref<Object> button) { PressThen(button, 0, StackManager::close); }

  Ref<Toggle> IsMoreBtn, IsTovinRoomBtn, IsOurStorybtn;
  Ref<Object> IsOurStoryContainer, MoreAppsContainer;
  bool playAudio = true;
};

TOVIN_COMPONENT(HideButtonsPopup);

}  // namespace
}  // namespace tovin
