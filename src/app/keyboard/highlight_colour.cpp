/*
 * Chooses the frame's tint from the name of the top screen. The handler runs once on creation and
 * then whenever StackManager raises its screen status event, and it colours the object's own image
 * and its glow alike.
 */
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

TOVIN_COMPONENT(HighlightColour);

void HighlightColour::Describe(Schema& schema) {
  schema.Field("defaultColor", &HighlightColour::defaultColor)
      .Field("SettingColor", &HighlightColour::SettingColor)
      .Field("SettingColor_New", &HighlightColour::SettingColor_New);
}

void HighlightColour::OnCreate() {
  // The first one created keeps the place; later ones still tint themselves.
  if (!Instance) Instance = this;
  StackManager::OnScreenStatusUpdatedEvent.Add(this, &HighlightColour::OnScreenStatusUpdatedEventFire);
  // Called by hand for the screen that is already open, since the event only brings later changes.
  // The handler ignores the flag.
  OnScreenStatusUpdatedEventFire(true, StackManager::GetPeekScreenName());
}

void HighlightColour::OnScreenStatusUpdatedEventFire(bool, const std::string& screenName) {
  Log("Highlighter{}", screenName);
  // Names must match exactly, capitals included: "ShopPopUp" gets SettingColor, and a name not
  // listed gets defaultColor.
  Colour tint = std::ranges::count(kSettingsLikeScreens, screenName) > 0 ? SettingColor : defaultColor;
  // Runs last, so these two screens would keep SettingColor_New even if they were added to the
  // list above.
  if (screenName == "Setting_ScreenNew" || screenName == "OurStoryScreen") tint = SettingColor_New;
  Self().Get<Image>()->colour = Self().Get<Image>("glow")->colour = tint;
}

}  // namespace tovin
