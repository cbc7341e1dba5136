#pragma once

#include <string>
#include <vector>

#include "localisation/language_follower.h"

namespace tovin {

class Text;

// Gives its Text the range of sizes that suits the interface language.
//   <FontSizes><size Language="HI" FontSizeMin="12"
//   FontSizeMax="30"/></FontSizes>
class FontSizes : public LanguageFollower {
 public:
  struct LocaleFontSetting {
    std::string Language;  // A code, or "OTHER" for every code that the game does not know.
    int FontSizeMin = 2;
    int FontSizeMax = 43;

    static void Describe(Schema& schema);
  };

  // The onboarding popup puts itself here: Chinese and Japanese have sizes of their own while it exists.
  static inline Ref<Object> onboardingPopup;

  // These three matter only in Chinese and Japanese.
  bool IsForparentstext = false;
  bool customFontSize = false;
  int fontsize = 10;
  std::vector<LocaleFontSetting> FontSizeSettings;

  static void Describe(Schema& schema);

 private:
  void Refresh() override;
  void OnGameplayLanguageChanged() override {}
  void SizeForIdeographs(Text& text, const std::string& code) const;
};

}  // namespace tovin
