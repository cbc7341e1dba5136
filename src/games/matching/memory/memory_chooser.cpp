#include "games/matching/memory/memory_chooser.h"

#include "app/audio/asked_aloud.h"
#include "app/navigation/curtain.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"
#include "games/matching/memory/memory_game.h"
#include "home/flow/reward_rotation.h"
#include "localisation/text/texts.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

constexpr const char* kChoice = "isLetterToLetterCase";
enum Choice { kLettersOnly, kPicturesOnly, kBoth };

constexpr float kToggleLockSeconds = 1;

}  // namespace

TOVIN_COMPONENT(SelectMemoryCase);

void SelectMemoryCase::Describe(Schema& schema) {
  schema.Field("TitleText", &SelectMemoryCase::TitleText)
      .Field("boxes", &SelectMemoryCase::boxes_)
      .Field("Obj_Image", &SelectMemoryCase::Obj_Image)
      .Field("letterToLetter", &SelectMemoryCase::letterToLetter_)
      .Field("letterToImage", &SelectMemoryCase::letterToImage_)
      .Handler("SelectLetterToLetter", &SelectMemoryCase::SelectLetterToLetter)
      .Handler("SelectLetterToImage", &SelectMemoryCase::SelectLetterToImage)
      .Handler("OnContinueButtonClick", &SelectMemoryCase::OnContinueButtonClick)
      .Handler("OnCloseButtonPressed", &SelectMemoryCase::OnCloseButtonPressed);
}

void SelectMemoryCase::OnActivate() {
  UpdateTextAndImage();
  const int choice = Preferences::GetInt(kChoice, kLettersOnly);
  letterToLetter_->SetOnQuietly(choice != kPicturesOnly);
  letterToImage_->SetOnQuietly(choice != kLettersOnly);
  HandChoiceToGame();
}

void SelectMemoryCase::OnFirstFrame() {
  StackManager::close();  // The home screen.
  StackManager::Push(Self());
  AskOnEntry(*this, "select_cards");
}

void SelectMemoryCase::UpdateTextAndImage() {
  const std::string verb = Localised("txtBtnSelect");
  const std::string noun = Localised("txt_ModeinReport1");
  ShowWords(*TitleText, Constants::IsHindiLikeLanguage() ? noun + " " + verb : verb + " " + noun);

  const bool teachesAnotherScript =
      !Constants::IsLatinLanguage() && Constants::IsLatinLanguage(Constants::gameplayLocale);
  const std::string letter = teachesAnotherScript ? "A" : Localised("con_1");
  for (const Ref<Text>& box : boxes_) ShowWords(*box, letter);
  const std::optional<PictureWord> word = RandomWord(letter);
  if (const Sprite picture = word ? WordPicture(*word) : Sprite()) Obj_Image->sprite = picture;
}

void SelectMemoryCase::OnSwitched(Toggle& toggle) {
  const bool mayPress = InputLock::canInput();
  if (mayPress) InputLock::DisableInputForDelay(kToggleLockSeconds);
  const bool letters = letterToLetter_->IsOn();
  const bool pictures = letterToImage_->IsOn();
  if (!mayPress || (!letters && !pictures)) return toggle.SetOnQuietly(!toggle.IsOn());

  StackManager::PlayAudio();
  HandChoiceToGame();
  Preferences::SetInt(kChoice, letters && pictures ? kBoth : pictures ? kPicturesOnly : kLettersOnly);
}

void SelectMemoryCase::HandChoiceToGame() {
  Constants::isLetterToLetterCaseSelected = letterToLetter_->IsOn();
  Constants::isLetterToImageCaseSelected = letterToImage_->IsOn();
}

void SelectMemoryCase::OnContinueButtonClick() {
  if (GameUIController::AcceptPress(nullptr, Curtain::kSeconds)) Start(&SelectMemoryCase::ChangeScreen);
}

Routine SelectMemoryCase::ChangeScreen() {
  Curtain::Show();
  co_await Seconds(Curtain::kSeconds);
  Curtain::Hide();
  StackManager::close();
  Preferences::SetInt(MemoryCardScript::kJustChosen, 1);
  StackManager::SpawnObjectFromResource("UIPrefeb", kMemoryCardFrame.screenName);
  RewardRotation::Instance->CurrentLocation = "Main";
}

void SelectMemoryCase::OnCloseButtonPressed() {
  if (Curtain::IsShowing() || IsRunning(&SelectMemoryCase::CloseScreen)) return;
  StackManager::PlayAudio();
  Start(&SelectMemoryCase::CloseScreen);
}

Routine SelectMemoryCase::CloseScreen() {
  Stop(&SelectMemoryCase::ChangeScreen);
  co_await LeaveChooser(Self());
}

}  // namespace tovin
