// The frame that the action games share: opening, the canvas rule, the letter's clips, the lion's idle cycle,
// idle motivation, praise, the close handle, closing, the level end with its Next panel, and the Next press.
// A game's screen component derives from ActionGame, gives its ActionFrame, and fills in the hooks.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/audio/bg_music_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "games/common/next_panel.h"

namespace tovin {

class Skeleton;
struct PointerEvent;

// What follows a finished lion animation, when it is not an idle turn.
struct LionReaction {
  const char* finished;
  const char* next;
  bool resetsIdleCount = false;
};

// The lion's idle cycle: `idle` until `limit` turns have passed, then the next of `specials`.
struct LionCycle {
  const char* idle = "Idle";
  int limit = 0;
  std::span<const LionReaction> reactions = {};
  std::span<const char* const> specials = {};
};

// The values in which the action games differ.
struct ActionFrame {
  enum class AfterNext { NextGame, InPlace, None };

  const char* screenName;    // Its object's name on the stack.
  const char* closeKey;      // What its close handle closes.
  const char* englishTitle;  // The title sentence in English; other languages say "touch_letter".
  AfterNext afterNext = AfterNext::NextGame;
  bool checksCertificate = false;  // Next shows a waiting certificate first.
  bool closeStopsSound = false;
  bool usesCanvasRule = true;
  bool gameplayMusicVolume = true;  // The music falls to 0.3 as the game starts.
  const char* clipLocale = "";      // Of the praise, motivation and title clips: "" the interface language.
  NextPanel::Timing next = {};
  float nextShownY = 70;
  LionCycle lion = {};
  // Praise by the random number 0..3; by default "great", "perfect", "amazing", "fantastic".
  std::span<const char* const> praise = {};
};

class ActionGame : public Component {
 public:
  // Handlers: OnCloseButtonPressed, OnCloseUp, OnNextButtonPressed.
  static void Describe(Schema& schema);

  // --- The frame's steps, under the names that the handle, the back key and the templates use ---
  Routine CloseScreen();
  void OnCloseButtonPressed();
  void onDrag(const PointerEvent& event);
  void OnCloseUp();
  void OnNextButtonPressed();
  void TaskCompleteMusic();
  void idleCheck();
  Routine showMotivationAnimation();
  void playEndMotivation(SoundType channel = SoundType::_SFX);
  // Says the word of a picture ("B, is for, ball", or in English the word's own clip), or the clip when
  // given. One at a time: asked while one plays, it does nothing.
  Routine PlayImageObjectSound(std::string word, AudioClip clip, float delay);

 protected:
  explicit ActionGame(const ActionFrame& frame) : frame_(frame) {}

  // --- The hooks ---
  // The letter is chosen and its clips are loaded: the game's intro starts here.
  virtual void StartGame() = 0;
  virtual bool IsLevelCompleted() const = 0;
  // The word the idle check offers after the level end; empty when the game has no picture.
  virtual std::string LevelEndWord() const { return {}; }
  // The game's own steps of closing, before the curtain or the hand-over to the next game.
  virtual void OnClosing() {}
  // AfterNext::InPlace: the same screen starts its next level.
  virtual void StartNextRoundInPlace() {}
  // The letter for this level; by default the fun-mode picker's.
  virtual std::string ChooseLetter();

  // --- For the game to call ---
  // Loads clip_Letter and clip_LetterPhonic for the letter.
  void LoadLetterClips(std::string_view letter);
  void StartIdleCheck();
  // Progress: the next motivation comes 12 s from now.
  void ResetIdleCheck();
  void ShowCloseHandle();
  // Starts the jingle, raises the Next panel under `panelPath` and pulses its button.
  void ShowNextPanel(std::string_view panelPath);
  // Plays an animation on the lion's track 0 after clearing it, once.
  void PlayLion(std::string_view animation);
  bool IsClosing() const { return isCloseMatch || closing_; }

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  std::string currentSelectedLetter = "A";
  Ref<Skeleton> SpineLion;
  Ref<Object> closeBtn;
  Ref<Object> Confetti;
  bool isCloseStart = false;
  bool isCloseMatch = false;
  bool isFromNextButton = false;
  bool isSoundPlaying = false;
  int idleTime = 0;
  int showIntroCount = 0;
  int LionMotivation = 0;
  int IdelCount_Tv = 0;
  int idleAnimIndex_Tovin = 0;

  AudioClip HC0, HC1, FC0, FC1, i_Beleave_in_You, you_can_do_it, clip_Title, isforClip;
  AudioClip clip_Letter, clip_LetterPhonic;
  AudioClip clip_TaskComplete;

 private:
  void OnLionAnimationEnd(const std::string& finished);
  void OnDisplayChanged();

  const ActionFrame& frame_;
  bool closing_ = false;
};

}  // namespace tovin
