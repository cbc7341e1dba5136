/*
 * Switches the games between English letters and those of the interface language. Each toggle
 * leads to Choose, which writes the session, stores the language and only then triggers the
 * localisation and the home button, so both work from the new values. OnActivate fits pictures and
 * titles to the interface language before OnFirstFrame marks the current choice.
 */
#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "localisation/gameplay_language.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "localisation/widgets/script_button.h"

namespace tovin {

// The popup that chooses whose letters the games teach: English or the interface language's own.
class ScriptChooser : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("EngToggle", &ScriptChooser::EngToggle)
        .Field("OtherToggle", &ScriptChooser::OtherToggle)
        .Field("ImgContainer", &ScriptChooser::ImgContainer)
        .Field("LatinMainText", &ScriptChooser::LatinMainText)
        .Handler("EnglangSelection", &ScriptChooser::EnglangSelection)
        .Handler("OtherLangSelection", &ScriptChooser::OtherLangSelection)
        .Handler("onCloseClick", &ScriptChooser::onCloseClick);
  }

 private:
  static constexpr float kCloseLockSeconds = 0.5f;

  void OnActivate() override {
    localeCode = ToUpper(uiLanguage);
    // Latin languages share the picture named EN; the others need a child named by their code,
    // such as ML. If no name matches, all the pictures are hidden.
    const std::string picture = LanguageTraits::IsLatin() ? "EN" : localeCode;
    for (const Ref<Object>& child : ImgContainer->Children()) child->SetActive(child->name == picture);
    for (const Ref<Text>& title : LatinMainText)
      ShowWords(*title, LocaleManager::InterfaceLocale()->languageTitle);
  }

  void OnFirstFrame() override {
    // The toggle is then set quietly, because going through Choose would click and put the tracing
    // type back to capitals.
    StackManager::Push(Self());
    (ToUpper(Session::gameplayLocale) == "EN" ? EngToggle : OtherToggle)->SetOnQuietly(true);
    RefreshHomeButton();
  }

  void EnglangSelection(bool isOn) {
    // The toggle that goes off reports too, and must not choose its language again.
    if (isOn) Choose("EN", Session::kEnglishCapitals);
  }

  void OtherLangSelection(bool isOn) {
    if (isOn) Choose(localeCode, Session::kOwnCapitals);
  }

  static void Choose(const std::string& language, int selection) {
    // A change of language starts with capitals, whichever case was selected before.
    Session::tracingType = selection;
    Session::gameplayLocale = language;
    ClickSound::Play();
    GameplayLanguage::kStored.Set(language);
    GameplayLanguage::gameplayLocalizationtrigger();
    RefreshHomeButton();
  }

  static void RefreshHomeButton() {
    // The popup also works where no home button exists.
    if (ScriptButton::instance) ScriptButton::instance->setProperVisibility();
  }

  void onCloseClick() {
    if (GameUIController::AcceptPress(nullptr, kCloseLockSeconds)) StackManager::close();
  }

  Ref<Toggle> EngToggle, OtherToggle;
  Ref<Object> ImgContainer;
  std::vector<Ref<Text>> LatinMainText;  // The language's own name, as chosen and as not chosen.
  std::string localeCode = "EN";
};

TOVIN_COMPONENT(ScriptChooser);

}  // namespace tovin
