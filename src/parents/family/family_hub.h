#pragma once

#include "parents/family/family_links.h"

namespace tovin {

class Text;

// The lion and his friends' older hub: their apps, videos, shirts and books on one screen, each button asking
// the grown-up gate first. The gate comes back here to open the chosen app or video.
class FamilyHub : public FamilyLinks {
 public:
  static constexpr const char* kFolder = "UIPrefab";
  static constexpr const char* kName = "TovinFriendsMainScreen";

  Ref<Text> _Youtubetxt;
  Ref<Object> LeftPanel, RightPanel, _HeadingText;
  Ref<Object> btn_lastvideo, btn_ShopTShirt, Backbtn;

  static void Describe(Schema& schema);

  void AddInListForNavigation();
  void ResolutionUpdate(float width, float height);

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
  void FitAppsToStrip();
  std::string PageOfVideo(std::string_view name) const override;

  Ref<Object> AppsGrid, VideosGrid, VideosPage, _btn_visit, _ShopBook, Friends;
};

}  // namespace tovin
