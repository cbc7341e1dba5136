/*
 * Finds a word for the label's current letter and shows that word's picture, or else the image's
 * original sprite. Refresh starts two routines, one for the word picture and one for the second
 * image; both read the gameplay language after their wait. That wait is zero after activation and
 * becomes 0.3 seconds once letter data has loaded.
 */
#include "localisation/widgets/letter_word_picture.h"

#include "app/settings/session.h"
#include "content/sprite_getter.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/widgets/letter_label.h"

namespace tovin {
namespace {

using Picture = LetterWordPicture;

// Time for a new language's pictures to be unpacked.
constexpr float kUnpackingSeconds = 0.3f;

}  // namespace

TOVIN_COMPONENT(LetterWordPicture);

void Picture::Describe(Schema& schema) {
  schema.Field("thisImage", &Picture::thisImage)
      .Field("TargetGameObject", &Picture::TargetGameObject)
      .Field("isChangeImage", &Picture::isChangeImage)
      .Field("disableMainImageForEnglish", &Picture::disableMainImageForEnglish)
      .Field("imageSize", &Picture::imageSize)
      .Field("textConverter", &Picture::textConverter)
      .Field("isHindiSpriteChange", &Picture::isHindiSpriteChange)
      .Field("hindiLang_Sprite", &Picture::hindiLang_Sprite)
      .Field("ImageChangeObject", &Picture::ImageChangeObject)
      .Field("englishLang_Sprite", &Picture::englishLang_Sprite)
      .Field("otherLang_Sprite", &Picture::otherLang_Sprite)
      .Handler("RefreshImage", &Picture::RefreshImage)
      .Handler("SetTextConverter", &Picture::SetTextConverter)
      .Handler("SetImageSize", &Picture::SetImageSize);
}

void Picture::OnCreate() {
  if (TargetGameObject) thisImage = TargetGameObject->Get<Image>();
  // Noted before a word picture replaces it, since ShowWordPicture goes back to it for a letter
  // without one.
  if (thisImage) defaultSprite = thisImage->sprite;
  if (!textConverter) textConverter = Self().GetInParents<LetterLabel>();
}

void Picture::OnActivate() {
  // Cleared ahead of the base class's activation, so that a refresh started from there wouldn't
  // wait.
  IsFromLocaleChange = false;
  CharactersManager::OnCharacterDataLoadedEvent.Add(this, &Picture::OnLettersLoaded);
  LanguageFollower::OnActivate();
}

void Picture::OnDeactivate() {
  CharactersManager::OnCharacterDataLoadedEvent.Remove(this);
  LanguageFollower::OnDeactivate();
}

void Picture::OnLettersLoaded() {
  // Stays set until the next activation, so later calls to RefreshImage or SetTextConverter wait
  // as well.
  IsFromLocaleChange = true;
  Refresh();
}

void Picture::Refresh() {
  RefreshImage();
  Start(&Picture::SwapImage);
}

void Picture::RefreshImage() { Start(&Picture::ShowWordPicture); }

void Picture::SetTextConverter(Ref<LetterLabel> converter) {
  textConverter = converter;
  RefreshImage();
}

void Picture::SetImageSize(Vec2 size) {
  imageSize = size;
  if (thisImage) thisImage->Self().SetSize(size);
}

std::string Picture::GetCurrentLetterFromTextConverter() const {
  return textConverter ? textConverter->CurrentLetter() : "";
}

std::string Picture::GetWordForLetter(const std::string& letter) {
  std::vector<PictureWord> words = CharactersManager::WordsOf(letter);
  // A letter without words of its own is looked up among the English ones.
  if (words.empty()) words = CharactersManager::WordsOf(letter, "EN");
  for (const std::string& language : {Session::gameplayLocale, std::string("EN")}) {
    for (const PictureWord& word : words) {
      if (SpriteGetter::GetSprite(word.id, language)) return word.id;
    }
    // With English as the gameplay language both passes would be the same, so the second is
    // skipped.
    if (language == "EN") break;
  }
  return "";
}

float Picture::Delay() const { return IsFromLocaleChange ? kUnpackingSeconds : 0; }

Routine Picture::ShowWordPicture() {
  co_await Seconds(Delay());
  if (!isChangeImage || !thisImage) co_return;
  const std::string language = Session::gameplayLocale;
  const bool isHidden = language == "EN" && disableMainImageForEnglish;
  if (TargetGameObject) TargetGameObject->SetActive(!isHidden);
  if (isHidden) co_return;

  // Reset first, so a letter without a word doesn't keep the picture of the one before.
  thisImage->sprite = defaultSprite;
  const std::string word = GetWordForLetter(GetCurrentLetterFromTextConverter());
  if (word.empty()) co_return;
  if (const Sprite picture = SpriteGetter::GetSprite(word, language)) {
    // Hindi's own sprite takes the place of a picture that was found; where none was found, it
    // isn't shown either.
    thisImage->sprite = language == "HI" && isHindiSpriteChange ? hindiLang_Sprite : picture;
    SetImageSize(imageSize);
  } else {
    LogWarning("Failed to load sprite for imageId: {} in locale: {}", word, language);
  }
}

Routine Picture::SwapImage() {
  co_await Seconds(Delay());
  if (!ImageChangeObject) co_return;
  const Ref<Image> image = ImageChangeObject->Get<Image>();
  image->sprite = Session::gameplayLocale == "EN" ? englishLang_Sprite : otherLang_Sprite;
  // Comes after the sprite is set, since the native size is that of the sprite.
  image->SetNativeSize();
}

}  // namespace tovin
