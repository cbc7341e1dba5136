/*
 * Keeps the session's tracing set and language, the loaded choices and the letter grid in step
 * with the toggle that is on. SetLetters is the one path for that, run on the first frame and
 * again when a toggle turns on. A press on a letter goes through TaughtLetters, which stores it,
 * and then redraws only that cell and the start button. The sets list is filled once, and its
 * order also decides the keyboard order.
 */
#include "grownup/settings/teach_picker.h"

#include <algorithm>

#include "app/audio/click_sound.h"
#include "app/navigation/curtain.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/toggle.h"
#include "games/common/letter_chooser.h"
#include "localisation/gameplay_language.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr size_t kColumns = 8;
// About 0.39.
constexpr float kDimmedAlpha = 100 / 255.f;
// Names both the mark on a header and the mark on a chosen letter's cell.
constexpr const char* kMarker = "Selected";

void Caption(Toggle& toggle, const char* id) { ShowText(*toggle.Self().Get<Text>("Label"), id); }

}  // namespace

TOVIN_COMPONENT(TeachPicker);

void TeachPicker::Describe(Schema& schema) {
  schema.Field("toggleEnCapital", &TeachPicker::toggleEnCapital)
      .Field("toggleEnSmall", &TeachPicker::toggleEnSmall)
      .Field("toggleOtherLeft", &TeachPicker::toggleOtherLeft)
      .Field("toggleOtherRight", &TeachPicker::toggleOtherRight)
      .Field("latinContainer", &TeachPicker::latinContainer)
      .Field("OtherHeader", &TeachPicker::OtherHeader)
      .Field("EnglishHeader", &TeachPicker::EnglishHeader)
      .Field("LetterContainer", &TeachPicker::LetterContainer)
      .Field("scrollRect", &TeachPicker::scrollRect)
      .Field("StartBtn", &TeachPicker::StartBtn)
      .Field("btnClose", &TeachPicker::btnClose)
      .Handler("OnStartPressed", &TeachPicker::OnStartPressed)
      .Handler("OnCloseButtonPressed", &TeachPicker::OnCloseButtonPressed);
}

void TeachPicker::OnFirstFrame() {
  SmallPopup::OnFirstFrame();
  // The language's own sets go in before the English ones, which keeps the list in left to right
  // order.
  if (LocaleManager::HasOwnLetters()) OfferOwnLetters();
  sets_.push_back({toggleEnCapital, Session::kEnglishCapitals});
  sets_.push_back({toggleEnSmall, Session::kEnglishSmall});

  // The set last used may be one of a language that has been left since.
  const auto last = std::ranges::find(sets_, Session::tracingType, &SetToggle::set);
  // Falls back to the leftmost set: the language's own if it has letters, else English capitals.
  const SetToggle& first = last != sets_.end() ? *last : sets_.front();
  // Set quietly and before the listeners are added, so opening the popup plays no click and loads
  // the letters once.
  first.toggle->SetOnQuietly(true);
  SetLetters(first.set);
  for (const SetToggle& each : sets_) {
    each.toggle->onChange.Add(this, [this, set = each.set](bool isOn) {
      // Changing sets also turns a toggle off; only the one that turns on may load letters.
      if (!isOn) return;
      ClickSound::Play();
      SetLetters(set);
    });
  }
}

// A script without case has its vowels, which count as small letters, first.
void TeachPicker::OfferOwnLetters() {
  const bool hasCase = LanguageTraits::IsLatin();
  latinContainer->SetActive(true);
  ShowWords(*OtherHeader->GetInChildren<Text>(), LocaleManager::InterfaceLocale()->languageTitle);
  Caption(*toggleOtherLeft, hasCase ? "gameplay_title_caps" : "txt_lowercase");
  Caption(*toggleOtherRight, hasCase ? "gameplay_title_small" : "txt_UPPERCASE");
  if (CharactersManager::SmallsAreCapitals(ToUpper(uiLanguage))) {
    // One list of letters: its choice takes the end of the row.
    toggleOtherRight->Self().SetActive(false);
    toggleOtherLeft->Self().anchoredPosition = toggleOtherRight->Self().anchoredPosition;
    sets_.push_back({toggleOtherLeft, Session::kOwnCapitals});
    return;
  }
  // With case the left toggle means capitals; without it the left means small letters, so captions
  // and set numbers swap together.
  sets_.push_back({toggleOtherLeft, hasCase ? Session::kOwnCapitals : Session::kOwnSmall});
  sets_.push_back({toggleOtherRight, hasCase ? Session::kOwnSmall : Session::kOwnCapitals});
}

// The order matters: the grid reads the loaded choices, and the navigation links the cells that
// the grid has just made.
void TeachPicker::SetLetters(int set) {
  Session::tracingType = set;
  setTracingLocale(set == Session::kEnglishCapitals || set == Session::kEnglishSmall);
  taught_.Load(set);
  GenerateAlphabetBlock();
  LetterNavigation();
}

void TeachPicker::setTracingLocale(bool isEnglishSet) {
  // A uiLanguage of "de" gives "DE". This is set before the trigger below, so that whatever it
  // refreshes finds the new language.
  Session::tracingLocale = isEnglishSet ? "EN" : ToUpper(uiLanguage);
  EnglishHeader->At(kMarker).SetActive(isEnglishSet);
  OtherHeader->At(kMarker).SetActive(!isEnglishSet);
  GameplayLanguage::tracingLocalizationtrigger();
}

void TeachPicker::GenerateAlphabetBlock() {
  LetterContainer->DestroyChildren();
  for (const std::string& letter : taught_.Alphabet()) {
    // The cell is named after its letter, and presses and marks later read the letter back from
    // that name.
    const Ref<Object> cell = Template("Grownup/LetterCell").InstantiateAs(letter, LetterContainer);
    ShowWords(*cell->GetInChildren<Text>(), letter);
    cell->Get<Button>()->onClick.Add(this, [this, cell] { OnLetterButtonPressed(*cell); });
    ShowChoice(*cell);
  }
  ForceLayout(*LetterContainer);
  scrollRect->SetVerticalPosition(1);
}

// Left and right run through everything in reading order, and round again.
void TeachPicker::LetterNavigation() {
  const std::vector<Ref<Button>> cells = LetterContainer->GetAllInChildren<Button>();
  // The links below use the first and last cell, so there must be at least one.
  if (cells.empty()) return;
  std::vector<Ref<Selectable>> ring{btnClose};
  for (const SetToggle& each : sets_) ring.push_back(each.toggle);
  ring.insert(ring.end(), cells.begin(), cells.end());
  ring.push_back(StartBtn);

  // linkNext links the ring's next entry and moves on, so its calls must follow the ring's order:
  // close, toggles, cells, start.
  size_t place = 0;
  const auto linkNext = [&](Ref<Selectable> above, Ref<Selectable> below) {
    const size_t count = ring.size();
    // Adding count before taking 1 keeps the unsigned index from wrapping at place 0. With two
    // toggles and 26 letters the ring has 30 entries, and left of the close button is entry 29,
    // the start button.
    ring[place]->SetLinks(ring[(place + count - 1) % count], ring[(place + 1) % count], above, below);
    ++place;
  };
  const Ref<Selectable> firstToggle = ring[1];
  linkNext(StartBtn, firstToggle);
  for (size_t i = 0; i < sets_.size(); ++i) linkNext(btnClose, cells.front());
  for (size_t i = 0; i < cells.size(); ++i) {
    // Up and down move by a whole row of kColumns, which must match the grid's layout. With 26
    // letters, cell 17 leads down to cell 25, while cells 18 to 25 lead to the start button.
    linkNext(i < kColumns ? firstToggle : Ref<Selectable>(cells[i - kColumns]),
             i + kColumns < cells.size() ? cells[i + kColumns] : StartBtn);
  }
  linkNext(cells.back(), btnClose);
}

void TeachPicker::OnLetterButtonPressed(Object& cell) {
  if (Curtain::IsShowing()) return;
  ClickSound::Play();
  taught_.Flip(cell.name);
  ShowChoice(cell);
}

void TeachPicker::ShowChoice(Object& cell) {
  // The old mark goes first, so a cell never gathers two, and a letter just taken away loses its
  // mark.
  Destroy(cell.Find(kMarker));
  if (taught_.Has(cell.name)) {
    ShowWords(*Template("Grownup/TaughtLetter").InstantiateAs(kMarker, cell)->Get<Text>("txtLetter"),
              cell.name);
  }
  // Dimming changes only the look; OnStartPressed does its own check that something is chosen.
  StartBtn->Self().GetOrAdd<FadeGroup>().alpha = taught_.Any() ? 1 : kDimmedAlpha;
}

void TeachPicker::OnStartPressed() {
  if (taught_.Any() && !Curtain::IsShowing()) Start(&TeachPicker::OpenLetterSelectionScreen);
}

Routine TeachPicker::OpenLetterSelectionScreen() {
  ClickSound::Play();
  // Nothing waits after this, so hiding the curtain, closing and opening the chooser run in one
  // go.
  co_await Curtain::WaitUntilClosed();
  Curtain::Hide();
  StackManager::close();
  LetterChooser::Open(TracingDesignType::Normal);
}

void TeachPicker::OnCloseButtonPressed() {
  if (!Curtain::IsShowing()) ClickAndClose();
}

}  // namespace tovin
