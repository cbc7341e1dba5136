/*
 * Lets the child tick letters, pictures or both, and stores the choice on the device for the game
 * to read. Opening the screen sets the two toggles from the stored value; each switch either
 * writes a new value or is turned back. Continuing passes through the curtain to a new game
 * screen, while closing stops that change and leaves.
 */
#include "games/matching/memory/memory_chooser.h"

#include "app/audio/asked_aloud.h"
#include "app/audio/click_sound.h"
#include "app/navigation/curtain.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "games/matching/memory/memory_game.h"
#include "home/flow/reward_rotation.h"
#include "localisation/text/texts.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

using Pairs = MemoryChooser::Pairs;
// The stored numbers are the positions in Pairs, so reordering that enum would change the meaning
// of choices already saved.
constexpr DeviceValue<int> kChoice{"isLetterToLetterCase", static_cast<int>(Pairs::Letters),
                                   "Which cards the memory game deals: 0 letters, 1 pictures, 2 both."};

constexpr float kToggleLockSeconds = 1;

}  // namespace

TOVIN_COMPONENT(MemoryChooser);

void MemoryChooser::Describe(Schema& schema) {
  schema.Field("TitleText", &MemoryChooser::TitleText)
      .Field("boxes", &MemoryChooser::boxes_)
      .Field("Obj_Image", &MemoryChooser::Obj_Image)
      .Field("letterToLetter", &MemoryChooser::letterToLetter_)
      .Field("letterToImage", &MemoryChooser::letterToImage_)
      .Handler("SelectLetterToLetter", &MemoryChooser::SelectLetterToLetter)
      .Handler("SelectLetterToImage", &MemoryChooser::SelectLetterToImage)
      .Handler("OnContinueButtonClick", &MemoryChooser::OnContinueButtonClick)
      .Handler("OnCloseButtonPressed", &MemoryChooser::OnCloseButtonPressed);
}

void MemoryChooser::OnActivate() {
  UpdateTextAndImage();
  const Pairs chosen = Chosen();
  // Both is shown as two ticks: a stored 2 differs from Pictures and from Letters, so each toggle
  // is on.
  letterToLetter_->SetOnQuietly(chosen != Pairs::Pictures);
  letterToImage_->SetOnQuietly(chosen != Pairs::Letters);
}

// A stored value other than 0 or 1 is read as Both, so a stray 7 still gives a usable choice.
MemoryChooser::Pairs MemoryChooser::Chosen() {
  const int stored = kChoice.Get();
  return stored == static_cast<int>(Pairs::Letters)    ? Pairs::Letters
         : stored == static_cast<int>(Pairs::Pictures) ? Pairs::Pictures
                                                       : Pairs::Both;
}

void MemoryChooser::OnFirstFrame() {
  StackManager::close();  // The home screen.
  StackManager::Push(Self());
  AskOnEntry(*this, "select_cards");
}

void MemoryChooser::UpdateTextAndImage() {
  const std::string verb = Localised("txtBtnSelect");
  const std::string noun = Localised("txt_ModeinReport1");
  ShowWords(*TitleText, LanguageTraits::IsHindiLike() ? noun + " " + verb : verb + " " + noun);

  // When IsLatin() is false but the gameplay locale is Latin, the sample letter is A instead of
  // the localised one.
  const bool teachesAnotherScript =
      !LanguageTraits::IsLatin() && LanguageTraits::IsLatin(Session::gameplayLocale);
  const std::string letter = teachesAnotherScript ? "A" : Localised("con_1");
  for (const Ref<Text>& box : boxes_) ShowWords(*box, letter);
  const std::optional<PictureWord> word = RandomWord(letter);
  // Without a word or a picture for the letter, the image keeps the sprite it had.
  if (const Sprite picture = word ? WordPicture(*word) : Sprite()) Obj_Image->sprite = picture;
}

// The toggle has already flipped when this runs, so refusing a press means flipping it back. That
// happens while input is locked, or when no tick would remain: unticking letters with pictures off
// turns letters on again and stores nothing.
void MemoryChooser::OnSwitched(Toggle& toggle) {
  // Read before the lock is taken, since this press's own lock would otherwise count against it.
  const bool mayPress = InputLock::canInput();
  if (mayPress) InputLock::DisableInputForDelay(kToggleLockSeconds);
  const bool letters = letterToLetter_->IsOn();
  const bool pictures = letterToImage_->IsOn();
  if (!mayPress || (!letters && !pictures)) return toggle.SetOnQuietly(!toggle.IsOn());

  ClickSound::Play();
  const Pairs chosen = letters && pictures ? Pairs::Both : pictures ? Pairs::Pictures : Pairs::Letters;
  kChoice.Set(static_cast<int>(chosen));
}

void MemoryChooser::OnContinueButtonClick() {
  if (GameUIController::AcceptPress(nullptr, Curtain::kSeconds)) Start(&MemoryChooser::ChangeScreen);
}

Routine MemoryChooser::ChangeScreen() {
  Curtain::Show();
  co_await Seconds(Curtain::kSeconds);
  Curtain::Hide();
  StackManager::close();
  // Set before the game is spawned, because MemoryGame reads and clears it on activation to choose
  // its opening lock.
  MemoryGame::kJustChosen.Set(1);
  StackManager::SpawnObjectFromResource("UIPrefab", kMemoryCardFrame.screenName);
  RewardRotation::Instance->CurrentLocation = "Main";
}

void MemoryChooser::OnCloseButtonPressed() {
  if (Curtain::IsShowing() || IsRunning(&MemoryChooser::CloseScreen)) return;
  ClickSound::Play();
  Start(&MemoryChooser::CloseScreen);
}

Routine MemoryChooser::CloseScreen() {
  // Keeps a screen change still waiting on the curtain from spawning the game while the chooser is
  // being left.
  Stop(&MemoryChooser::ChangeScreen);
  co_await LeaveChooser(Self());
}

}  // namespace tovin
