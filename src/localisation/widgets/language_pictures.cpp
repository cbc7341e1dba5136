#include "localisation/widgets/language_pictures.h"

#include <algorithm>

#include "app/settings/constants.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "localisation/ui_language.h"

namespace tovin {

TOVIN_COMPONENT(ImageLocalization);
TOVIN_COMPONENT(IconUpdateOnLocaleChange);

void ImageLocalization::Describe(Schema& schema) {
  schema.Field("forceUseLocaleCode", &ImageLocalization::forceUseLocaleCode)
      .Field("EnlishAndOtherLanOnly", &ImageLocalization::EnlishAndOtherLanOnly);
}

std::string ImageLocalization::ChildName() const {
  if (EnlishAndOtherLanOnly) return Constants::gameplayLocale == "EN" ? "EN" : "Other";
  const std::string code = forceUseLocaleCode ? ToUpper(uiLanguage) : Constants::gameplayLocale;
  // A script without case, such as Tamil's, counts as Latin, yet has letters of its own to show where the
  // picture gives it a child.
  return Constants::IsLatinLanguage(code) && !Self().Find(code) ? "EN" : code;
}

void ImageLocalization::airplaneImageLocalize() {
  const std::string shown = ChildName();
  for (const Ref<Object>& child : Self().Children()) child->SetActive(child->name == shown);
}

void IconData::Describe(Schema& schema) {
  schema.Field("LangId", &IconData::LangId)
      .Field("Img", &IconData::Img)
      .Field("HandPosition", &IconData::HandPosition)
      .Field("ZHandRotation", &IconData::ZHandRotation);
}

void IconUpdateOnLocaleChange::Describe(Schema& schema) {
  schema.List("icon", &IconUpdateOnLocaleChange::IconsData)
      .Field("_image", &IconUpdateOnLocaleChange::_image)
      .Field("_hand", &IconUpdateOnLocaleChange::_hand);
}

void IconUpdateOnLocaleChange::OnLocaleChanged() { UpdateIconandPosition(uiLanguage); }
void IconUpdateOnLocaleChange::OnGameplayLanguageChanged() {
  UpdateIconandPosition(Constants::gameplayLocale);
}

void IconUpdateOnLocaleChange::UpdateIconandPosition(const std::string& LangId) {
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
