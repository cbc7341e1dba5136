// Pictures that are drawn beforehand for each language.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "localisation/language_follower.h"

namespace tovin {

// Shows the one child that is named for the gameplay language; "EN" serves every language but the Indic ones
// and those others that have a child of their own.
class LanguagePictures : public LanguageFollower {
 public:
  bool forceUseLocaleCode = false;       // Goes by the interface language instead.
  bool EnglishAndOtherLangOnly = false;  // The children are "EN" and "Other".

  static void Describe(Schema& schema);
  void airplaneImageLocalize();

 private:
  void Refresh() override { CallAfter(0, &LanguagePictures::airplaneImageLocalize); }
  std::string ChildName() const;
};

// One language's icon, and where the hand points at it.
struct IconData {
  std::string LangId;  // Left out for the icon of all other languages.
  Sprite Img;
  Vec2 HandPosition;
  float ZHandRotation = 0;

  static void Describe(Schema& schema);
};

// Shows the icon of whichever language changed last, with a hand pointing at it.
//   <LanguageIcon _image="Icon" _hand="Hand"><icon Img="..."/><icon LangId="HI" Img="..."/>...
class LanguageIcon : public LanguageFollower {
 public:
  std::vector<IconData> IconsData;
  Ref<Object> _image, _hand;

  static void Describe(Schema& schema);
  void UpdateIconandPosition(const std::string& LangId);

 private:
  void OnCreate() override { OnLocaleChanged(); }
  void Refresh() override {}
  void OnLocaleChanged() override;
  void OnGameplayLanguageChanged() override;
};

}  // namespace tovin
