#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "games/coloring/picture/coloring_link.h"

namespace tovin {

class AudioSource;
class ColoringPageLayout;
class DragInputController;
class LetterColoring;
class LetterColoringAudioManager;
class Library;
class Particles;
class RightColorPanel;
class SvgHandler;

// The coloring screen: one letter standing on a background picture, coloured region by region. Once the
// child has painted, Next sends the picture to the gallery with a cheer, and the next letter of the alphabet
// comes on the next background. The child leaves by the close handle or the back key.
class LetterColoringManager : public Component, public ColoringScreenLink {
 public:
  static constexpr const char* kScreenName = "LetterColoring";

  // Asks the screen's animated pictures to cheer (true) or rest (false).
  Event<bool> AnimateLettersAndBG;

  Ref<Particles> TopConfettiParticle, middleConfettiParticle, artGalleryConfettiParticle;

  static void Describe(Schema& schema);
  // Tells the close handle and the back key how to leave the screen.
  static void Register();

  // The letter to begin on, from the picker before the screen's first frame; one without a drawing begins on
  // the first that has one.
  void BeginOn(std::string letter) { letterAsked_ = std::move(letter); }
  Routine LetterSetup(bool showLetter);
  // Makes the Next button usable or not.
  void NextButtonShow(bool show);
  void OnNextButtonClicked();
  void OnStartGameplay();
  // By the close handle or a second back press.
  void CloseScreen();
  // The picture's: a stroke starts and ends; a brush tile of the pack, by its name in a folder whose path
  // holds `parentName`, or none.
  void OnStrokeStarted() override;
  void OnStrokeEnded() override;
  Texture FindTexture(const std::string& textureName, const std::string& parentName) override;

  // For tests and the bench.
  const std::string& CurrentLetter() const { return nameOfSVG; }
  const std::string& CurrentBackground() const { return nameOfBg; }
  const std::vector<std::string>& Letters() const { return chars_load; }
  bool IsSaving() const { return !LoadNextLetter || !allowNextButtonClick; }

 private:
  static constexpr float kNextButtonShownY = 5;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  Routine SaveRoutine();
  // After a save that failed: the picture goes back to the easel, to be coloured on and saved again.
  void PutPictureBack(const Ref<Object>& background, const Ref<Object>& letter);
  void StandOnEasel(const Ref<Object>& background, const Ref<Object>& letter);
  void RevealPreparedLetter();
  void OnRevealed();
  void OnGalleryButtonBack();
  void OnArrivedInGallery();
  void ShowCloseHandle(bool show);
  std::vector<std::string> ColorableLetters() const;
  bool HasDrawing(const std::string& letter) const;

  Ref<LetterColoring> letterColoring;
  Ref<DragInputController> dragInputController;
  Ref<RightColorPanel> rightColorPanel;
  Ref<SvgHandler> svgHandler;
  Ref<ColoringPageLayout> pageLayout;
  Ref<LetterColoringAudioManager> letterColoringAudioManager;
  Ref<const Library> modebundle;
  std::vector<std::string> chars_load;
  std::vector<std::string> assetNames;
  bool isEnglish = false;
  std::string letterAsked_;  // The letter that the next LetterSetup shows.
  std::string nameOfSVG = "A";
  std::string nameOfBg = "BG 01";
  int indexOfLetter = 0;
  std::vector<std::string> backgroundSVGs;
  Ref<Object> closeBtn;
  Ref<AudioSource> audioSource;
  bool FirstTimeInputManage = true;
  bool LoadNextLetter = true;
  bool allowNextButtonClick = true;
  Ref<Object> nextButton, artGalleryButton, safeArea;
  Ref<Object> screenShotObject;
  bool pictureSaved_ = false;
  bool paintedSomething = false;  // A stroke has begun since the last letter came.
};

}  // namespace tovin
