// The cannon game: things float up the sky, and the child turns the lion's cannon with a finger and lets go
// to fire at those that carry the letter. Twenty letters in the cannon end the level.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "games/arcade/frame/action_game.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class AudioSource;
class CannonSky;
class Image;
class Text;

struct LetterReferenceData {
  std::string imgName;
  std::string audioName;
  Sprite objImage;
};

struct LetterColorData {
  Colour color;
  std::string colorName;  // Matched against the balloons' colours.

  static void Describe(Schema& schema);
};

class CannonMode : public ActionGame {
 public:
  static constexpr ChildValue<int> kHelpShown{"IsCannonModeHelp", 0,
                                              "1 once she has hit a letter with the cannon."};
  static constexpr const char* kScreenName = "CannonMode";
  static inline Ref<CannonMode>& Instance = PerRun<Ref<CannonMode>>();

  CannonMode();
  static void Describe(Schema& schema);
  static void Register();

  // For the spawner: a random picture of the letter's words.
  Sprite GetBubbleObjectImage();

  // --- What a hit does ---
  // Takes a hit letter into the cannon; the hit's points are already counted.
  void StoreLetter(Ref<Object> letter, bool isLastGroupObject, bool isGroupItems);
  void AnimateBubbleObject(Object& bubble);
  void AnimateBombRocket(Object& hit);
  Routine PlaySFX(std::string name);
  Routine Wow();
  Routine Smiling();
  Routine Clapping();
  Routine BonusDanceSteps();
  void ResetMotivationIdleCheckOnBombRelease() { ResetIdleCheck(); }

  using ActionGame::currentSelectedLetter;
  std::vector<LetterColorData> letterColors;
  std::vector<Vec2> spawnPoints, endPoints;
  std::vector<LetterReferenceData> lstLetterRef;
  int bubbleObjectImageIndex = 0;
  int correctObjectHitCount = 0;
  int correctLetterHitCountForMotivation = 0;
  int requiredCorrectHits = 20;
  bool isHelp = false;
  bool isGameStarted = false;
  bool isLevelCompleted = false;

 private:
  struct LetterOnItsWay {
    Ref<Object> letter;
    bool isLast;
  };

  void OnCreate() override;
  void OnFrame() override;
  void StartGame() override;
  bool IsLevelCompleted() const override { return isLevelCompleted; }
  std::string LevelEndWord() const override;
  void OnClosing() override;
  void OnLionPlays(const std::string& animation) override;

  // The intro.
  void SetCannonLetter();
  void calculateBoardInfoInAdvance();
  void MoveTitle(bool entry, float seconds);
  Routine AdjustLion();
  void LetterIntoCannon();
  void OnIntroLetterArrived();
  void ShowLetter(Text& text) const;

  // Aiming and firing.
  void TrackTouches();
  static bool LandsOnControl(Vec2 position);
  Vec2 CanvasPoint(Vec2 pixels) const;
  void RotateCannonInDirectionOfMousePointer(bool isReleaseBomb);
  Routine ReleaseBombAfterRotation(float angle);
  Ref<Object> SpawnBombForProjectile();
  Routine TovinLookAtCannon();

  // Collecting and the level end.
  Routine CollectLetters();
  void LetterLanded(Ref<Object> letter, bool isLast);
  void PlayLetterCollectCannonParticle();
  void ProgressHandler();
  Routine EndHandler();
  Routine OnLevelComplete();
  Routine ModeCompleted();

  Ref<Object> cannon;
  Ref<Object> cannonCollectParticle;
  std::vector<Sprite> Bombs;
  Ref<AudioSource> thisSource;
  AudioClip balloon_pop, cannon_fire, fireworks_blast, fireworks_whistler, letter_add_in_cannon,
      letter_collect_move, cloud_blast, ball_throw, ball_hit, object_slide, air_ship, air_balloon,
      goal_complete, lion_sayhi, lion_happy, lion_pointing, lion_wow, lion_laugh, lion_whistle, lion_clap;
  Ref<Text> CannonLetter;
  Ref<Image> progressBar;
  Ref<Object> TitleObject;
  Ref<Object> Title_txt_letter;
  Ref<Object> IntroPanel;
  Ref<Object> LetterBox;
  Template bombBlast;
  Colour introTextColor;
  bool isClipLetterPlaying = false;
  Vec2 touchPos;
  int finger_ID = -1;
  // Fingers, and the mouse in keyboard mode, that landed on a control: they are the control's to the end.
  std::vector<int> fingersOnControls_;
  bool mouseOnControl_ = false;
  int praisedAt_ = 0;  // The right-hit count last praised.
  std::deque<LetterOnItsWay> lettersOnTheirWay_;
};

}  // namespace tovin
