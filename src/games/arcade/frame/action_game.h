// The frame that the action games share: opening, the canvas rule, the letter's clips, the lion's idle cycle,
// idle motivation, praise, the close handle, closing, the level end with its Next panel, and the Next press.
// A game's screen component derives from ActionGame, gives its ActionFrame, and fills in the hooks.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/audio/bg_music_controller.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/screen_transitions.h"
#include "content/joining_word.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "games/arcade/frame/lion_cycle.h"
#include "games/arcade/frame/motivation.h"
#include "games/common/next_panel.h"
#include "home/flow/game_table.h"

namespace tovin {

enum class ScreenType;
class Skeleton;
class Text;
struct PointerEvent;

// The values in which the action games differ.
struct ActionFrame {
  enum class AfterNext { NextGame, InPlace, None };

  const char* screenName;  // Its object's name on the stack.
  const char* closeKey;    // What its close handle closes.
  const char* title;  // The clip of the title sentence, in every language; "touch_letter" where one lacks it.
  AfterNext afterNext = AfterNext::NextGame;
  // Of a game whose Next opens a fresh one of it (NextGame).
  std::optional<FunMode> funMode = {};
  bool pushesItself = true;         // Otherwise its opener puts it on the stack.
  bool showsGameBG = true;          // StackManager::ShowGameBG(true) follows the push.
  bool gameplayMusicVolume = true;  // The music falls to 0.3 as the game starts.
  bool checksCertificate = false;   // Next shows a waiting certificate first.
  bool nextSendsNavigation = true;  // Next gives the arrow keys back to the engine's own navigation.
  bool closeStopsSound = false;
  bool usesCanvasRule = true;
  const char* clipLocale = "";  // Of the praise, motivation and title clips: "" the interface language.
  NextPanel::Timing next = {};
  LionCycle lion = {};
  // Praise by the random number 0..3; by default "great", "perfect", "amazing", "fantastic".
  std::span<const char* const> praise = {};
};

class ActionGame : public Component {
 public:
  // Fields: clip_TaskComplete, Confetti. Handlers: OnCloseButtonPressed, onDrag, OnCloseUp,
  // OnNextButtonPressed.
  static void Describe(Schema& schema);
  // The game's one line of wiring: the close handle, the back key and the certificate popup find it. A game
  // whose rounds pass through the gameplay background gives its round change too.
  static void Register(const ActionFrame& frame, std::optional<RoundChange> rounds = std::nullopt);

  // --- The frame's steps, under the names that the handle, the back key and the templates use ---
  Routine CloseScreen();
  // The same, for the close handle and the back key, which may come while the gameplay background has the
  // screen hidden between rounds.
  void CloseGame();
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

  // The canvas match that the screen class asks for while an action game shows; none to leave it.
  static std::optional<float> CanvasMatchFor(ScreenType screenClass);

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
  // The letter for this level; by default the fun-mode picker's. Empty: the game chooses it later, and then
  // calls LoadLetterClips.
  virtual std::string ChooseLetter();
  // The display changed.
  virtual void ApplyLayout() {}
  // A lion animation starts: a game may add its sound.
  virtual void OnLionPlays(const std::string& /*animation*/) {}
  // Whether an idle turn that would encourage says the letter instead (a finger is steering).
  virtual bool KeepsMotivationToLetter() const { return false; }

  // --- For the game to call ---
  // Loads clip_Letter and clip_LetterPhonic for the letter.
  void LoadLetterClips(std::string_view letter);
  void StartIdleCheck();
  // Progress: the next motivation comes 12 s from now.
  void ResetIdleCheck();
  void ShowCloseHandle();
  // Starts the jingle, raises the Next panel under `panelPath` and pulses its button.
  void ShowNextPanel(std::string_view panelPath);
  // The lion whose finished animations drive the idle cycle.
  void UseLion(Ref<Skeleton> lion);
  // Plays an animation on the lion's track 0 after clearing it.
  void PlayLion(std::string_view animation, bool loop = false);
  bool IsClosing() const;
  // The outline of the intro's letter and the size of the title's letter by the interface language; the
  // language's font on both where the letters are not Latin. Either may be none.
  static void StyleLetterTexts(Ref<Text> introLetter, Ref<Text> titleLetter);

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
  MotivationCounters motivation;
  LionCycleCounters lionCycle;

  AudioClip HC0, HC1, FC0, FC1, i_Beleave_in_You, you_can_do_it, clip_Title;
  JoiningWord isforClip;
  AudioClip clip_Letter, clip_LetterPhonic;
  AudioClip clip_TaskComplete;

 private:
  void OnLionAnimationEnd(const std::string& finished);
  void ApplyCanvasRule();
  void RestoreCanvas();
  void LoadFrameClips();
  AudioClip PraiseClip(int number) const;

  const ActionFrame& frame_;
  Ref<NextPanel> next_;
  bool closing_ = false;
};

}  // namespace tovin
