#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "localisation/language_follower.h"

namespace tovin {

class LetterLabel;
class Image;

// Pictures a word that begins with a label's letter, and can swap a second image when the letters are not
// English.
//   <LetterWordPicture TargetGameObject="Picture" textConverter="Letter" imageSize="80"/>
class LetterWordPicture : public LanguageFollower {
 public:
  Ref<Image> thisImage;          // Keeps its own picture where the letter has none.
  Ref<Object> TargetGameObject;  // If given, its Image is `thisImage`.
  bool isChangeImage = true;
  bool disableMainImageForEnglish = false;  // Hides TargetGameObject.
  Vec2 imageSize{54, 54};
  Ref<LetterLabel> textConverter;  // By default the nearest, here or above.
  bool isHindiSpriteChange = false;
  Sprite hindiLang_Sprite;
  Ref<Object> ImageChangeObject;
  Sprite englishLang_Sprite, otherLang_Sprite;

  static void Describe(Schema& schema);

  std::string GetCurrentLetterFromTextConverter() const;
  // The first of the letter's words that has a picture, or "".
  static std::string GetWordForLetter(const std::string& letter);
  void RefreshImage();
  void SetTextConverter(Ref<LetterLabel> converter);
  void SetImageSize(Vec2 size);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Refresh() override;
  void OnLettersLoaded();

  float Delay() const;
  Routine ShowWordPicture();
  Routine SwapImage();

  Sprite defaultSprite;
  bool IsFromLocaleChange = false;
};

}  // namespace tovin
