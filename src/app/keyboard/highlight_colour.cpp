#include "app/keyboard/highlight_colour.h"

#include <algorithm>

#include "app/navigation/stack_manager.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// clang-format off
constexpr std::string_view kSettingsLikeScreens[] = {
    "LetterSelection", "Dropdown List", "PlayerSetting", "GrownUPScreen", "ReportCard", "ShopPopUp",
    "HideSettingScreen", "CertificateGetPopup", "workSheetPopup", "UpdateUser", "LanguageChangePopup",
    "NoInternetConnectionErrorPopup", "StickerShowcase", "ShopInMainScreenPopup", "DeleteUser",
    "HideMainScreenButtons", "YoutubePopup", "GrownUPScreenForUserSelect", "TeachMode", "DeleteAllPopup",
    "ModifyGrownUpScreen", "YoutubeWatchVideoScreen", "OnBoardingHelpPopup", "AddUpdateUserPopup", "AddUser",
    "SelectLetterCase"};
// clang-format on

}  // namespace

TOVIN_COMPONENT(HighlightColorChange);

void HighlightColorChange::Describe(Schema& schema) {
  schema.Field("defaultColor", &HighlightColorChange::defaultColor)
      .Field("SettingColor", &HighlightColorChange::SettingColor)
      .Field("SettingColor_New", &HighlightColorChange::SettingColor_New);
}

void HighlightColorChange::OnCreate() {
  if (!Instance) Instance = this;
  StackManager::OnScreenStatusUpdatedEvent.Add(this, &HighlightColorChange::OnScreenStatusUpdatedEventFire);
  OnScreenStatusUpdatedEventFire(true, StackManager::GetPeekScreenName());
}

void HighlightColorChange::OnScreenStatusUpdatedEventFire(bool, const std::string& screenName) {
  Log("Highlighter{}", screenName);
  Colour tint = std::ranges::count(kSettingsLikeScreens, screenName) > 0 ? SettingColor : defaultColor;
  if (screenName == "Setting_ScreenNew" || screenName == "OurStoryScreen") tint = SettingColor_New;
  Self().Get<Image>()->colour = Self().Get<Image>("glow")->colour = tint;
}

}  // namespace tovin
