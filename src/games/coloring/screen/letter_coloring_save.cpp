// The cheer that takes a finished picture to the gallery: the panel and the buttons make way, the picture
// slides to the middle and is saved, confetti, happy voices and a wobble, and then it flies into the gallery
// button while the next letter, prepared out of sight meanwhile, is revealed.
#include "app/capture/camera_script.h"
#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/scene/object.h"
#include "games/coloring/picture/drag_input_controller.h"
#include "games/coloring/screen/coloring_rules.h"
#include "games/coloring/screen/letter_coloring_audio_manager.h"
#include "games/coloring/screen/letter_coloring_manager.h"
#include "games/coloring/screen/right_color_panel.h"

namespace tovin {
namespace {

constexpr const char* kScreenShotName = "ScreenShotObject";
constexpr float kSlideSeconds = 0.5f;
constexpr float kNextButtonHiddenY = -120;
constexpr float kGalleryButtonShownY = -20;
constexpr float kToMiddleSeconds = 0.3f;
constexpr float kCaptureAt = 0.4f;
constexpr float kGalleryButtonDelay = 0.5f, kBeforeCheer = 0.5f;
constexpr float kCheerSeconds = 2.5f, kConfettiGap = 0.5f, kVoiceSeconds = 2.5f;
constexpr float kWobbleStep = 0.2f;
constexpr float kWobbleAngles[] = {2, -2, 1, 0};
constexpr float kFlightScale = 0.05f, kFlightSeconds = 0.5f;

void Play(const Ref<Particles>& effect) {
  if (effect) effect->Play();
}

// The object that carries the pictures to the gallery: its rectangle lies over the background's, so that the
// capture holds the background and the letter and nothing else.
Ref<Object> MakeCarrier(Object& safeArea, const Ref<Object>& background) {
  Object& carrier = Object::Create(kScreenShotName, Ref<Object>(&safeArea));
  carrier.scale = {1, 1};
  carrier.SetLocalPosition({});
  if (background) {
    const Vec2 size = background->Size() * background->scale;
    const Vec2 centre = safeArea.ToLocal(background->ToWorld(background->LocalRect().Centre()));
    carrier.SetSize(size);
    carrier.pivot = Vec2(0.5f, 0.5f) - centre / size;
  } else {
    carrier.SetSize(CameraScript::kGallerySize);
  }
  return Ref<Object>(&carrier);
}

}  // namespace

Routine LetterColoringManager::SaveRoutine() {
  ShowCloseHandle(false);
  if (nextButton) tween::MoveY(nextButton, kNextButtonHiddenY, kSlideSeconds);
  if (rightColorPanel) rightColorPanel->movePanelOutside();
  const Ref<Object> background = nameOfBg.empty() ? nullptr : safeArea->Find(nameOfBg);
  const Ref<Object> letter = nameOfSVG.empty() ? nullptr : safeArea->Find(nameOfSVG);
  screenShotObject = MakeCarrier(*safeArea, background);
  if (background) background->SetParent(screenShotObject);
  if (letter) letter->SetParent(screenShotObject);
  // The pictures stand left of the panel; with the panel gone, the middle of the screen is theirs.
  const float toMiddleX =
      background ? -safeArea->ToLocal(background->ToWorld(background->LocalRect().Centre())).x : 0;
  tween::MoveX(screenShotObject, toMiddleX, kToMiddleSeconds);

  co_await Seconds(kCaptureAt);
  CameraScript::CapturedScreen_Obj = screenShotObject;
  pictureSaved_ = false;
  const int unsavedBefore = CameraScript::UnsavedPictures();
  CameraScript::loadScreenForCapture(
      [self = Ref(this)](const std::string&) {
        if (self) self->pictureSaved_ = true;
      },
      /*toGallery=*/true);
  co_await Until(
      [this, unsavedBefore] { return pictureSaved_ || CameraScript::UnsavedPictures() > unsavedBefore; });
  // Nothing is cheered that did not happen; the home screen tells the grown-up.
  if (!pictureSaved_) {
    PutPictureBack(background, letter);
    co_return;
  }
  Play(TopConfettiParticle);

  indexOfLetter = coloring::NextLetterPlace(indexOfLetter, static_cast<int>(chars_load.size()));
  if (!chars_load.empty()) letterAsked_ = chars_load[indexOfLetter];
  Start(&LetterColoringManager::LetterSetup, false);
  LoadNextLetter = false;
  if (artGalleryButton) {
    tween::MoveY(artGalleryButton, kGalleryButtonShownY, kSlideSeconds)
        .Delay(kGalleryButtonDelay)
        .Then(this, [this] {
          if (screenShotObject) screenShotObject->SetParent(artGalleryButton);
        });
  }
  co_await Seconds(kBeforeCheer);

  LetterColoringAudioManager::PlayHappySound();
  AnimateLettersAndBG(true);
  co_await Seconds(kCheerSeconds);
  Play(middleConfettiParticle);
  co_await Seconds(kConfettiGap);
  Play(TopConfettiParticle);
  LetterColoringAudioManager::PlayAudio("Goal Completed Happy Kids Voice");
  co_await Seconds(kVoiceSeconds);

  Tween wobble = tween::Sequence(screenShotObject)
                     .Append(tween::Scale(screenShotObject, 1, kWobbleStep))
                     .Join(tween::Rotate(screenShotObject, kWobbleAngles[0], kWobbleStep).ShortestWay());
  for (size_t i = 1; i < std::size(kWobbleAngles); ++i)
    wobble.Append(tween::Rotate(screenShotObject, kWobbleAngles[i], kWobbleStep).ShortestWay());
  wobble.Append(tween::Scale(screenShotObject, kFlightScale, kFlightSeconds))
      .Join(tween::Move(screenShotObject, {0, 0}, kFlightSeconds));
  co_await wobble;

  LetterColoringAudioManager::PlayAudio("Coloring Image Going to Gellery");
  Play(artGalleryConfettiParticle);
  Destroy(screenShotObject);
  allowNextButtonClick = true;
  OnNextButtonClicked();
}

void LetterColoringManager::PutPictureBack(const Ref<Object>& background, const Ref<Object>& letter) {
  tween::MoveX(screenShotObject, 0, kToMiddleSeconds).Then(this, [this, background, letter] {
    for (const Ref<Object>& picture : {background, letter}) {
      if (picture && safeArea) picture->SetParent(safeArea);
    }
    StandOnEasel(background, letter);
    Destroy(screenShotObject);
    if (rightColorPanel) rightColorPanel->movePanelInside();
    if (nextButton) tween::MoveY(nextButton, kNextButtonShownY, kSlideSeconds);
    if (dragInputController) dragInputController->AllowPainting(true);
    ShowCloseHandle(true);
    allowNextButtonClick = true;
  });
}

}  // namespace tovin
