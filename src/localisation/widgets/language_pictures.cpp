#include "localisation/widgets/language_pictures.h"

#include <algorithm>

#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "localisation/ui_language.h"

namespace tovin {

// One of the two pictures that change with the language, each too small for a file of its own.
TOVIN_COMPONENT(LanguagePictures);
// One of the two pictures that change with the language, each too small for a file of its own.
TOVIN_COMPONENT(LanguageIcon);

void LanguagePictures::Describe(Schema& schema) {
  schema.Field("forceUseLocaleCode", &LanguagePictures::forceUseLocaleCode)
      .Field("EnglishAndOtherLangOnly", &LanguagePictures::EnglishAndOtherLangOnly);
}

std::string LanguagePictures::ChildName() const {
  if (EnglishAndOtherLangOnly) return Session::gameplayLocale == "EN" ? "EN" : "Other";
  const std::string code = forceUseLocaleCode ? ToUpper(uiLanguage) : Session::gameplayLocale;
  // A script without case, such as Tamil's, counts as Latin, yet has letters of its own to show where the
  // picture gives it a child.
  return LanguageTraits::IsLatin(code) && !Self().Find(code) ? "EN" : code;
}

void LanguagePictures::airplaneImageLocalize() {
  const std::string shown = ChildName();
  for (const Ref<Object>& child : Self().Children()) child->SetActive(child->name == shown);
}

void IconData::Describe(Schema& schema) {
  schema.Field("LangId", &IconData::LangId)
      .Field("Img", &IconData::Img)
      .Field("HandPosition", &IconData::HandPosition)
      .Field("ZHandRotation", &IconData::ZHandRotation);
}

void LanguageIcon::Describe(Schema& schema) {
  schema.List("icon", &LanguageIcon::IconsData)
      .Field("_image", &LanguageIcon::_image)
      .Field("_hand", &LanguageIcon::_hand);
}

void LanguageIcon::OnLocaleChanged() { UpdateIconandPosition(uiLanguage); }
void LanguageIcon::OnGameplayLanguageChanged() { UpdateIconandPosition(Session::gameplayLocale); }

void LanguageIcon::UpdateIconandPosition(const std::string& LangId) {
  auto icon = std::ranges::find(IconsData, LangId, &IconData::LangId);
  if (icon == IconsData.end()) icon = std::ranges::find(IconsData, "", &IconData::LangId);
  if (icon == IconsData.end()) return;
  _image->Get<Image>()->sprite = icon->Img;
  _hand->anchoredPosition = icon->HandPosition;
  _hand->rotation = icon->ZHandRotation;
  for (const Object* above = _hand->ParentPointer(); above; above = above->ParentPointer())
    _hand->rotation -= above->rotation;
}

}  // namespace tovin
