/*
 * Asks whether to switch to the language that has arrived or to go on in English. The texts are
 * filled in on the first frame from the awaited language, and either button closes the popup
 * before it sets off its switch.
 */
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "content/asset_bundle_manager.h"
#include "content/language/foreign_texts.h"
#include "content/language/language_download.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"

namespace tovin {

// Offers the language that the grown-up did not wait for, now that it has come.
class LanguageReadyPopup : public Component {
  using Popup = LanguageReadyPopup;

 public:
  static void Describe(Schema& schema) {
    schema.Field("buttonLeft_text_main", &Popup::buttonLeft_text_main)
        .Field("buttonLeft_text_sub", &Popup::buttonLeft_text_sub)
        .Field("buttonRight_text", &Popup::buttonRight_text)
        .Field("txtTitle", &Popup::txtTitle)
        .Handler("onOtherLanguageClick", &Popup::onOtherLanguageClick)
        .Handler("onEnglishLanguageClick", &Popup::onEnglishLanguageClick);
  }

 private:
  void OnActivate() override { StackManager::Push(Self()); }

  void OnFirstFrame() override {
    // If no language was ever awaited, the texts fall back to English.
    const std::string code = kAwaitedLanguage.IsSet() ? kAwaitedLanguage.Get() : "EN";
    ShowTextIn(code, *txtTitle, "txt_langdownloaded");
    ShowLanguageNames(code, *buttonLeft_text_main, *buttonLeft_text_sub);
    // English needs no second name in brackets, unlike the button on the left.
    ShowWordsIn("EN", *buttonRight_text, LanguageTitle("EN"));
    AssetBundleManager::ForgetSkippedLanguage();
  }

  void onOtherLanguageClick(Ref<Object> button) {
    // Checked before anything else, so that a refused press neither closes a screen nor starts a
    // switch.
    if (!GameUIController::AcceptPress(button)) return;
    StackManager::close();
    const std::string code = AssetBundleManager::FirstLaunchDownloadingBundle();
    // The pack is requested under its pack name, while the locale below takes the language code.
    AssetBundleManager::CacheOrDownloadAssetBundleCall(AssetBundleManager::PackNameFor(code));
    LocaleManager::ChangeLocale(code);
  }

  void onEnglishLanguageClick(Ref<Object> button) {
    if (!GameUIController::AcceptPress(button)) return;
    StackManager::close();
    // There is no ChangeLocale here: going on in English is left wholly to this call.
    AssetBundleManager::LoadEnglishBundle();
  }

  Ref<Text> buttonLeft_text_main, buttonLeft_text_sub, buttonRight_text, txtTitle;
};

TOVIN_COMPONENT(LanguageReadyPopup);

}  // namespace tovin
