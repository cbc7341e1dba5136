#pragma once

#include <string>
#include <string_view>

#include "app/common/singleton.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// The one door through which a link leaves the game, and the country that decides whether there is a shop.
class ShopController : public Singleton<ShopController> {
 public:
  // The device's country, as the game started.
  static const std::string& Country();
  // The shop is offered in its country, and not while the keyboard steers.
  static bool OffersShop();
  static constexpr DeviceValue<int> kLaunches{"CurrentLaunchCountForShop", 0,
                                              "How many times the game was started, as the shop counts."};

  // The caller has passed the grown-up gate. An empty address opens nothing.
  static void OpenExternalURL(const std::string& url);
  // Locks input for 2 s and leaves by the game's way out 0.3 s after the press, so that the button is seen to
  // answer it.
  static void OpenAfterPress(std::string url);
  static std::string ShopURL();
  static std::string ShopURLBook();
  // A shop button named "btn_ShopTShirt" leads to the shirts, any other to the books.
  static bool IsShirtButton(std::string_view buttonName) { return buttonName == "btn_ShopTShirt"; }
  static std::string ShopURLOf(std::string_view buttonName) {
    return IsShirtButton(buttonName) ? ShopURL() : ShopURLBook();
  }
  // A shop button that asks the grown-up gate leaves the address that a right answer opens.
  static void LeaveAddressForGate(std::string url);
  // The right answer opens it, after the press, if one was left.
  static void OpenAddressLeft();

 private:
  void OnFirstFrame() override;
  Routine OpenCustomURL(std::string url);
};

}  // namespace tovin
