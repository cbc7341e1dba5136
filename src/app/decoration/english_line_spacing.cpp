/*
 * Sets the line spacing of its own object's text on activation, and again on a locale change if
 * development mode was on at that activation.
 */
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"
#include "platform/settings.h"

namespace tovin {
namespace {

// Gives English more room between its lines.
class EnglishLineSpacing : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("customLineSpacing", &EnglishLineSpacing::customLineSpacing)
        .Field("LineSpacingValue", &EnglishLineSpacing::LineSpacingValue);
  }

 private:
  static constexpr float kEnglishSpacing = 1.3f;

  void OnActivate() override {
    if (Settings().developmentMode)
      LocaleManager::OnLocaleChangedEvent.Add(this, &EnglishLineSpacing::TextSetup);
    TextSetup();
  }
  void OnDeactivate() override { LocaleManager::OnLocaleChangedEvent.Remove(this); }
  void TextSetup() {
    const float english = customLineSpacing ? LineSpacingValue : kEnglishSpacing;
    // EN gets 1.3, or LineSpacingValue when customLineSpacing is set; another language gets 1 even
    // then.
    Self().Get<Text>()->lineSpacing = uiLanguage == "EN" ? english : 1;
  }

  bool customLineSpacing = false;
  float LineSpacingValue = 1;
};
TOVIN_COMPONENT(EnglishLineSpacing);

}  // namespace
}  // namespace tovin
