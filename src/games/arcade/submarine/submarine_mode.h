#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "games/arcade/frame/action_game.h"
#include "games/arcade/submarine/bubble_rules.h"
#include "games/arcade/submarine/reaction_bag.h"
#include "games/arcade/submarine/submarine_selection.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class SubmarineController;
class Text;

extern const ActionFrame kSubmarineFrame;

// The submarine game. The child picks a submarine, which sails in with the lion aboard; then, holding a
// finger on the water, steers it through an endless sea into the bubbles that carry the letter. Twenty right
// letters end the level.
class SubmarineMode : public ActionGame {
 public:
  static constexpr ChildValue<int> kHelpShown{"IsSubmarineModeHelp", 0,
                                              "1 once the help of the game was done."};
  static constexpr const char* kScreenName = "SubmarineMode";
  static constexpr float kCanvasWidth = 1136;

  struct LetterReferenceData {
    std::string imgName;
    std::string audioName;
    Sprite objImage;
  };

  static inline Ref<SubmarineMode> Instance;

  SubmarineMode();
  static void Describe(Schema& schema);
  // Its wiring, with the back key on its choice of submarine.
  static void Register();

  // The chooser of submarines has closed, with the child's choice.
  void OnSubmarineSelected(SubmarineSelection& sender, const SubmarineSelection::SubmarineArguments& e);

  // --- For the steering, the detectors and the fish ---
  bool isLevelCompleted = false;
  bool isPollTrigging = false;
  Ref<SubmarineController> subController;
  Ref<Text> txtSubTargetLetter;
  std::vector<float> lstRandomPosY;
  AudioClip stoneHit;
  Ref<Skeleton> Lion() const { return SpineLion; }
  Routine PlayClip(AudioClip CurrentClip, float Delay);
  // Ends the first-time help for good.
  void CompleteHelp();

  // --- The bubbles ---
  std::vector<std::string> GetNumbers();
  void SetLetters(std::vector<Ref<Object>> lstAnswerPlaces, bool isDefault);
  void InstantiateEmptyObject(Object& currentObj, Vec2 newPosition);
  void OnTriggerObjectEvent(Object& obj);
  void UpdateProgressBar();

  const std::string& Letter() const { return currentSelectedLetter; }
  const std::vector<LetterReferenceData>& Pictures() const { return lstLetterRef; }
  int Caught() const { return static_cast<int>(CorrectCount); }

 private:
  // Frame hooks.
  void StartGame() override;
  bool IsLevelCompleted() const override { return isLevelCompleted; }
  std::string LevelEndWord() const override;
  void OnClosing() override;
  // The letter is chosen once the submarine has been.
  std::string ChooseLetter() override { return {}; }
  void ApplyLayout() override;
  void OnLionPlays(const std::string& animation) override;
  bool KeepsMotivationToLetter() const override;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // Opening.
  void LoadClips();
  Routine SpawnSelectionPrefab();
  Routine LoadData();
  void OnSubmarineArrived();
  void moveTitle(bool entry, float totaltime);
  void SetFishImages();
  void calculateBoardInfoInAdvance();
  void ScaleIntroPanel();
  float ScreenWidth() const { return Self().Size().x; }

  // The bubbles.
  void CatchLetter(Object& bubble);
  void ShowPicture(Object& bubble);
  void BurstBubble(Object& bubble);
  void FreePlace(const Ref<Object>& place);
  void PutBurst(Object& place);

  // The lion, praise, help and the level's end.
  Routine CorrectAnimationCall();
  void HintHandPulse();
  Routine HandCoroutine();
  Routine OnLevelComplete();
  void ShowLevelEndPicture();

  // From the template.
  Ref<AudioSource> thisSource;
  Ref<AudioSource> BGAudioSource;
  Ref<Object> clone_Fish;
  Ref<Object> clone_Bubble;
  Ref<Object> wrongParticle;
  Ref<Object> progressFill;
  Ref<Object> IntroPanel;
  Ref<Object> Bubble_Collect_Particle;
  Ref<Object> ArrowParent;
  Ref<Text> txtProgTargetLetter;
  Ref<Object> TitleObject;
  Ref<Object> Title_txt_letter;
  Ref<Object> HelpContent;
  AudioClip Claping, Tovin_laugh, Tovin_Happy1, Tovin_Happy2, Tovin_Yes, lion_say_Hi;

  AudioClip Apple_Slide_Whistle, BubbleSuckinSubmarine, End_Bubble, GoalDone, Alphabet_Particle,
      Submarine_Entry, Submarine_Exit, Underwater_Loop, WaterBubble_Pop;
  Ref<Object> FishPanel;
  Ref<Object> levelCompleteTarget;
  Ref<Object> Player;
  Ref<Object> End_Bubble_Entry;
  std::vector<Sprite> lstFishImages;
  std::vector<Sprite> lstJellyFishImages;

  float TotalQuestionCount = 0;
  float CorrectCount = 0;
  std::vector<Ref<Object>> lstBlankAnswerPlaces;
  std::vector<Ref<Object>> lstFilledAnswerPlaces;
  std::vector<Ref<Object>> lstPolls;
  float lowerY = -2.58f;
  float upperY = 3.83f;
  bool isShowHelp = false;
  float arrowDefaultPos = -470;
  int generateCounter = 1;
  std::vector<std::string> lstTempLetters;
  float distFromSub = 9;
  BubbleDeal deal_;
  Ref<Object> HintTargetObject;
  Ref<Object> HintStartObject;
  std::vector<LetterReferenceData> lstLetterRef;

  ReactionBag reactions_{{"Tv_Good_Luck", "Smiling", "C_Saying_Yes", "Tv_Yeahh_Submarine", "Clapping"}};
};

}  // namespace tovin
