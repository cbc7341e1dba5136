/*
 * Opens a reward visit with either the sticker board or the stamp board, and joins it to the lion,
 * the rabbit, the sounds and the way back to the game. TakeTurn picks the board, and only that one
 * is laid out and listened to. Touch dragging waits for playTitle, which also starts the board's
 * help and brings on the lion. Both boards end in Celebrate, which shows the next button; closing
 * then hands back, and OnDeactivate restores what the visit changed.
 */
#include "rewards/boards/sticker_screen.h"

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/display/lion_placement.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/lion/sticker_lion.h"
#include "characters/rabbit/reward_rabbit.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "home/flow/between_rounds_walk.h"
#include "home/flow/reward_rotation.h"
#include "localisation/ui_language.h"
#include "profiles/stored/stored_value.h"
#include "rewards/boards/stamp_board.h"
#include "rewards/boards/sticker_board.h"

namespace tovin {
namespace {

// Visits that go to the sticker board before the two boards begin to alternate.
constexpr int kForcedVisits = 2;
constexpr const char* kStars = "Particles/prefab/stciker/stars";

constexpr float kOpeningLockSeconds = 2.3f;
constexpr float kRabbitDelay = 0.1f;
constexpr float kRabbitPeriod = 15;
constexpr float kHighlightDelay = 1.5f;

// Counts this visit, and tells whether it is the sticker board's turn.
bool TakeTurn() {
  const int visits = StickerScreen::kVisits.Get();
  StickerScreen::kVisits.Set(visits + 1);
  const int forced = StickerScreen::kStickerVisits.Get();
  // Uses the count from before this visit. If both counters start at 0, visits 0 and 1 are forced,
  // visit 2 is even and shows stickers too, and visit 3 is the first with stamps.
  if (forced >= kForcedVisits) return visits % 2 == 0;
  StickerScreen::kStickerVisits.Set(forced + 1);
  return true;
}

float TitleDelay() {
  // Still names the game she came from; OnDeactivate empties it at the end of the visit.
  const std::string& game = RewardRotation::Instance->CurrentLocation;
  return game == "Gameplay" || game == "FillTheBlank" || game == "Match" ? 2.2f : 2.5f;
}

const char* TitleVoice(bool stickers) {
  if (stickers) return "take_a_sticker";
  // Only the stamp title has a separate English clip; the sticker title has one name for all
  // languages.
  return uiLanguage == "EN" ? "Select your favorite stamp" : "pick_a_stamp";
}

}  // namespace

TOVIN_COMPONENT(StickerScreen);

void StickerScreen::Describe(Schema& schema) {
  using Screen = StickerScreen;
  schema.Field("container", &Screen::container)
      .Field("StampContainer", &Screen::StampContainer)
      .Field("rabbit", &Screen::rabbit)
      .Field("gameplay", &Screen::gameplay)
      .Field("thisSource", &Screen::thisSource)
      .Field("clip_stickerDrop", &Screen::clip_stickerDrop)
      .Field("clip_GiftShaking", &Screen::clip_GiftShaking)
      .Handler("DownSticker", &Screen::DownSticker)
      .Handler("dragSticker", &Screen::dragSticker)
      .Handler("PutStickerOnBoard", &Screen::PutStickerOnBoard)
      .Handler("OnNextButtonClick", &Screen::OnNextButtonClick)
      .Handler("OnPreviousButtonClick", &Screen::OnPreviousButtonClick)
      .Handler("stampClickButton", &Screen::stampClickButton)
      .Handler("OnCloseButtonPressed", &Screen::OnCloseButtonPressed)
      .Handler("StarBack", &Screen::StarBack)
      .Handler("animationDone", &Screen::animationDone)
      .Handler("playShaking", &Screen::playShaking)
      .Handler("addparticleonsticker", &Screen::addparticleonsticker);
}

void StickerScreen::OnFirstFrame() {
  RewardScreen::OnFirstFrame();
  Input::SetMultiTouch(false);
  InputLock::DisableInputForDelay(kOpeningLockSeconds);
  // Carry ignores moves while this is false; playTitle turns it on again.
  Session::isTouchAvailable = false;
  StackManager::Instance()->MainBackground->SetActive(false);
  // Needed before the boards and the rabbit are set up, as their callbacks reach through lion.
  CreateLion();

  showsStickers_ = TakeTurn();
  if (showsStickers_) {
    // Lets the lion know when a sticker is in her hand, which also keeps RabbitStickerBoard from
    // starting the rabbit.
    container->holdingChanged.Add(this, [this](bool holding) { lion->userInteractsWithSticker = holding; });
    container->placed.Add(this, &StickerScreen::OnStickerPlaced);
    container->LayOut();
  } else {
    StampContainer->finished.Add(this, &StickerScreen::Celebrate);
    StampContainer->LayOut();
  }
  CallEvery(kRabbitDelay, kRabbitPeriod, &StickerScreen::RabbitStickerBoard);
  CallAfter(TitleDelay(), &StickerScreen::playTitle);
}

void StickerScreen::OnDeactivate() {
  RewardScreen::OnDeactivate();
  Input::SetMultiTouch(true);
  // The rotation can be gone by now, and then there is no game to return to.
  if (!RewardRotation::Instance) return;
  // Read and emptied in one step; the old name is still needed below, where "Find" gets its lion
  // back.
  const std::string game = std::exchange(RewardRotation::Instance->CurrentLocation, "");
  if (!gameplay) return;
  gameplay->SetActive(true);
  if (game == "Find") gameplay->At("Lion").SetActive(true);
}

// He stays hidden until the title, when he takes over from the background's lion.
void StickerScreen::CreateLion() {
  Object& body = *Template("Animation/LionSticker").InstantiateAs("Lion", Self());
  lion = body.Get<StickerLion>();
  body.SetActive(false);
}

void StickerScreen::playTitle() {
  Session::isTouchAvailable = true;
  BgMusicController::playAudio(AssetBundleManager::LoadAudioFromAssetBundle(TitleVoice(showsStickers_), ""),
                               SoundType::_Vocal);
  if (showsStickers_) {
    container->OfferHelp();
  } else {
    StampContainer->OfferHelp();
  }
  const Ref<Object> background = BetweenRoundsWalk::Current();
  Object& body = lion->Self();
  body.scale = Vec2::All(LionPlacement::Scale());
  // Takes the exact spot of the background's lion if there is a background, so that the change
  // from one to the other does not show as a jump.
  body.anchoredPosition = background ? background->At("Lion").anchoredPosition : LionPlacement::Position();
  body.SetActive(true);
  // Hidden only once the new lion is visible, so there is no moment without one.
  BetweenRoundsWalk::HideLion();
  Start(lion->StickerScreen());
}

void StickerScreen::RabbitStickerBoard() {
  // Tried after 0.1 s and then every 15 s. A turn that falls while she holds a sticker is skipped,
  // not made up for.
  if (!lion->userInteractsWithSticker) Start(rabbit->StickerCollectRabit(showsStickers_));
}

void StickerScreen::DownSticker(const PointerEvent& event) { container->PickUp(event); }
void StickerScreen::dragSticker(const PointerEvent& event) { container->Carry(event); }
void StickerScreen::PutStickerOnBoard(const PointerEvent& event) { container->LetGo(event); }
void StickerScreen::OnNextButtonClick(Ref<Object> button) { container->ScrollTray(button, 1); }
void StickerScreen::OnPreviousButtonClick(Ref<Object> button) { container->ScrollTray(button, -1); }
void StickerScreen::stampClickButton(Ref<Object> panel) { StampContainer->Press(panel); }
// A drag does not outlast a pause. On a stamp visit no sticker is held, and the call changes
// nothing.
void StickerScreen::FromPause() { container->PutBack(); }

void StickerScreen::OnStickerPlaced(Object& sticker) {
  // The rabbit's repeated turns end here, before the celebration starts.
  CancelCall(&StickerScreen::RabbitStickerBoard);
  StarBack(sticker);
  Celebrate();
}

void StickerScreen::Celebrate() {
  ShowNextButton();
  Start(lion->StickeCollect());
}

void StickerScreen::OnCloseButtonPressed() {
  ClickSound::Play();
  HideNextButton();
  HandBack();
}

void StickerScreen::StarBack(Ref<Object> sticker) {
  Sound(clip_stickerDrop);
  Instantiate(kStars, sticker);
  // The sticker may have been destroyed within the 1.5 s, so the reference is checked again before
  // the highlights are put on it.
  CallAfter(kHighlightDelay, [sticker] {
    if (sticker) Instantiate("Particles/prefab/stciker/highlights", sticker);
  });
}

// Lines stickers up from the middle outwards, left and right by turns.
void StickerScreen::animationDone(Ref<Object> sticker) {
  constexpr float kMiddle = 0.75f, kFirstLeft = -0.8f, kFirstRight = 2.5f, kPitch = 1.6f, kRowY = -4.2f;
  const int turn = multiplier++;
  // Whole-number division pairs the turns: 1 and 2 give 0 steps out, 3 and 4 give 1. So x runs
  // 0.75, -0.8, 2.5, -2.4, 4.1 for turns 0 to 4.
  const float out = kPitch * ((turn - 1) / 2);
  const float x = turn == 0 ? kMiddle : turn % 2 == 1 ? kFirstLeft - out : kFirstRight + out;
  tween::MoveWorld(sticker, {x, kRowY}, 0.2f).Ease(Ease::InElastic);
}

void StickerScreen::playShaking() { Sound(clip_GiftShaking); }

void StickerScreen::addparticleonsticker() {
  // Covers the stickers from earlier visits as well as the new one, since each filled slot yields
  // its sticker.
  for (const Ref<Object>& sticker : container->Stickers()) Instantiate(kStars, sticker);
}

void StickerScreen::Sound(const AudioClip& clip) {
  // Effects played here follow the child's sound setting. The spoken title goes through
  // BgMusicController instead.
  if (ChildSettings::SoundIsOn()) AudioPlayer::PlayOneShotAudio(thisSource, clip);
}

}  // namespace tovin
