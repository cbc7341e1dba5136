#pragma once

#include <string>

#include "app/settings/session.h"
#include "engine/scene/component.h"

namespace tovin {

class Text;

// The lion and his friends' older hub: their apps, videos, shirts and books on one screen, each button asking
// the grown-up gate first. The gate comes back here to open the chosen app or video.
class FamilyHub : public Component {
 public:
  static constexpr const char* kFolder = "UIPrefab";
  static constexpr const char* kName = "TovinFriendsMainScreen";

  static inline Ref<FamilyHub> Instance;

  Ref<Text> _Youtubetxt;
  Ref<Object> LeftPanel, RightPanel, _HeadingText;
  std::string SelectedGame, CurrentVideoName;
  Ref<Object> btn_lastvideo, btn_ShopTShirt, Backbtn;

  static void Describe(Schema& schema);

  // After a right answer at the gate.
  void OpenApplication();
  void YoutubeVideoLink();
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
  void AskGate(Ref<Object> button, float delay, Session::ScreenToOpen request);

  Ref<Object> AppsGrid, VideosGrid, VideosPage, _btn_visit, _ShopBook, Friends;
};

}  // namespace tovin
