#include "parents/outward/shop_controller.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "engine/scene/schema.h"
#include "parents/outward/desktop.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr const char* kShopCountry = "US";
constexpr float kShopLockSeconds = 2;
constexpr float kShopDelay = 0.3f;

}  // namespace

TOVIN_COMPONENT(ShopController);

void ShopController::OnFirstFrame() {
  detectedCountryCode = Device::Current().locale.country;
  Log("Shop Controller :{}", detectedCountryCode);
  IsValidCountryForShop = detectedCountryCode == kShopCountry && !KeyboardMode::IsOn();
  CurrentAppLaunchForShop = kLaunches.Get() + 1;
  kLaunches.Set(CurrentAppLaunchForShop);
}

void ShopController::OpenExternalURL(const std::string& url) {
  if (!url.empty()) desktop::Open(url, "txt_linkFailed");
}

void ShopController::OpenAfterPress(std::string url) {
  InputLock::DisableInputForDelay(kShopLockSeconds);
  Instance().Start(&ShopController::OpenCustomURL, std::move(url));
}

Routine ShopController::OpenCustomURL(std::string url) {
  co_await Seconds(kShopDelay);
  Outward::openExternalURL(url);
}

std::string ShopController::ShopURL() {
  return detectedCountryCode == kShopCountry ? Settings().Address("shop") : "";
}

std::string ShopController::ShopURLBook() { return Settings().Address("books"); }

}  // namespace tovin
