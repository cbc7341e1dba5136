#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class Image;
class ScrollView;

// Pages two strips of the family's hub: one of apps over up to three pages and one of two pages, the videos
// and the shop. Left alone each strip moves on by itself, the apps every 3 s and the other every 5 s; a hand
// turns either a page its way and puts its next move off. The dots under each strip follow its page. The
// videos scroll up and down under a hand and settle on whole rows when it lets them go.
class FamilyHubStrips : public Component {
 public:
  int appsCurrentPage = 1;  // 1 to 3.
  int shopCurrentPage = 1;  // 1 or 2.
  float instNextAnimationTime = 3;
  float instNextShopAnimationTime = 5;
  Sprite pagingEnable, pagingDisable, ShoppagingEnable, ShoppagingDisable;
  Ref<Image> page_1, page_2, page_3, pageshop_1, pageshop_2;
  Ref<Object> AppContent, ShopContent, BottomButton;
  Ref<ScrollView> scroll, scrollShop, scrollVideos;
  float delayforAnimation = 0.4f;
  bool isAllowScroll = false;
  float lastposition = 0;
  float Page1Pos = 0, Page2Pos = -557;

  static void Describe(Schema& schema);

  void OnValueChanged_Scroll(float position);
  void OnValueChanged_Scroll_ForShop(float position);
  void MoreAppsAnimationMove();
  void ShopAnimationMove();
  void CheckShopAvailable();
  // As many as the apps fill, from 1 to 3.
  int AppsPages() const;
  // After the apps strip has been laid out again.
  void RestAppsOnPage();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnLateFrame() override;

  void changebool();
  void changeboolshop();
  void ChangeFlag();
  void ToFirstPages();
  void LightAppsDot();
  void LightShopDot(int page);
  void SnapShop(int page);
  void EnableShopScroll();
  bool HasTwoShopPages() const;
  float AppsPageX(int page) const;
  int NearestAppsPage() const;
  void SlideApps(int page, float seconds);
  void SettleVideos();

  // Where our own slides left each strip, until the strip reports it.
  std::optional<float> shopSlideEnd_;
  float appsLastPosition_ = 0;
  bool isSettlingVideos_ = false;
};

}  // namespace tovin
