#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class AutoModeMainContent;
class AutoModeMainContentPhase2;
class BackgroundGradient;
class Image;
class Library;

// The video lesson: a self-playing alphabet show made of our own scenes. It holds the backdrop (a sliding
// pattern over a glow) and shows the two phases from the pack in turn, bunches first, then letters one by
// one, for as long as it is open. Each phase asks for the other when its run is over.
class AutoMode : public Component {
 public:
  static constexpr const char* kScreenName = "AutoMode";
  static constexpr const char* kPhaseOne = "MainContent_VideoMode";
  static constexpr const char* kPhaseTwo = "MainContent_VideoMode_Phase2";

  // The screen most recently made.
  static inline Ref<AutoMode> Instance;

  static void Describe(Schema& schema);
  static void Register();

  // Shows the other phase, a fresh copy of it, in place of the one shown.
  void SetupUIAsPerModeType();
  // Of the pack; none without the pack or such an asset.
  AudioClip GetAudioFromAssetBundle(const std::string& clipName) const;
  Sprite GetImageFromAssetBundle(const std::string& clipName) const;
  // Behind the curtain to a fresh home screen, the show paused under it.
  void CloseScreen();
  // The confirm keys' play and pause, through the shown phase's own button.
  void PlayPauseVideoKeyboard();

  Ref<AutoModeMainContent> objContent;
  Ref<AutoModeMainContentPhase2> objContent2;
  // Template.
  Ref<Image> imgBGPattern;
  Ref<BackgroundGradient> bgMaterial;
  Ref<Object> closeBtn;

  Ref<const Library> modeBundle;
  int modeCounter = 0;
  std::string modeType = kPhaseOne;
  bool isClosing = false;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  void SpawnCloseHandle();
  Ref<Object> EnsureContent();
};

}  // namespace tovin
