#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "parents/family/family_links.h"

namespace tovin {

// The family's shop over the home screen: the maker's apps for the family, videos, shirts and books, wooden
// toys. A tile only asks the grown-up gate, which then comes back here to open what was chosen. A tab with
// nothing in it is not offered.
class FamilyShop : public FamilyLinks {
 public:
  static constexpr const char* kFolder = "UIPrefab";
  static constexpr const char* kName = "ShopPopUp";

  static inline Ref<FamilyShop> Instance;

  std::string CurrentToyName;
  bool IsToyAvailable = false;

  static void Describe(Schema& schema);
  // Whether there is anything at all to show.
  static bool IsOffered();

  // The chosen toy's page; the toy store's while none is chosen.
  static std::string WoodenToysURLLink();
  static std::string GetUrlOfTheItem(std::string_view itemName);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  void Fill();
  void LayOutColumns();
  void HeaderButtonClick(Ref<Object> tab);
  Routine Bounce(Ref<Object> button, std::function<void()> then);
  void SelectTab(Ref<Object> tab);
  void OnBtnCloseClick(Ref<Object> button);
  void onGameIconButtonClick(Ref<Object> tile);
  void OnShopButtonClick(Ref<Object> button);
  void OnItemsButtonClick(Ref<Object> tile);
  void OnToysButtonClick(Ref<Object> tile);
  void OnVideosButtonClick(Ref<Object> tile);
  std::string PageOfVideo(std::string_view name) const override;

  Ref<Object> ButtonApps, ButtonYoutube, ButtonShop, ButtonWoodenToys;
  Ref<Object> AppsContent, YoutubeContent, ShopContent, WoodenToyContent;
  Ref<Object> Common_Text, Wooden_Text;
  bool AllowInput = true;
  bool isFirstTime = true;
};

}  // namespace tovin
