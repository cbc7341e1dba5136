// The lion and his friends' page of the grown-up panel: their apps, videos and shop.
#pragma once

#include "parents/family/family_links.h"

namespace tovin {

// Inside the panel its buttons act at once; as a screen of its own (`asksGate`) each asks the gate first.
class FamilyPage : public FamilyLinks {
 public:
  bool asksGate = false;

  static void Describe(Schema& schema);
  static bool IsOffered();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void onGameIconButtonClick(Ref<Object> tile);
  void OnShopButtonClick(Ref<Object> button);
  void OnVideosButtonClick(Ref<Object> tile);
  void OnVisitButtonClick(Ref<Object> button);
  void OnCloseButtonClick(Ref<Object> button);
  std::string PageOfVideo(std::string_view name) const override;

  Ref<Object> AppsGrid, VideosGrid, _btn_visit, _ShopBook, _btn_ShopTShirt, screen_;
};

}  // namespace tovin
