/*
 * Decides at the first frame whether the shop is offered, and sends links out to the desktop's
 * opener. A press goes through OpenAfterPress, which locks input and starts a delayed routine that
 * ends in Outward. An address that must wait for the gate is kept in per-run state until
 * OpenAddressLeft sends it down the same path.
 */
#include "parents/outward/shop_controller.h"

#include <utility>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "engine/core/run.h"
#include "engine/scene/schema.h"
#include "parents/outward/desktop.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr const char* kShopCountry = "US";
constexpr float kShopLockSeconds = 2;
constexpr float kShopDelay = 0.3f;

std::string& country = PerRun<std::string>();
bool& offersShop = PerRun(false);
std::string& addressAfterGate = PerRun<std::string>();

}  // namespace

TOVIN_COMPONENT(ShopController);

const std::string& ShopController::Country() { return country; }

bool ShopController::OffersShop() { return offersShop; }

void ShopController::OnFirstFrame() {
  country = Device::Current().locale.country;
  Log("Shop Controller :{}", country);
  // Settled once, here. Until this frame the country is empty and no shop is offered.
  offersShop = country == kShopCountry && !KeyboardMode::isKeyBoardNavigation;
  kLaunches.Set(kLaunches.Get() + 1);
}

void ShopController::OpenExternalURL(const std::string& url) {
  if (!url.empty()) desktop::Open(url, "txt_linkFailed");
}

void ShopController::OpenAfterPress(std::string url) {
  InputLock::DisableInputForDelay(kShopLockSeconds);
  // The address moves into the routine, which holds its own copy through the 0.3 s wait, when the
  // caller's string may be gone.
  Instance().Start(&ShopController::OpenCustomURL, std::move(url));
}

void ShopController::LeaveAddressForGate(std::string url) { addressAfterGate = std::move(url); }

void ShopController::OpenAddressLeft() {
  if (!addressAfterGate.empty()) OpenAfterPress(addressAfterGate);
}

Routine ShopController::OpenCustomURL(std::string url) {
  co_await Seconds(kShopDelay);
  Outward::openExternalURL(url);
}

// Outside the shop's country the address is empty; the books below have no such condition.
std::string ShopController::ShopURL() { return country == kShopCountry ? Settings().Address("shop") : ""; }

std::string ShopController::ShopURLBook() { return Settings().Address("books"); }

}  // namespace tovin
