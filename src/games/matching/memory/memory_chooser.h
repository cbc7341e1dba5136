#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovin {

class Image;
class Text;
class Toggle;

// Asks what the memory cards should pair: a letter with a letter, a letter with a picture, or both by turns.
class MemoryChooser : public Component {
 public:
  enum class Pairs { Letters, Pictures, Both };

  static void Describe(Schema& schema);
  // What the child ticked last, which the game deals.
  static Pairs Chosen();

  void SelectLetterToLetter() { OnSwitched(*letterToLetter_); }
  void SelectLetterToImage() { OnSwitched(*letterToImage_); }
  void OnContinueButtonClick();
  void OnCloseButtonPressed();
  Routine CloseScreen();

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void UpdateTextAndImage();
  void OnSwitched(Toggle& toggle);
  Routine ChangeScreen();

  Ref<Text> TitleText;
  std::vector<Ref<Text>> boxes_;
  Ref<Image> Obj_Image;
  Ref<Toggle> letterToLetter_, letterToImage_;
};

}  // namespace tovin
