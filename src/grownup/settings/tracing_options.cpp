/*
 * Shows and changes three yes-or-no choices for tracing. A press handler passes its choice to
 * Choose, which updates the live setting, stores it for the child and redraws all three pairs from
 * the live settings. Opening the popup fits captions, sample letters and columns to the language
 * before the same redraw.
 */
#include <utility>

#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "grownup/settings/sub_screen.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/text/texts.h"
#include "localisation/ui_language.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

// Handed to AcceptPress by the model and stop choices; a press that it turns down changes nothing.
// The case choice does not pass through it.
constexpr float kLockSeconds = 0.5f;
constexpr const char* kSamplePrefix = "NumberImage_";
// The columns' distance apart: without the case column the other two move half of it to the middle.
constexpr float kColumnStep = 280;

// The active child's three choices for tracing, each a pair of pictures with one marked.
class TracingOptions : public SettingsPopup {
 public:
  // The close handler is inherited from SettingsPopup.
  static void Describe(Schema& schema) {
    schema.Field("firstbox", &TracingOptions::firstbox)
        .Field("secondbox", &TracingOptions::secondbox)
        .Field("CapitalABC", &TracingOptions::CapitalABC)
        .Field("SmallABC", &TracingOptions::SmallABC)
        .Field("showModel", &TracingOptions::showModel)
        .Field("dontShowModel", &TracingOptions::dontShowModel)
        .Field("allowBtw", &TracingOptions::allowBtw)
        .Field("dontAllowBtw", &TracingOptions::dontAllowBtw)
        .Field("Containers", &TracingOptions::Containers)
        .Handler("ShowModel", &TracingOptions::ShowModel)
        .Handler("AllowStopBtwn", &TracingOptions::AllowStopBtwn)
        .Handler("SelectLetterCaseButton", &TracingOptions::SelectLetterCaseButton)
        .Handler("OnCloseButtonPressed", &TracingOptions::OnCloseButtonPressed);
  }

 private:
  void OnActivate() override {
    const bool isLatin = LanguageTraits::IsLatin();
    for (const Ref<Object>& container : Containers) SampleFor(*container).SetActive(true);
    // Captions speak of capitals and small letters if either the interface language or the
    // gameplay language is Latin.
    const bool hasCase = isLatin || LanguageTraits::IsLatin(Session::gameplayLocale);
    ShowText(*firstbox, hasCase ? "gameplay_title_caps" : "txt_UPPERCASE");
    ShowText(*secondbox, hasCase ? "gameplay_title_small" : "txt_lowercase");
    // The flag guards a relative move: a second run would shift the columns by another 140. The
    // language is tested first, so the flag is set only when the column is really dropped, and a
    // later activation in another language can still drop it.
    if (CharactersManager::SmallsAreCapitals() && !std::exchange(caseColumnDropped, true)) DropCaseColumn();
    SetAllButtons();
  }

  // A script without case has no case to choose.
  void DropCaseColumn() {
    // CapitalABC must stay two levels below the card, which is where the names used here are
    // looked up.
    Object& card = *CapitalABC->ParentPointer()->ParentPointer();
    for (const char* name : {"txt_tracingCase", "Capital", "Small"}) card.At(name).SetActive(false);
    for (const char* name :
         {"txt_tracingModel", "ModelLeft", "ModelRight", "txt_tracingStops", "StopLeft", "StopRight"})
      card.At(name).anchoredPosition.x += kColumnStep / 2;
  }

  void ShowModel(bool show) {
    if (GameUIController::AcceptPress(nullptr, kLockSeconds))
      Choose(ChildSettings::showModel, ChildSettings::kShowModel, show);
  }

  void AllowStopBtwn(bool allow) {
    if (GameUIController::AcceptPress(nullptr, kLockSeconds))
      Choose(ChildSettings::allowStopBetween, ChildSettings::kAllowStopBetween, allow);
  }

  void SelectLetterCaseButton(bool capitals) {
    ClickSound::Play();
    Choose(ChildSettings::upperCase, ChildSettings::kUpperCase, capitals);
  }

  // The option is a reference to the live ChildSettings field. It must change before the redraw,
  // which reads it there and not from the stored value.
  void Choose(bool& option, const ChildValue<bool>& stored, bool value) {
    option = value;
    stored.Set(value);
    SetAllButtons();
  }

  void SetAllButtons() {
    Mark(ChildSettings::showModel, *showModel, *dontShowModel);
    Mark(ChildSettings::allowStopBetween, *allowBtw, *dontAllowBtw);
    Mark(ChildSettings::upperCase, *CapitalABC, *SmallABC);
  }

  // The picture in the language's own letters where there is one, else the English one.
  static Object& SampleFor(Object& container) {
    // For a uiLanguage of "de" this looks for "NumberImage_DE". Find may come back empty, so a
    // script without its own picture is allowed, but the English one has to be in each container.
    if (const Ref<Object> own = container.Find(kSamplePrefix + ToUpper(uiLanguage))) return *own;
    return container.At(std::string(kSamplePrefix) + "EN");
  }

  // Exactly one of the two is active afterwards, whichever was before.
  static void Mark(bool option, Object& whenOn, Object& whenOff) {
    whenOn.SetActive(option);
    whenOff.SetActive(!option);
  }

  Ref<Text> firstbox, secondbox;
  Ref<Object> CapitalABC, SmallABC, showModel, dontShowModel, allowBtw, dontAllowBtw;
  std::vector<Ref<Object>> Containers;  // Each has a sample letter for every script.
  bool caseColumnDropped = false;
};

}  // namespace

TOVIN_COMPONENT(TracingOptions);

}  // namespace tovin
