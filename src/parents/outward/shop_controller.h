#pragma once

#include <string>
#include <string_view>

#include "app/common/singleton.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// The one door through which a link leaves the game, and the country that decides whether there is a shop.
class ShopController : public Singleton<ShopController> {
 public:
  static inline std::string& detectedCountryCode = PerRun<std::string>();
  static inline bool& IsValidCountryForShop = PerRun(false);
  static inline int& CurrentAppLaunchForShop = PerRun(0);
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

 private:
  void OnFirstFrame() override;
  Routine OpenCustomURL(std::string url);
};

}  // namespace tovin
