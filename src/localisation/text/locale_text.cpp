/*
 * Gives a Text the font and words of the interface language and hands it a function that makes
 * their display form. A language change passes through OnLocaleChanged, which sets font and words
 * first and then converts, at once or after a delay for right-to-left languages. The function is
 * called by the Text itself, and picks the conversion from the words, the language and the
 * component's flags.
 */
#include "localisation/text/locale_text.h"

#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"
#include "localisation/locale_manager.h"
#include "localisation/right_to_left/arabic_text_core.h"
#include "localisation/right_to_left/display_line.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

// IsArabicScript does not cover Hebrew, so "IW" is asked for separately.
bool InterfaceIsRightToLeft() { return LanguageTraits::IsArabicScript() || uiLanguage == "IW"; }

// Hebrew stores these two in the order in which they are drawn.
bool IsStoredAsShown(std::string_view id) {
  return uiLanguage == "IW" && (id == "txt_tagus" || id == "txt_getfeaturedon");
}

}  // namespace

// With CommonText, a few lines that fill a Text the same way.
TOVIN_COMPONENT(LocaleText);
// A few lines beside LocaleText, which fill a Text the same way.
TOVIN_COMPONENT(CommonText);

void LocaleText::Describe(Schema& schema) {
  schema.Field("iswrappingfixrequired", &LocaleText::iswrappingfixrequired)
      .Field("englishText", &LocaleText::englishText)
      .Field("IsTovinFriendstext", &LocaleText::IsTovinFriendstext)
      .Field("isAboutUs", &LocaleText::isAboutUs)
      .Field("delayedLoad", &LocaleText::delayedLoad)
      .Field("isFadeOutColor", &LocaleText::isFadeOutColor);
}

void LocaleText::AttachToEveryText() {
  // Removed first, so that a second call does not register the handler twice.
  Text::Created().Remove(ThisRun());
  Text::Created().Add(ThisRun(), [](Text& text) { Of(text); });
}

LocaleText& LocaleText::Of(Text& text) { return text.Self().GetOrAdd<LocaleText>(); }

void LocaleText::OnCreate() {
  thisText = Self().Get<Text>();
  // Remembers the font from before a language font replaces it; OnLocaleChanged goes back to it in
  // languages that have none.
  if (!defaultFont) defaultFont = thisText->font;
}

// The source may be wearing a language font or be hidden in mid-wait, so its own font and saved
// alpha have to come along.
void LocaleText::OnCopiedFrom(const Component& original) {
  const auto& source = static_cast<const LocaleText&>(original);
  defaultFont = source.defaultFont;
  formation = source.formation;
  alphaBeforeHiding_ = source.alphaBeforeHiding_;
}

void LocaleText::OnActivate() {
  LocaleManager::OnLocaleChangedEvent.Add(this, &LocaleText::OnLocaleChanged);
  OnLocaleChanged();
}

void LocaleText::OnDeactivate() {
  LocaleManager::OnLocaleChangedEvent.Remove(this);
  StopWaiting();
}

void LocaleText::OnLocaleChanged() {
  if (!thisText) return;
  if (const Locale* locale = LocaleManager::InterfaceLocale()) {
    thisText->font = locale->LanguageFont && !IsTovinFriendstext ? locale->LanguageFont : *defaultFont;
    RefreshWords();
  }
  // Ends a wait begun for the previous language, and brings a hidden text back before the new
  // choice is made.
  StopWaiting();
  if (delayedLoad > 0 && InterfaceIsRightToLeft()) {
    Start(&LocaleText::ConvertAfterDelay);
  } else {
    stringconversion();
  }
}

void LocaleText::RefreshWords() {
  // An id without a text leaves the present words in place.
  if (LocaleManager::GetTextFromID(thisText->id).empty()) return;
  thisText->text =
      formation ? LocaleManager::GetFormattedTextFromID(thisText->id, *formation) : Localised(thisText->id);
}

// With a `delayedLoad` of 1 the text converts after 2 seconds, or after 1 if `isAboutUs` is set.
// With `isFadeOutColor` it is invisible from the first second until then.
Routine LocaleText::ConvertAfterDelay() {
  thisText->SetDisplayForm({});
  co_await Seconds(delayedLoad);
  if (isFadeOutColor) alphaBeforeHiding_ = std::exchange(thisText->colour.a, 0.f);
  if (!isAboutUs) co_await Seconds(delayedLoad);
  stringconversion();
}

void LocaleText::StopWaiting() {
  Stop(&LocaleText::ConvertAfterDelay);
  // The exchange empties the saved alpha, so it is put back once and cannot overwrite a colour set
  // later.
  if (thisText && alphaBeforeHiding_) thisText->colour.a = *std::exchange(alphaBeforeHiding_, {});
}

// From here on the text converts itself whenever its words or its box change.
void LocaleText::stringconversion() {
  if (alphaBeforeHiding_) thisText->colour.a = *std::exchange(alphaBeforeHiding_, {});
  // Holds a Ref and tests it, as the Text may call this after the component has gone; it then gets
  // no display form.
  thisText->SetDisplayForm(
      [self = Ref(this)](const Text& text) { return self ? self->DisplayForm(text) : std::nullopt; });
}

// None means that the words are shown as they are stored. In a left-to-right interface, a mostly
// Arabic text is still converted whole, and a sentence with one Arabic name has just the name
// converted.
std::optional<std::string> LocaleText::DisplayForm(const Text& text) const {
  const std::string& words = text.text;
  if (englishText || IsStoredAsShown(text.id) || !NeedsDisplayForm(words)) return {};
  if (!InterfaceIsRightToLeft() && !ReadsRightToLeft(words))
    return ArabicTextCore::CorrectEmbeddedWords(words, text);

  const int digits =
      isAboutUs ? ArabicTextCore::GetNumberFormatForLanguage(uiLanguage) : ArabicTextCore::LATIN;
  // Asked before `iswrappingfixrequired`, so Hebrew is broken into lines whether that is set or
  // not.
  if (uiLanguage == "IW") return ArabicTextCore::CorrectWithLineWrapping_hebrew(words, text);
  if (!iswrappingfixrequired) return ArabicTextCore::CorrectString(words, digits);
  if (uiLanguage == "UR") return ArabicTextCore::CorrectWithLineWrapping_Urdu(words, text, digits);
  return ArabicTextCore::CorrectWithLineWrapping(words, text, digits);
}

void CommonText::Describe(Schema& schema) { schema.Field("txtID", &CommonText::txtID); }

// The words are looked up under "common" and not under the interface language, so no language
// change is listened for.
void CommonText::OnActivate() {
  if (!txtID.empty())
    ShowWords(*Self().Get<Text>(), LocaleManager::GetTextFromIDByLocaleCode(txtID, "common"));
}

}  // namespace tovin
