#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

// The makers' moving pictures on two picture sites. A site without its address has no button, and without
// either the popup is not offered.
class AnimatedGifsPopup : public Component {
 public:
  static constexpr const char* kFolder = "Prefabs/UIScreens";
  static constexpr const char* kName = "Animatedgifs_Popup";
  static constexpr const char* kGiphyButton = "Giphy";
  static constexpr const char* kTenorButton = "Tenor";

  static bool IsOffered();
  // The button named "Giphy" leads to the one site, any other to the other.
  static std::string AddressFor(const std::string& buttonName);

  std::string url;

  static void Describe(Schema& schema);

 private:
  void OnActivate() override;
  void OnAnimatedGifsButtonClicked(Ref<Object> button);
  void OnClosebtnPressed(Ref<Object> button);
  void OpenChosen();
  void Close();
};

}  // namespace tovin
