/*
 * Fills a grid with the letters of one alphabet and case, and opens the tracing screen for the
 * letter that is pressed. A toggle that goes on leads to OnToggle, which stores the selection,
 * sets the tracing locale, rebuilds the tiles and then links them for the keyboard; each step
 * reads what the one before it left. A press runs ChangeScreen, which shows a badge, waits for the
 * curtain and hands over the letter. Session::tracingType and Session::tracingLocale carry the
 * choice between the methods, and isOpeningLetter_ keeps closing and opening from running against
 * each other.
 */
#include "tracing/chooser/letter_select.h"

#include <algorithm>

#include "app/audio/asked_aloud.h"
#include "app/audio/click_sound.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/curtain.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "engine/core/strings.h"
#include "engine/input/pointer_events.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/toggle.h"
#include "localisation/gameplay_language.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "tracing/chooser/open_tracing.h"
#include "tracing/common/traced_letters.h"

namespace tovin {
namespace {

// Up and down links jump by this many tiles, so it has to equal the number of tiles that the grid
// puts in a row.
constexpr int kColumns = 7;
constexpr Vec2 kModesForTwoAlphabets{0, 110};
constexpr Rect kGridForTwoAlphabets{{0, -255}, {850, 350}};
constexpr Rect kGridAlone{{0, -145}, {850, 450}};
constexpr float kMalayalamFontSize = 60;
constexpr float kRabbitStopDelay = 0.5f;
// Longer than kBadgeSeconds, so a second press is still refused while the badge of the first is
// showing.
constexpr float kPickLockSeconds = 1.5f;
constexpr float kBadgeSeconds = 0.7f;
constexpr Colour kLetterColour = Colour::Bytes(101, 61, 17);
constexpr Colour kHoverColour{1, 0, 0};
constexpr Colour kLipShade{0.8f, 0.76f, 0.8f};

void SetPlace(Object& object, const Rect& place) {
  object.anchoredPosition = place.min;
  object.sizeDelta = place.size;
}

bool OwnSmallsAreCapitals() { return CharactersManager::SmallsAreCapitals(ToUpper(uiLanguage)); }

// The alphabet and case that the chooser opens with.
int OpeningSelection(bool isEnglish, bool writing) {
  // The stored selection may come from another language or design, so it is mapped step by step to
  // one that is offered now. With only English letters and writing chosen, a stored kOwnSmall
  // becomes kEnglishSmall here and kEnglishCapitals in the last line.
  int selection = Session::tracingType;
  if (isEnglish && selection == Session::kOwnCapitals) selection = Session::kEnglishCapitals;
  if (isEnglish && selection == Session::kOwnSmall) selection = Session::kEnglishSmall;
  if (selection == Session::kOwnSmall && OwnSmallsAreCapitals()) selection = Session::kOwnCapitals;
  if (!writing) return selection;
  // Writing in a language outside the NonSVGLatinLanguage list has no choice of alphabet, so
  // whatever was stored gives way to the own capitals.
  if (!isEnglish && !LetterSelect::NonSVGLatinLanguage()) return Session::kOwnCapitals;
  return selection == Session::kEnglishSmall ? Session::kEnglishCapitals : selection;
}

// The font follows Session::tracingLocale, not the interface language, so setTracingLocale has to
// run before tiles or badges are made.
void ShowLetter(Text& text, std::string_view shown) {
  ShowWords(text, shown);
  if (LanguageTraits::IsLatin(Session::tracingLocale)) {
    text.font = LocaleManager::kDefaultFont;
  } else {
    LocaleManager::ChangeFontForText(text, false, true);
  }
}

void ShowChosen(Object& header, bool chosen) {
  header.At("Off").SetActive(!chosen);
  header.At("On").SetActive(chosen);
}

}  // namespace

TOVIN_COMPONENT(LetterSelect);

void LetterSelect::Describe(Schema& schema) {
  schema.Field("LetterContainer", &LetterSelect::LetterContainer)
      .Field("modesContainer", &LetterSelect::modesContainer)
      .Field("latinContainer", &LetterSelect::latinContainer)
      .Field("EngContainer", &LetterSelect::EngContainer)
      .Field("OtherHeader", &LetterSelect::OtherHeader)
      .Field("EnglishHeader", &LetterSelect::EnglishHeader)
      .Field("DisableObject", &LetterSelect::DisableObject)
      .Field("toggleEnCapital", &LetterSelect::toggleEnCapital)
      .Field("toggleEnSmall", &LetterSelect::toggleEnSmall)
      .Field("toggleOtherLeft", &LetterSelect::toggleOtherLeft)
      .Field("toggleOtherRight", &LetterSelect::toggleOtherRight)
      .Field("scrollRect", &LetterSelect::scrollRect)
      .Field("btnClose", &LetterSelect::btnClose)
      .Field("letterButton", &LetterSelect::letterButton)
      .Field("tileColours", &LetterSelect::tileColours)
      .Handler("OnToggle", &LetterSelect::OnToggle)
      .Handler("OnCloseButtonPressed", &LetterSelect::OnCloseButtonPressed);
}

bool LetterSelect::NonSVGLatinLanguage() {
  // Membership goes by these codes alone, compared in capitals, and takes in RU and UK, which are
  // written in Cyrillic.
  constexpr std::string_view kCodes[] = {"PL", "RO", "VI", "ES", "HU", "RU", "UK"};
  return std::ranges::count(kCodes, ToUpper(uiLanguage)) > 0;
}

void LetterSelect::OnCreate() {
  isEnglishLang = !LocaleManager::HasOwnLetters();
  for (const Ref<Object>& object : DisableObject) object->SetActive(!isEnglishLang);
  // With only English letters there are no own toggles to label or place, and the grid keeps the
  // place it was laid out with.
  if (isEnglishLang) return;
  modesContainer->anchoredPosition = kModesForTwoAlphabets;
  SetPlace(scrollRect->Self(), kGridForTwoAlphabets);
  LabelOwnToggles();
  // When small letters look the same as capitals, one toggle is enough: the small one is hidden
  // and the other moves to x = 0.
  if (!OwnSmallsAreCapitals()) return;
  ToggleFor(Session::kOwnSmall)->Self().SetActive(false);
  Object& capitals = ToggleFor(Session::kOwnCapitals)->Self();
  capitals.anchoredPosition.x = 0;
}

void LetterSelect::Offer(TracingDesignType design) {
  design_ = design;
  if (const Ref<Toggle> toggle = ToggleFor(OpeningSelection(isEnglishLang, IsWriting()))) toggle->SetOn(true);
  if (IsWriting()) LayOutForWriting();
}

void LetterSelect::OnFirstFrame() {
  // The screen on top is closed before this one is pushed; the other way round, the close would
  // fall on the chooser itself.
  StackManager::close();
  StackManager::Push(Self());
  Start(SeesawRabbit::instance->BottomEntry1());
  AskOnEntry(*this, "select_letter");
  CallAfter(kRabbitStopDelay, [] { DancingRabbit::instance->RabbitStopRoutines(); });
}

// Scripts without case begin with their vowels, which count as small letters.
Ref<Toggle> LetterSelect::ToggleFor(int selection) const {
  // With a Latin interface language kOwnCapitals is the left toggle, otherwise the right one. Code
  // that needs a certain case must therefore ask here instead of naming a side. A number outside
  // the four selections gives null.
  const bool capitalsFirst = LanguageTraits::IsLatin();
  switch (selection) {
    case Session::kEnglishCapitals: return toggleEnCapital;
    case Session::kEnglishSmall: return toggleEnSmall;
    case Session::kOwnSmall: return capitalsFirst ? toggleOtherRight : toggleOtherLeft;
    case Session::kOwnCapitals: return capitalsFirst ? toggleOtherLeft : toggleOtherRight;
    default: return nullptr;
  }
}

void LetterSelect::LabelOwnToggles() {
  const auto label = [this](int selection, std::string_view id) {
    for (const Ref<Text>& text : ToggleFor(selection)->Self().GetAllInChildren<Text>()) ShowText(*text, id);
  };
  const bool hasCase = LanguageTraits::IsLatin();
  label(Session::kOwnCapitals, hasCase ? "gameplay_title_caps" : "txt_UPPERCASE");
  label(Session::kOwnSmall, hasCase ? "gameplay_title_small" : "txt_lowercase");
  // Without an interface locale the header keeps the words it already has.
  if (!LocaleManager::InterfaceLocale()) return;
  for (const Ref<Text>& text : OtherHeader->GetAllInChildren<Text>()) {
    ShowWords(*text, LocaleManager::InterfaceLocale()->languageTitle);
  }
}

void LetterSelect::LayOutForWriting() {
  latinContainer->SetActive(false);
  // The listed languages keep their own two toggles and lose only the English ones. For the others
  // OpeningSelection has already settled on capitals, so the whole row of modes goes and the grid
  // grows from 350 to 450 units high.
  if (NonSVGLatinLanguage()) return EngContainer->SetActive(false);
  modesContainer->SetActive(false);
  SetPlace(scrollRect->Self(), kGridAlone);
}

void LetterSelect::OnToggle(Ref<Toggle> toggle) {
  // Changing the selection can report both the toggle that goes off and the one that goes on; only
  // the second may rebuild the grid.
  if (!toggle->IsOn()) return;
  // The exchange returns the old value, so the first fill, which no child has asked for, is silent
  // and later ones click.
  if (std::exchange(playaudio, true)) ClickSound::Play();
  // The loop relies on the Session selections being consecutive numbers from kEnglishCapitals up
  // to kOwnCapitals.
  for (int selection = Session::kEnglishCapitals; selection <= Session::kOwnCapitals; ++selection) {
    if (ToggleFor(selection) == toggle) Session::tracingType = selection;
  }
  setTracingLocale();
  GenerateAlphabetBlock(IsWriting() ? TracedAlphabet() : OfferedLetters());
  LetterNavigation();
}

void LetterSelect::setTracingLocale() {
  // Holds only while kOwnSmall and kOwnCapitals are numbered above both English selections.
  const bool own = Session::tracingType >= Session::kOwnSmall;
  Session::tracingLocale = own ? ToUpper(uiLanguage) : "EN";
  ShowChosen(*OtherHeader, own);
  ShowChosen(*EnglishHeader, !own);
  GameplayLanguage::tracingLocalizationtrigger();
}

void LetterSelect::GenerateAlphabetBlock(const std::vector<Letter>& letters) {
  LetterContainer->DestroyChildren();
  for (const Letter& letter : letters) {
    // The tile is named after the letter's load name, which ChangeScreen later reads back from the
    // pressed tile.
    const Ref<Object> tile = letterButton.InstantiateAs(letter.load, LetterContainer);
    // The colours repeat when they run out: with five of them, letter 7 takes the one at index 2.
    // The list must not be empty, as it is the divisor.
    const Colour colour = tileColours[letter.number % tileColours.size()];
    tile->Get<Image>("Face")->colour = colour;
    tile->Get<Image>("Lip")->colour = colour * kLipShade;
    Text& text = *tile->GetInChildren<Text>();
    ShowLetter(text, letter.show);
    if (Session::tracingLocale == "ML") text.fontSize = kMalayalamFontSize;
    tile->Get<Button>()->onClick.Add(this, [this, tile] { OnLetterPressed(tile); });
    PointerEvents& hover = *tile->Get<PointerEvents>();
    hover.onEnter.Add(this, [this, tile](const PointerEvent&) { OnLetterPointerEntered(tile); });
    hover.onExit.Add(this, [this, tile](const PointerEvent&) { OnLetterPointerExited(tile); });
  }
  // Any scrolling left from the previous alphabet is stopped first, or it would carry the new grid
  // away from its start.
  scrollRect->StopMovement();
  LetterContainer->anchoredPosition = {};
}

// One chain runs from the close button through the toggles and the letters, and back.
void LetterSelect::LetterNavigation() {
  std::vector<Ref<Selectable>> chain{btnClose};
  if (!isEnglishLang) chain.insert(chain.end(), {toggleOtherLeft, toggleOtherRight});
  chain.insert(chain.end(), {toggleEnCapital, toggleEnSmall});
  // The own small toggle that OnCreate may have hidden is dropped, so the chain steps over it. The
  // close button has to stay at index 0, where the links below expect it.
  std::erase_if(chain, [](const Ref<Selectable>& each) { return !each->Self().IsActiveSelf(); });
  const int firstLetter = std::ssize(chain);
  for (const Ref<Object>& tile : LetterContainer->Children()) chain.push_back(tile->Get<Button>());
  // The child comes to pick a letter, so the frame starts on the first one.
  if (firstLetter < std::ssize(chain))
    Self().Get<ScreenNavigation>()->lstOfDefaultSelectables = {chain[firstLetter]};

  const int count = std::ssize(chain);
  // Running past the last letter leads back to the close button, at index 0.
  const auto orClose = [&](int index) { return chain[index < count ? index : 0]; };
  btnClose->SetLinks(chain.back(), toggleEnCapital, chain.back(), toggleEnCapital);
  for (int i = 1; i < count; ++i) {
    const bool isLetter = i >= firstLetter;
    // With the close button and four toggles the letters start at index 5. Up from letter 13 goes
    // to 6, but up from 8 would give 1, which is no letter, so the first toggle is taken. Toggles
    // lead up to the close button and down to the first letter.
    const int above = !isLetter ? 0 : i - kColumns >= firstLetter ? i - kColumns : 1;
    chain[i]->SetLinks(chain[i - 1], orClose(i + 1), chain[above],
                       orClose(isLetter ? i + kColumns : firstLetter));
  }
}

void LetterSelect::OnLetterPointerEntered(Ref<Object> button) {
  if (!Curtain::IsShowing()) button->GetInChildren<Text>()->colour = kHoverColour;
}

void LetterSelect::OnLetterPointerExited(Ref<Object> button) {
  // Unlike the hover colour, this is set even under the curtain, so a tile that was lit when the
  // curtain came up doesn't stay lit.
  button->GetInChildren<Text>()->colour = kLetterColour;
}

void LetterSelect::OnLetterPressed(Ref<Object> button) {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(kPickLockSeconds);
  if (!Curtain::IsShowing()) Start(&LetterSelect::ChangeScreen, button);
}

Routine LetterSelect::ChangeScreen(Ref<Object> button) {
  const std::string letter = button->name;
  isOpeningLetter_ = true;
  // A change of alphabet would destroy the tiles, among them the one that carries the badge and is
  // looked up again below.
  AllowToggles(false);
  SeesawRabbit::instance->RabbitGoesDown();
  ClickSound::Play();
  ShowBadge(*button);
  co_await Seconds(kBadgeSeconds);

  KeyboardMode::ResetHighlightImageProperties();
  co_await Curtain::WaitUntilClosed();
  Curtain::Hide();
  // After success the chooser has been replaced and there is nothing to restore. After failure the
  // flag, the badge and the toggles are put back, so that another letter can be picked.
  if (OpenTracing(letter, design_)) co_return;
  isOpeningLetter_ = false;
  Destroy(button->Find("SelectedLetter"));
  AllowToggles(true);
}

void LetterSelect::ShowBadge(Object& button) {
  // Read before the badge becomes a child of the tile, since the badge brings a text of its own
  // that the search could find instead.
  const std::string shown = button.GetInChildren<Text>()->text;
  const Ref<Object> badge = Template("UIPrefab/SelectedLetter").InstantiateAs("SelectedLetter", button);
  ShowLetter(*badge->Get<Text>("txtLetter"), shown);
}

void LetterSelect::AllowToggles(bool allow) {
  for (const Ref<Toggle>& toggle : modesContainer->GetAllInChildren<Toggle>()) toggle->interactable = allow;
}

void LetterSelect::OnCloseButtonPressed() {
  // The click is heard even if CloseScreen then gives way to a letter that is opening, because
  // that is tested inside the routine.
  if (Curtain::IsShowing()) return;
  ClickSound::Play();
  Start(&LetterSelect::CloseScreen);
}

Routine LetterSelect::CloseScreen() {
  if (isOpeningLetter_) co_return;  // She gets the letter she picked; back from its game brings her here.
  KeyboardMode::ResetHighlightImageProperties();
  SeesawRabbit::instance->RabbitGoesDown();
  InputLock::DisableInputForDelay(Curtain::kSeconds);
  co_await NextFrame();
  Curtain::Hide();
  StackManager::close();
  StackManager::ReturnToMainScreen();
}

}  // namespace tovin
