#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tovin {

class Button;
class Image;

// One picture of the gallery, large, with share and print for a grown-up who has answered the gate.
class GallerySharePopUp : public Component {
 public:
  static void Describe(Schema& schema);
  // The open one, which the gate calls back after a right answer; none if there is none.
  static Ref<GallerySharePopUp> Open();

  void OnShareBtnClicked(Ref<Object> button);
  void OnPrintBtnClicked(Ref<Object> button);
  void OnCloseBtnClicked(Ref<Object> button);
  void PerformShare();
  void PerformPrint();

  std::string ArtGalleryImagePath;
  Texture texture;

 private:
  void OnFirstFrame() override;
  Routine ShowPicture();
  // Only a picture of the gallery leaves the game, whatever path was handed in.
  bool MayLeave() const;

  Ref<Button> shareBtn, printBtn, deleteBtn, closeBtn;
  Ref<Image> img;
};

}  // namespace tovin
