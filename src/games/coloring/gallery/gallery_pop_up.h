#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tovin {

class Button;
class ScreenNavigation;
class Pack;
class ScrollView;
class Selectable;

// Every picture that the coloring screen has saved, newest first, four to a row. A tap opens it large. A
// gallery just begun shows its few pictures larger, beside a friend and an empty frame that wait for the next
// one.
class GalleryPopUp : public Component {
 public:
  static void Describe(Schema& schema);

  Routine LoadGallery();
  void LetterClicked(Ref<Object> letterObj, Texture texture, std::string file);
  void CloseButtonClicked(Ref<Object> button);
  void SetupNavigation();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  // The cell of a picture; none when the file does not decode as a gallery picture.
  Ref<Object> AddCell(const std::string& file);
  void OpenPicture(Texture texture, std::string file);
  void ShowJustBegun();

  Ref<ScreenNavigation> explicitKeyboardNavigation;
  std::vector<Ref<Selectable>> selectables;
  Ref<Object> DummyLetter;
  Ref<Button> closeButton;
  Ref<ScrollView> scrollRect;
  Ref<Object> Content;
  Ref<Object> invitation;
  const Pack* assetBundle = nullptr;
};

}  // namespace tovin
