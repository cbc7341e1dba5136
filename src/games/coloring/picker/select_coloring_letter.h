#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

class Button;
class ScreenNavigation;
class Pack;
class ScrollView;
class Selectable;
class Sprite;

// The way into letter coloring: a card for each capital letter that has a drawing to colour, three to a row,
// with a back button and, once a picture has been saved, the gallery's button.
class SelectColoringLetter : public Component {
 public:
  static void Describe(Schema& schema);

  void LetterClicked(Ref<Object> letterObj, std::string letter);
  void CloseButtonClicked(Ref<Object> button);
  void ArtGalleryButtonClicked(Ref<Object> button);
  void ArtGalleryCheckup();
  void SetupNavigation();

 private:
  void OnCreate() override;

  void ChooseLetters();
  void BuildCell(int index, const std::string& letter);
  void OpenColoring(std::string letter);
  void OpenGallery();
  static Ref<Object> OpenFromPack(const Pack& pack, const char* screen);

  Ref<ScrollView> ScrollRect;
  Ref<Object> Content;
  std::vector<Ref<Selectable>> selectables;
  std::vector<std::string> backgroundSprites;
  Ref<Button> closeButton;
  Ref<Button> ArtGalleryButton;
  Ref<Object> DummyLetter;
  std::vector<std::string> chars_load;
  std::vector<std::string> assetNames;
  const Pack* modebundle = nullptr;
  Ref<ScreenNavigation> explicitKeyboardNavigation;
  AudioClip clip_Title;
};

}  // namespace tovin
