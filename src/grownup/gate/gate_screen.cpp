/*
 * Draws a question, collects the typed digits and tells the derived gate whether they are right.
 * Pad and keyboard both go through OnNumberClick, which compares only by whole strings. ShowTyped
 * redraws the slots from combinedpassword and puts the ink colour back, so it follows each change
 * of the text and comes before any right or wrong tint. The two routines hold the verdict on
 * screen for a moment before they act on it.
 */
#include "grownup/gate/gate_screen.h"

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "grownup/gate/question_card.h"
#include "localisation/text/texts.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr float kMatchSeconds = 0.5f;
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 2;
constexpr int kShakeVibrato = 20;
constexpr Colour kRightColour = Colour::Bytes(40, 128, 40, 255);
constexpr Colour kWrongColour = Colour::Bytes(200, 40, 70, 255);
constexpr float kSlotWidth = 68;
// The box grows with the answer: three digits give 32 + 3 * 68 = 236.
constexpr float kBoxMargin = 32;
constexpr float kSharedKeyFontSize = 30;
constexpr Vec2 kSharedKeyLabelPlace{20, -4};

}  // namespace

void GateScreen::Describe(Schema& schema) {
  schema.Field("card", &GateScreen::card_)
      .Field("inputArea", &GateScreen::inputArea)
      .Field("backBtn", &GateScreen::backBtn)
      .Field("NumberPad_Panel", &GateScreen::NumberPad_Panel)
      .Field("passwordText", &GateScreen::passwordText)
      .Field("underlines", &GateScreen::underlines_)
      .Handler("OnNumberClick", &GateScreen::OnNumberClick)
      .Handler("OnInputBack", &GateScreen::OnInputBack)
      .Handler("OnCloseButtonPressed", &GateScreen::OnCloseButtonPressed);
}

void GateScreen::OnActivate() {
  if (LanguageTraits::HasOwnDigits()) SetNumber();
  AskForAnAdult();
  // The spoken request is played again whenever the resolution changes.
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &GateScreen::AskForAnAdult);
}

void GateScreen::OnFirstFrame() {
  StackManager::Push(Self());
  const GateQuestion question = GateQuestion::Draw(Type());
  card_->Show(question);
  // Until this is set the answer has length 0, and OnNumberClick turns every digit away.
  cmprDigit = question.answer;
  inputArea->sizeDelta.x = kBoxMargin + kSlotWidth * cmprDigit.size();
  ShowTyped();
}

void GateScreen::AskForAnAdult() {
  const AudioClip voice = AssetBundleManager::LoadAudioFromAssetBundle("please_ask_an_adult_for_help", "");
  BgMusicController::playAudio(voice, SoundType::_SFX);
}

// Each key shows the language's own numeral beside the familiar one.
void GateScreen::SetNumber() {
  // The panel needs both labels for each key, such as "txt_7" and "txt_7_ar", as neither lookup is
  // tested.
  for (int key = 0; key <= 9; ++key) {
    const std::string digit = std::to_string(key);
    Object& own = *NumberPad_Panel->FindBelow("txt_" + digit + "_ar");
    own.SetActive(true);
    ShowWords(*own.Get<Text>(), InNumerals(digit, uiLanguage));
    Object& familiar = *NumberPad_Panel->FindBelow("txt_" + digit);
    familiar.anchoredPosition = kSharedKeyLabelPlace;
    familiar.Get<Text>()->fontSize = kSharedKeyFontSize;
    ShowWords(*familiar.Get<Text>(), "/" + digit);
  }
}

void GateScreen::OnFrame() {
  for (int digit = 0; digit <= 9; ++digit) {
    // Returns at the first key found, so a frame takes one digit at most, and Backspace only when
    // there was none.
    if (Input::KeyDown(DigitKey(digit)) || Input::KeyDown(KeypadKey(digit)))
      return OnNumberClick(std::to_string(digit));
  }
  if (Input::KeyDown(Key::Backspace)) OnInputBack();
}

void GateScreen::OnNumberClick(std::string digit) {
  // A full answer takes no more digits, which also keeps the text still while a wrong one shakes.
  if (!GameUIController::AcceptPress() || combinedpassword.size() >= cmprDigit.size()) return;
  combinedpassword += digit;
  ShowTyped();
  if (combinedpassword == cmprDigit) {
    // Backspace does not stop this routine, so the last digit can be deleted and typed again
    // within its half second; the test keeps the right answer from being carried out twice.
    if (!IsRunning(&GateScreen::OnStringMatch)) Start(&GateScreen::OnStringMatch);
  } else if (combinedpassword.size() == cmprDigit.size()) {
    // With the answer "12", typing "1" does nothing yet, and "13" ends up here.
    OnWrongAnswer();
  }
}

void GateScreen::OnInputBack() {
  ClickSound::Play();
  Stop(&GateScreen::WrongPassword);  // It would wipe the correction.
  // The text is ASCII, one byte to a digit, so this removes exactly one digit.
  if (!combinedpassword.empty()) combinedpassword.pop_back();
  ShowTyped();
}

void GateScreen::ShowTyped() {
  const bool ownNumerals = LanguageTraits::HasOwnDigits();
  for (size_t slot = 0; slot < passwordText.size(); ++slot) {
    const std::string digit = slot < combinedpassword.size() ? combinedpassword.substr(slot, 1) : "";
    ShowWords(*passwordText[slot], ownNumerals ? InNumerals(digit, uiLanguage) : digit);
    // A slot shows a digit, an underline while it waits for one, or nothing when it lies past the
    // answer's end. With the answer "12" and "1" typed, slot 0 shows the digit, slot 1 its line,
    // and slot 2 stays blank. There must be an underline for each text slot.
    underlines_[slot]->SetActive(digit.empty() && slot < cmprDigit.size());
  }
  TintTyped(palette::kInk);
  backBtn->SetActive(!combinedpassword.empty());
}

void GateScreen::TintTyped(Colour colour) {
  for (const Ref<Text>& slot : passwordText) slot->colour = colour;
}

Routine GateScreen::WrongPassword() {
  TintTyped(kWrongColour);
  for (const Ref<Text>& slot : passwordText)
    tween::ShakePosition(slot, kShakeStrength, kShakeSeconds, kShakeVibrato);
  // As long as the shake, so the digits are wiped when it ends.
  co_await Seconds(kShakeSeconds);
  combinedpassword.clear();
  ShowTyped();
}

Routine GateScreen::OnStringMatch() {
  TintTyped(kRightColour);
  co_await Seconds(kMatchSeconds);
  // The derived gate decides what follows, once the green has shown for half a second.
  co_await OnRightAnswer();
}

}  // namespace tovin
