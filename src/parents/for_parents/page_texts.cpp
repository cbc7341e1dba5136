// Small helpers for the texts and variants of a page, for any screen to carry.
#include <algorithm>

#include "app/navigation/game_ui_controller.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr float kFadeDelay = 0.6f;
constexpr float kFadeSeconds = 0.3f;

// Keeps, of an object's variants, the one for the language: in a right-to-left language the one named for
// its code, elsewhere any but those.
class LanguageVariant : public Component {
  void OnFirstFrame() override {
    static constexpr std::string_view kRightToLeft[] = {"FA", "AR", "UR", "IW"};
    const std::string_view name = Self().name;
    if (GameUIController::IsRTLlangugaes()) {
      Self().SetActive(name == uiLanguage);
    } else {
      Self().SetActive(std::ranges::find(kRightToLeft, name) == std::end(kRightToLeft));
    }
  }
};
// The small helpers of a page's texts live together: each is a few lines.
TOVIN_COMPONENT(LanguageVariant);

// A text whose words may differ in English or be shown in capitals.
class PageText : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("txtID", &PageText::txtID)
        .Field("forceUpperCase", &PageText::forceUpperCase)
        .Field("forceAlternateEnglishText", &PageText::forceAlternateEnglishText)
        .Field("AlternateEnglishText", &PageText::AlternateEnglishText)
        .Field("isnepalitohindi", &PageText::isnepalitohindi);
  }

 private:
  void OnCreate() override { thisText = Self().Get<Text>(); }
  void OnActivate() override {
    LocaleManager::OnLocaleChangedEvent.Add(this, &PageText::OnLocaleChanged);
    if (LocaleManager::currentLocale) OnLocaleChanged(*LocaleManager::currentLocale);
  }
  void OnDeactivate() override { LocaleManager::OnLocaleChangedEvent.Remove(this); }

  void OnLocaleChanged(const Locale& locale) {
    if (locale.languageLocale == "NE") LocaleManager::ChangeFontForText(*thisText, false, isnepalitohindi);
    if (!txtID.empty()) ShowText(*thisText, txtID);
    if (forceAlternateEnglishText && locale.languageLocale == "EN")
      ShowWords(*thisText, AlternateEnglishText);
    if (forceUpperCase) ShowWords(*thisText, ToUpperIn(locale.languageLocale, thisText->text));
  }

  std::string txtID, AlternateEnglishText;
  bool forceUpperCase = false, forceAlternateEnglishText = false, isnepalitohindi = false;
  Ref<Text> thisText;
};
// A helper of a page's texts, like the one above.
TOVIN_COMPONENT(PageText);

// Fades its object in a little after it first shows.
class DelayedFadeIn : public Component {
  void OnFirstFrame() override {
    CallAfter(kFadeDelay, [this] { tween::Fade(Self(), 1, kFadeSeconds); });
  }
};
// A helper of a page's texts, like the ones above.
TOVIN_COMPONENT(DelayedFadeIn);

// Holds a text that sizes itself to no wider than `maxWidth`. Some scripts need to keep growing.
class CappedWidth : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("maxWidth", &CappedWidth::maxWidth); }

 private:
  void OnActivate() override { Start(&CappedWidth::Cap); }
  Routine Cap() {
    co_await EndOfFrame();
    static constexpr std::string_view kGrowing[] = {"GU", "PA", "BN"};
    if (std::ranges::find(kGrowing, uiLanguage) == std::end(kGrowing)) {
      if (const Ref<SizeFitter> fitter = Self().Get<SizeFitter>()) fitter->SetEnabled(false);
    }
    if (Self().Size().x > maxWidth) Self().SetSize({maxWidth, Self().Size().y});
  }

  float maxWidth = 0;
};
// A helper of a page's texts, like the ones above.
TOVIN_COMPONENT(CappedWidth);

}  // namespace
}  // namespace tovin
