#pragma once

#include <string>
#include <vector>

#include "content/joining_word.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/colour.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "games/arcade/fishing/fishing_rules.h"
#include "games/arcade/fishing/swimming_fish.h"

namespace tovin {

class AudioSource;
class BoneFollower;
class Skeleton;
class Text;

// The water scene of the fishing game: it sends the fish, plays the catch with the lion's hook, fills the
// shells with the letter, runs the fun level with its special fish and keeps the lion busy in the boat.
class FishingContent : public Component {
 public:
  using FishType = SwimmingFish::FishType;

  static inline Ref<FishingContent> Instance;
  // A letter change or the start of a fun level, with the target letter.
  Event<const std::string&> FunLevelStart;

  static constexpr float kShellsFadeSeconds = 0.5f;
  static constexpr float kPanelSlideSeconds = 0.3f;
  static constexpr float kNextQuestionDelay = 1.5f;

  static void Describe(Schema& schema);

  // --- Fish ---
  Routine GenerateFish();
  Routine GenerateDarkFish();
  Routine GenerateSpecialFish(float delay);
  float getRandomYpos();
  int GetCurrentTrackCanvasLayers(float y);
  // Fish that take taps and carry a letter, counted against the most that may swim at once.
  int LetterFishCount() const;

  // --- Catches ---
  Routine RightClickAnimation(Ref<Object> fish);
  void WrongClickAnimation(Ref<Object> fish);
  Routine OnSpecialFishClick(FishType fishType, Ref<Object> fish);
  void FollowClickedObject(float value);
  void SetPosition(float value);
  // From the fourth catch of a fun level until it is over, and from a letter's last catch until the next
  // letter is asked, fish take no taps.
  bool TakesCatches() const;
  // The next question asks a new letter.
  void OnLetterChosen() { changingLetter_ = false; }

  // --- Shells, progress and praise ---
  void SetCollectedLetters(Colour colour, const std::string& letter);
  void SetColorWhileCollecting();
  void SetPartilcesForShell(int index);
  void StopShellParticles();
  void playMotivationSound();
  void UpdateProgressBar();
  void ResetProgressBar();
  Routine OnFunLevelCompleted();
  Ref<Object> SpawnParticleForObjects(Ref<Object> parent, const Template& effect);
  static void RotateArray(std::vector<AudioClip>& clips);

  // --- The lion in the boat ---
  void PlayLion(const std::string& animation, bool loop = false);
  void PlayLoopAnimation();
  void BoatPushAnim();
  void ManageBubbleParticle();
  Routine PlayClip(AudioClip clip, float delay);

  Ref<Object> FishPanel;
  Ref<Object> BB_Fish;
  Ref<Object> Popup_Question;
  Ref<Object> BB_Aquarium;
  Ref<BoneFollower> boneHook;
  Ref<Object> StickEnd;
  Ref<Object> Splash_pufferFish;
  std::vector<Template> lstFishesPrefab;
  std::vector<Template> lstDarkFishesPrefab;
  std::vector<Template> lstSpecialFishesPrefab;
  std::vector<Ref<Object>> lstBubbles;
  Ref<Object> QuestionContent;
  AudioClip Correct_Button_Tap;
  AudioClip Wrong_BTN;
  Template fishTapParticle;
  Template aquarium_Splash;
  Ref<AudioSource> AudioRopeLoop;
  Ref<Skeleton> SpineLion;
  float screenWidth = 700;
  int funLevelInterVal = fishing::kCatchesPerCycle;
  int funLevelFishes = fishing::kFunLevelCatches;
  int Nooflevel = fishing::kCatchesPerLetter;
  Ref<Object> CollectdlettersObject;
  AudioClip clip_Title, clip_Letter;
  JoiningWord isforClip;
  std::vector<float> lstRandomPosY;
  float fishSpawnTimeDiff = 1000;  // Milliseconds.
  Vec2 hookDefaultPos;             // World.
  Ref<Object> currentClickedobject;
  Vec2 BoatPosition;
  bool isAddHandHelp = true;
  float Multiplier = 0.15f;
  float MovingValue = 1;
  Ref<Object> ProgressPanel;
  Ref<Object> filImage;
  Ref<Object> fillObject;
  Ref<Object> ProgressAquarium;
  std::vector<Ref<Text>> Collectedletters;
  Colour _color = Colour::Bytes(146, 88, 255);
  int IndexForColoring = 1;

 private:
  // One tap on a special fish, shared by its hook fight's steps.
  struct SpecialCatch {
    Ref<Object> fish;
    FishType kind = FishType::Normal;
    Ref<Object> parent;
    Vec2 scale;
    Vec2 tapPoint;
  };

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  Ref<Object> SpawnFish(const Template& fish);
  void SetFishOrder(Object& fish, int order) const;
  void ShowFishLetter(Object& fish, const std::string& letter, bool right);
  Routine AfterCatch(int catches);
  Routine ChangeLetter(int catches);
  void AskNewLetter();
  void StartFunLevel();
  void SayCatch();
  void StopTakingTaps();
  void HookBack(float seconds);
  void LetHookFollow();
  Ref<SwimmingFish> Controller(const Object& fish) const;

  Routine WhaleFight();
  Routine ElectricFight();
  Routine CrabFight();
  Routine PufferFight();

  void LionAnimationsStartCallbacks(const std::string& animation);
  void LionAnimationsCompleteCallbacks(const std::string& animation);
  void LionAnimationsEventCallbacks(const std::string& event, const std::string& animation);

  fishing::DrawBag<float> lines_;
  fishing::DrawingOrders orders_ = fishing::DrawingOrders::Even();
  fishing::SideBag sides_;
  std::vector<Template> darkBag_;
  size_t fishIndex = 0;
  size_t specFishIndex = 0;
  double lastFishGenerateTime = -1e9;  // Seconds of real time.
  SpecialCatch special_;
  bool changingLetter_ = false;
};

}  // namespace tovin
