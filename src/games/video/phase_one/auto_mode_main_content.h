#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/joining_word.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "games/video/common/bg_pattern_info.h"

namespace tovin {

class Animator;
class AudioSource;
class AutoModeSpineCharacterController;
class Image;
class Text;
class VideoPlayerPanel;

// The first phase of the video lesson: the letters one by one, each on a letter card beside its picture,
// with a friend's dance after every fourth and after the last. The sequence and the buttons are in
// auto_mode_main_content.cpp, the cards in letter_cards.cpp.
class AutoModeMainContent : public Component {
 public:
  static void Describe(Schema& schema);

  // From a card animation, through AnimationEventRelay.
  void OnAnimationEventFire(const std::string& param);
  // From the friend on stage, once the greeting or an interlude has played through.
  void OnMotivationAnimationCompleted(bool isFromIntro);
  void PauseVideo();
  void ResumeVideo();
  void StartPlay();

  void OnPlayerButtonClick(Ref<Object> tapped);
  void OnPlayPauseClick(Ref<Object> button);
  void OnNextButtonClick(Ref<Object> button);
  void OnPreviousButtonClick(Ref<Object> button);
  void EnableInput();

  Ref<Object> btnPrevious, btnNext, btnPlayPause;
  std::vector<Ref<Object>> lstSpineChar;
  // The show runs (it is not paused); the buttons take presses.
  bool isVideoPlaying = false;
  bool AllowInput = true;

  // For tests and tools: what is shown now.
  const std::string& CurrentLetter() const { return currentSelectedLetter; }
  bool HasFriendOnStage() const;
  int CardMotion() const { return animOptionIndex; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // The sequence.
  void LoadLetterList();
  void StartIntro();
  void LoadAudioAndImagesFromList(bool isFromNextButton);
  bool LoadLetter(int index);
  void LoadEnglishPicture();
  void LoadPictureAndWord();
  Routine SetImageAndPlayAudio();
  Routine PlayCurrentLetterAudioSequence();
  Routine AutoNextButton(bool isApplyDelay);
  Routine CallSpineAnimation(bool isApplyDelay);
  Routine ChangeVideo();
  Routine WaitForAdvance();
  void StopAdvancing();
  void QueueLetterSounds();
  void SetUpFriend(int index, bool isIntro);
  Ref<VideoPlayerPanel> Panel() const;
  void ScaleAnimation(Object& button, void (AutoModeMainContent::*then)());
  void ShowNextLetter(bool forward);
  void TogglePlay();
  void SkipForward();
  void SkipBack();

  // The cards.
  void BuildCards();
  void PrepareNextLetter() const;
  void DestroyCards();
  void ApplyPattern(const BGPatternInfo& pattern);
  void ApplyInterludeBackground(int friendIndex);
  void MoveLetterCard();
  void MovePictureCard();
  void OnResolutionChangedEvent(Vec2 size);
  void PauseCards(bool paused);

  // Set in the template.
  Ref<Object> ButtonContainer;
  Ref<AudioSource> audioSourceSound;
  Ref<AudioSource> audioSourceMusic;
  Ref<Object> VideoContent;
  Ref<Object> cloneLetter, cloneLetterEN, cloneImage, cloneImageEN;
  std::vector<BGPatternInfo> lstPatternInfo;

  // The letters.
  Ref<AutoModeSpineCharacterController> currentSpineController;
  int spineCharIndex = 0;
  std::vector<std::string> totalLetterList;
  std::vector<std::string> lstLettersForMotivation;
  int currentIndex = -1;
  std::string currentSelectedLetter;
  std::map<std::string, std::string> dicEnglishImagesNames;
  Sprite firstSprite;
  AudioClip firstAudio;
  AudioClip letterClip;
  JoiningWord isforClip;
  AudioClip introClip;
  // What is still to be said of the letter, each with the seconds it takes; a breath has no clip.
  struct Spoken {
    AudioClip clip;
    float seconds = 0;
  };
  std::vector<Spoken> lstCurrentLetterAudios;
  float currentLetterTotalDuration = 0;
  bool EndReachedAnimClip = false;
  bool isAutoPlayCoroutineStopped = false;
  bool startedSpineAnimation = false;

  // The cards.
  int patternIndex = -1;
  std::vector<int> lstAnimationOptions{1, 2, 3, 4};
  int animOptionIndex = -1;
  Ref<Object> objLetter, objImage;
  Ref<Text> text1, text2;
  Ref<Image> imgLetterPattern;
  Ref<Animator> animLetter;
  Ref<Image> ObjectImage;
  Ref<Animator> animObjectImage;
  float letterScaleVal = 1;
  float posXText = -250;
  float posXImage = 250;
  Tween tweenerMoveText, tweenerMoveImage;
};

}  // namespace tovin
