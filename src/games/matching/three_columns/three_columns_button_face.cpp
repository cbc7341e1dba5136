/*
 * Fills the game's button each time it is activated. One of two content objects is shown, and its
 * holders are filled in order, with letters as text or with a random picture for each letter. The
 * holder list in use needs at least three entries, since at() throws on a shorter one.
 */
#include "app/common/letter_case.h"
#include "app/settings/session.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/matching/three_columns/level_letters.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr float kPictureScale = 0.17f;

// Each text's name says which case it shows; any other shows both.
void SetTextForObject(const Object& holder, const std::string& capital) {
  const std::string small = CaseConversion::CustomLower(capital);
  for (const Ref<Text>& text : holder.GetAllInChildren<Text>()) {
    const std::string name = ToLower(text->Self().name);
    // The name is already in lower case, so "TextUpper" and "textupper" count alike. A name that
    // holds both "small" and "capital" shows the small letter, because that is tested first.
    const bool isSmall = Contains(name, "lower") || Contains(name, "small");
    const bool isCapital = Contains(name, "upper") || Contains(name, "capital");
    ShowWords(*text, isSmall ? small : isCapital ? capital : capital + small);
  }
}

void LoadSpriteForObject(const Object& holder, const std::string& capital) {
  const Ref<Image> image = holder.GetInChildren<Image>();
  const Sprite picture = ObjectPicture(GetRandomObject(capital));
  // The letters are not picked for having pictures, so one may have none; its image then keeps the
  // sprite, size and scale it had.
  if (!image || !picture) return;
  image->sprite = picture;
  image->SetNativeSize();
  // The native size keeps each picture's proportions, and one scale shrinks them all alike: a
  // native width of 600 shows as 102.
  image->Self().scale = Vec2::All(kPictureScale);
}

// The face of the three-column game's button: the first three letters in English, and pictures for them in
// any other language.
class ThreeColumnsButtonFace : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("OtherLanguageContent", &ThreeColumnsButtonFace::OtherLanguageContent)
        .Field("OtherObjects", &ThreeColumnsButtonFace::OtherObjects)
        .Field("IndianLanguageContent", &ThreeColumnsButtonFace::IndianLanguageContent)
        .Field("IndianObjects", &ThreeColumnsButtonFace::IndianObjects);
  }

 private:
  void OnActivate() override {
    const bool english = Session::gameplayLocale == "EN";
    OtherLanguageContent->SetActive(english);
    IndianLanguageContent->SetActive(!english);
    const Letters letters = LetterPool(LetterCase::Capital, kLevelLetters);
    for (size_t i = 0; i < kLevelLetters; ++i) {
      if (english) {
        SetTextForObject(*OtherObjects.at(i), letters[i]);
      } else {
        LoadSpriteForObject(*IndianObjects.at(i), letters[i]);
      }
    }
  }

  Ref<Object> OtherLanguageContent;  // Shown in English.
  Ref<Object> IndianLanguageContent;
  std::vector<Ref<Object>> OtherObjects, IndianObjects;
};

TOVIN_COMPONENT(ThreeColumnsButtonFace);

}  // namespace
}  // namespace tovin
