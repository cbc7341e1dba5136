#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "games/video/phase_two/bunch_plan.h"

namespace tovin {

class Animator;
class AudioSource;
class AutoModeSpineCharacterController;
class Image;
class Text;
class VideoPlayerPanel;

// The show's letters in bunches: each letter comes into its place in a panel, wearing its pattern, and is
// spoken; the first of a bunch brings a friend who plays beside the panel; after the last the letters go and
// another friend dances on the stage. After the last bunch's dance the screen shows the letters one by one.
// In English the lion greets first. A tap shows the play and pause button.
class AutoModeMainContentPhase2 : public Component {
 public:
  static void Describe(Schema& schema);

  // --- Bound in the template ---
  void OnPlayerButtonClick(Ref<Object> tapped);
  // Also the screen's confirm keys, with `btnPlayPause`.
  void OnPlayPauseClick(Ref<Object> button);

  // --- Called by the screen and the friends ---
  void PauseVideo();
  void ResumeVideo();
  // A greeting or dance has played its repeats.
  void OnMotivationAnimationCompleted(bool isFromIntro);
  void StartPlay();

  // --- Delayed calls by name ---
  void EnableInput() { AllowInput = true; }
  void PlaceFriendForTheNewCanvas();

  void EnableDisableButtonPanel(bool isEnable);
  // "#RRGGBB" of a colour, alpha left out.
  static std::string ToHexRGB(const Colour& colour);

  // The plan and where the show stands in it; none before the first letter.
  const std::vector<VideoLettersInfo>& Plan() const { return lstAllLettersInfo; }
  const VideoLettersInfo* CurrentRecord() const;
  Ref<AutoModeSpineCharacterController> CurrentCharacter() const { return currentSpineController; }
  bool IsPlaying() const { return isVideoPlaying; }

  // Template.
  Ref<Object> ButtonContainer;
  Ref<Object> btnPlayPause;
  Ref<Object> VideoContent;
  Ref<Object> cloneLetter, cloneLetterPos;
  Ref<Object> BG_1, BG_2;
  // Copied by the friends for the bubble gun and each popped bubble.
  Ref<Object> particleBubble_Gun;
  Ref<Object> particleBubblePop;
  std::vector<BGPatternInfo> lstPatternInfo;
  std::vector<Ref<Object>> lstSpineChar;
  Ref<AudioSource> audioSourceSound;
  Ref<AudioSource> audioSourceMusic;

  // What the friends read: the side of the bunch on show.
  VideoLettersInfo currentSelectedLetter;
  bool isVideoPlaying = false;
  bool AllowInput = true;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void Greet();

  // --- The plan ---
  void FillDanceTable();
  void LoadCharacterList();
  void ResetLetterPanels();
  void LoadAudioAndImagesFromList();
  void getCurrentLetterAudio(const VideoLettersInfo& record);
  VideoLettersInfo* Current();

  // --- Playback (timed routines, started and stopped by name) ---
  Routine SetImageAndPlayAudio();
  Routine PlayCurrentLetterAudioSequence();
  Routine AutoNextButton();
  Routine CallSpineAnimationForLetters(bool isApplyDelay);
  Routine CallSpineAnimationForDance(bool isApplyDelay);
  Routine ChangeVideo();
  void ShowLetterInItsPlace(const VideoLettersInfo& record);
  void WearPattern(const BGPatternInfo& pattern, const std::string& letter);
  void SpeakLetter();
  void SetSpineCharacterPositionForLetters();
  void PrepareNextBunch() const;
  Ref<Object> SpineObjectOf(SpineCharacter character) const;
  void HideCurrentCharacter();

  // --- The button panel ---
  Routine ScaleAnimation(Ref<Object> target);
  void TogglePlayPause();
  void HoldStill(bool held);
  void OnResolutionChangedEvent(Vec2 size);

  std::vector<LetterSpineAnimationInfo> lstLetterSpineAnimations;
  std::vector<VideoLettersInfo> lstAllLettersInfo;
  Ref<Image> imgLetterPattern;
  Ref<Text> text1, text2;
  Ref<Animator> animLetter;
  std::vector<Ref<Animator>> lstAnimAllLetter;
  int currentIndex = -1;
  int patternIndex = -1;
  AudioClip letterClip;
  AudioClip introClip;
  Ref<AutoModeSpineCharacterController> currentSpineController;
  float spinePosX = 352;
  Ref<Object> objLetter;
  // Clips being spoken in turn; an entry is emptied once it has started.
  std::vector<AudioClip> lstCurrentLetterAudios;
  // A shown letter with no clip is held this long before the show goes on.
  float pendingSilence = 0;
  Ref<VideoPlayerPanel> panel_;
};

}  // namespace tovin
