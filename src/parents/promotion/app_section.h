#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tovin {

// A list of the maker's apps with a large banner of the chosen one and a button that plays or fetches it.
// It lives inside the grown-up panel, so the button needs no gate.
class AppSection : public Component {
 public:
  static inline Ref<AppSection> Instance;  // The section that started last.

  std::string group;  // Of the apps it shows.
  std::string DownloadNowTxtID = "txt_appGet";
  std::string PlayNowTxtID = "txt_appPlay";

  static void Describe(Schema& schema);
  static bool HasApps(std::string_view group);

  void onGameClick(Ref<Object> tile);
  // From the banner pack, once it is at hand; otherwise the row's own picture, or the title on a card.
  void SetBannerImages();
  void BottomButtonActive(std::string_view gameName);
  void onDownloadOrPlayButtonClick(Ref<Object> button);
  void OpenApplication();

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  void PlayEntrance();

  Ref<Object> CurrentActiveGame, selectedImage, btnDownload, btnGameObjectPanel, BigBannerPanel, scroll_;
};

}  // namespace tovin
