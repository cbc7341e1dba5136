/*
 * Runs a round of the underwater letter game from the choice of a submarine to the first bubbles
 * and the progress bar. StartGame opens the chooser, whose answer reaches OnSubmarineSelected;
 * that creates the player, links it to the steering and starts LoadData. LoadData picks the
 * letter, gathers its words, plays the title and brings the submarine in, then fills the places
 * collected in OnActivate. Later steps rely on earlier ones: the words must be known before
 * bubbles are dealt, and the player must exist before anything is positioned.
 */
#include "games/arcade/submarine/submarine_mode.h"

#include "app/audio/bg_music_controller.h"
#include "app/common/helpers.h"
#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/sprite_getter.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/arcade/submarine/pole_detectors.h"
#include "games/arcade/submarine/submarine_controller.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

constexpr const char* kGreeting = "Tv_Happy_HI";
constexpr LionReaction kLionReactions[] = {
    {.finished = kGreeting, .next = "Idle_Smiling", .onlyBeforeFirstIdle = true}};
constexpr const char* kLionSpecials[] = {"Cannon/Looking_UP_Side_2_Second", "Idle_New", kGreeting};

}  // namespace

// A const at namespace scope is local to its source file by default; extern makes this one visible
// to others.
extern const ActionFrame kSubmarineFrame{
    .screenName = SubmarineMode::kScreenName,
    .closeKey = SubmarineMode::kScreenName,
    .title = "lets_explore_underwater_by_finding_all_the_letter",
    .funMode = FunMode::Submarine,
    .usesCanvasRule = false,
    .next = {.inputLock = 1, .shownY = 15, .focusDelay = 1.1f},
    .lion = {.idle = "Idle_Smiling",
             .limit = 5,
             .reactions = kLionReactions,
             .specials = kLionSpecials,
             .lastIdle = "Idle_EB_Smiling",
             .firstCount = -1},
};

namespace {

constexpr int kLocation = 6;
// Letters that must be caught to finish a level; LoadData copies it into TotalQuestionCount.
constexpr int kRightLettersInALevel = 20;
constexpr float kSelectionDelay = 0.3f;

// Added to the title's length, and must outlast the entry and the letter's flight after it.
constexpr float kIntroLockSeconds = 4.5f;
constexpr float kTitleIn = 255;
constexpr float kTitleOut = 600;
constexpr const char* kChooserName = "SubmarineSelectionPanel";
constexpr float kTitleSeconds = 0.8f;
constexpr float kArrowY = -65;
constexpr float kStartX = -650;
constexpr float kStartBeyond = 200;
constexpr float kArrivedX = 6;
constexpr float kSeaAtStart = 4000;
constexpr float kEntrySeconds = 2.5f;
// Longer than kEntrySeconds, so the submarine is at rest when the first bubbles are placed.
constexpr float kAfterEntry = 3;
constexpr float kSquarishAspect = 1.45f;
constexpr float kSquarishIntroScale = 0.8f;
constexpr float kSquarishIntroX = 280;
constexpr float kWideIntroX = 350;
constexpr float kHelpLockSeconds = 1.2f;
constexpr float kHelpDelay = 1;

constexpr float kLetterSwell = 1.1f;
constexpr float kLetterSwellSeconds = 0.3f;
constexpr float kLetterFlightSeconds = 0.8f;
constexpr float kLetterArrivedScale = 0.1f;
constexpr float kBarShownY = 17;
constexpr float kBarSeconds = 0.5f;
constexpr float kBarDelay = 0.5f;
constexpr float kBarLength = 400;
constexpr float kBarFillSeconds = 1;

constexpr int kFishPlaces = 22;
constexpr int kJellyFishPlaces = 10;
// Pictures 1 to 6 are for swimming fish, 7 to 9 for jelly fish.
constexpr int kJellyFishFrom = 7;
constexpr int kFishPictures = 9;
constexpr int kAnswerPlaces = 37;
constexpr int kPoles = 4;

AudioClip Effect(std::string_view name) {
  return AudioClip::Load(fmt::format("SubmarineMode_Sounds/{}", name));
}

}  // namespace

TOVIN_COMPONENT(SubmarineMode);

SubmarineMode::SubmarineMode() : ActionGame(kSubmarineFrame) {}

void SubmarineMode::Describe(Schema& schema) {
  ActionGame::Describe(schema);
  schema.Field("thisSource", &SubmarineMode::thisSource)
      .Field("BGAudioSource", &SubmarineMode::BGAudioSource)
      .Field("subController", &SubmarineMode::subController)
      .Field("clone_Fish", &SubmarineMode::clone_Fish)
      .Field("clone_Bubble", &SubmarineMode::clone_Bubble)
      .Field("wrongParticle", &SubmarineMode::wrongParticle)
      .Field("progressFill", &SubmarineMode::progressFill)
      .Field("IntroPanel", &SubmarineMode::IntroPanel)
      .Field("Bubble_Collect_Particle", &SubmarineMode::Bubble_Collect_Particle)
      .Field("ArrowParent", &SubmarineMode::ArrowParent)
      .Field("txtProgTargetLetter", &SubmarineMode::txtProgTargetLetter)
      .Field("TitleObject", &SubmarineMode::TitleObject)
      .Field("Title_txt_letter", &SubmarineMode::Title_txt_letter)
      .Field("HelpContent", &SubmarineMode::HelpContent)
      .Field("stoneHit", &SubmarineMode::stoneHit)
      .Field("Claping", &SubmarineMode::Claping)
      .Field("Tovin_laugh", &SubmarineMode::Tovin_laugh)
      .Field("Tovin_Happy1", &SubmarineMode::Tovin_Happy1)
      .Field("Tovin_Happy2", &SubmarineMode::Tovin_Happy2)
      .Field("Tovin_Yes", &SubmarineMode::Tovin_Yes)
      .Field("lion_say_Hi", &SubmarineMode::lion_say_Hi);
}

void SubmarineMode::OnCreate() {
  // Fills the heights that SetLetters and the fish draw from; SetLetters reads the front without
  // testing for an empty list.
  lstRandomPosY = BubbleHeights(lowerY, upperY);
  // The scene objects that serve as templates are hidden, and a copy is switched on when it is
  // placed.
  if (clone_Fish) clone_Fish->SetActive(false);
  if (clone_Bubble) clone_Bubble->SetActive(false);
  Instance = this;
  ActionGame::OnCreate();
  // Must come before the music is set up below, which takes Underwater_Loop from here.
  LoadClips();
  for (int n = 1; n <= kFishPictures; ++n) {
    const Sprite fish = Sprite::Load(fmt::format("SubmarineMode_Images/Fish_{}", n));
    (n < kJellyFishFrom ? lstFishImages : lstJellyFishImages).push_back(fish);
  }
  if (BGAudioSource) {
    BGAudioSource->clip = Underwater_Loop;
    BGAudioSource->loop = true;
    // The loop is assigned even when music is off; only playback depends on the setting.
    if (ChildSettings::MusicIsOn()) BGAudioSource->Play();
  }
}

// The strings are resource names, so their spaces and underscores must match the sounds exactly.
void SubmarineMode::LoadClips() {
  Apple_Slide_Whistle = Effect("Apple_Slide_Whistle");
  BubbleSuckinSubmarine = Effect("Bubble Suck in Submarine");
  End_Bubble = Effect("End_Bubble");
  GoalDone = Effect("Goal Done");
  Alphabet_Particle = Effect("Submarine_Alphabet_Particle Sound");
  Submarine_Entry = Effect("Submarine_Entry");
  Submarine_Exit = Effect("Submarine_Exit");
  Underwater_Loop = Effect("Underwater_Loop");
  WaterBubble_Pop = Effect("Water Bubble_Pop");
}

// Sets the input modes on each activation, but wires up the scene just once: the list of blank
// places doubles as the sign that this has been done. Without that test a second activation would
// list the places and poles again.
void SubmarineMode::OnActivate() {
  ActionGame::OnActivate();
  StyleLetterTexts(IntroPanel ? IntroPanel->Get<Text>("LetterParent/letterText") : nullptr,
                   Title_txt_letter ? Title_txt_letter->Get<Text>() : nullptr);
  Session::Location = kLocation;
  // One finger steers; OnDeactivate switches multi-touch back on for the other screens.
  Input::SetMultiTouch(false);
  KeyboardMode::updateSendNavigationEventsFlag(false);
  if (!subController || !lstBlankAnswerPlaces.empty()) return;

  Object& scene = subController->Self();
  subController->BGPanel_1 = subController->currentBGPanel = scene.Find("BGPanelParent/BGPanel_1");
  subController->BGPanel_2 = scene.Find("BGPanelParent/BGPanel_2");
  FishPanel = scene.Find("BGPanelParent/FishPanel");
  End_Bubble_Entry = Instantiate("End_Bubble_Entry", Self());
  if (End_Bubble_Entry) {
    End_Bubble_Entry->name = "End_Bubble_Entry";
    End_Bubble_Entry->SetActive(false);
  }
  // Collects numbered objects from both panels and skips those that do not exist. The order is by
  // number and then by panel, with at most 74 places and 8 poles in the lists.
  const auto listed = [&](std::vector<Ref<Object>>& list, std::string_view prefix, int count) {
    for (int n = 1; n <= count; ++n) {
      for (const Ref<Object>& panel : {subController->BGPanel_1, subController->BGPanel_2}) {
        if (const Ref<Object> found = panel ? panel->Find(fmt::format("{}{}", prefix, n)) : nullptr) {
          list.push_back(found);
        }
      }
    }
  };
  listed(lstBlankAnswerPlaces, "AnsPlace_", kAnswerPlaces);
  listed(lstPolls, "Poll_", kPoles);
  // The pole nearest the start stands up only once the submarine has arrived.
  if (const Ref<Object> pole =
          subController->BGPanel_1 ? subController->BGPanel_1->Find("Poll_3") : nullptr) {
    // The pole is already in lstPolls, so its position still goes into the spacing test for
    // bubbles while it is switched off.
    pole->SetActive(false);
  }
}

void SubmarineMode::Register() {
  ActionGame::Register(kSubmarineFrame);
  // Back on the choice goes home, as it does from the game: it chooses no submarine.
  ScreenRules::For(kChooserName).back = [](Object& chooser) {
    if (const Ref<SubmarineSelection> choice = chooser.Get<SubmarineSelection>()) choice->ChooseNothing();
    if (Instance) Instance->CloseGame();
  };
}

// Undoes the input changes of OnActivate, so that the next screen gets navigation events and
// several fingers again.
void SubmarineMode::OnDeactivate() {
  ActionGame::OnDeactivate();
  KeyboardMode::updateSendNavigationEventsFlag(true);
  Input::SetMultiTouch(true);
  StackManager::ShowGameBG(false);
  StackManager::isBackFromGamePlay = true;
}

void SubmarineMode::StartGame() {
  if (TitleObject) TitleObject->SetLocalPosition({0, kTitleOut});
  // Help is shown while the stored value is still 0; LoadData reads the flag at the end of the
  // intro.
  isShowHelp = kHelpShown.Get() == 0;
  Log("isShowHelp:{}", isShowHelp);
  Start(&SubmarineMode::SpawnSelectionPrefab);
}

Routine SubmarineMode::SpawnSelectionPrefab() {
  co_await Seconds(kSelectionDelay);
  StackManager::SpawnUIObjectFromResource("UIPrefab", kChooserName, true);
}

void SubmarineMode::OnSubmarineSelected(SubmarineSelection& /*sender*/,
                                        const SubmarineSelection::SubmarineArguments& e) {
  // A second answer is ignored once a player exists, and so is one without a prefab; otherwise two
  // submarines could enter.
  if (Player || !e.submarinePrefab || !subController) return;
  Player = e.submarinePrefab.InstantiateAs("player", Self());
  if (!Player) return;
  // Above the sea, below the letter, the bar and the buttons.
  Player->SetSiblingIndex(subController->Self().SiblingIndex() + 1);
  subController->_Player = Player;
  // The chosen submarine's own scale is kept, because FlipToHeading writes the scale anew with
  // each turn and needs the original size.
  subController->PlayerScale = Player->scale.x;
  levelCompleteTarget = Player->Find("completeTargetParent/levelCompleteTarget");
  txtSubTargetLetter = Player->Get<Text>("txtSubTargetLetter");
  UseLion(Player->Get<Skeleton>("LionParent/LionChar"));
  // Read after UseLion, which decides what SpineLion refers to. Without a lion the controller's
  // default scale stays.
  if (SpineLion) subController->TovinScale = SpineLion->Self().scale.x;
  Start(&SubmarineMode::LoadData);
}

// Plays the intro in timed steps. Counted from the end of the title, the entry starts at 0 s, the
// submarine arrives at 2.5 s, bubbles appear at 3 s and the input lock ends at 4.5 s. With a title
// of 2 seconds the lock therefore lasts 6.5 seconds. Player, subController and IntroPanel are used
// without a test, so OnSubmarineSelected must have set up the first two and the scene must supply
// the third.
Routine SubmarineMode::LoadData() {
  TotalQuestionCount = kRightLettersInALevel;
  InputLock::DisableInputForDelay(clip_Title.Length() + kIntroLockSeconds);
  isLevelCompleted = false;
  SetFishImages();
  // The letter comes first, because the word list and the clips loaded next are looked up by it.
  currentSelectedLetter = CharactersManager::GetLetterForFunMode();
  calculateBoardInfoInAdvance();
  LoadLetterClips(currentSelectedLetter);

  const float width = ScreenWidth();
  arrowDefaultPos = -470 * width / kCanvasWidth;
  if (ArrowParent) ArrowParent->anchoredPosition = {arrowDefaultPos, kArrowY};
  // Both parts put the submarine past the left edge: at the canvas's own width the start is -850,
  // at twice that width -1500.
  const float startX = kStartX * width / kCanvasWidth - kStartBeyond;
  Player->anchoredPosition = {startX, 0};
  Log("Setting position:{}", startX);
  ScaleIntroPanel();

  Object& letter = IntroPanel->At("LetterParent/letterText");
  Object& picture = IntroPanel->At("ObjectImage");
  // The picture starts hidden and at no size; the intro shows just the letter.
  picture.SetActive(false);
  picture.scale = {0, 0};
  // The same letter goes to the intro, the title, the submarine and the progress marker; absent
  // texts are skipped.
  for (const Ref<Text>& text :
       {letter.Get<Text>(), Title_txt_letter ? Title_txt_letter->Get<Text>() : nullptr, txtSubTargetLetter,
        txtProgTargetLetter}) {
    if (text) text->text = currentSelectedLetter;
  }
  // These two need their font changed here; the intro and title texts went through
  // StyleLetterTexts in OnActivate.
  for (const Ref<Text>& text : {txtSubTargetLetter, txtProgTargetLetter}) {
    if (text && !LanguageTraits::IsLatin(Session::gameplayLocale)) {
      LocaleManager::ChangeFontForText(*text, false, true);
    }
  }
  // Runs until OnSubmarineArrived switches it off for the flight.
  if (const Ref<Animator> pulse = letter.Get<Animator>()) pulse->SetEnabled(true);

  moveTitle(true, kTitleSeconds);
  BgMusicController::playAudio(clip_Title, SoundType::_Vocal);
  co_await Seconds(clip_Title.Length());

  PlayLion("Idle", true);
  if (const Ref<Object> bubbles = Player->Find("Starting_Bubble_Entry")) bubbles->SetActive(true);
  // In force for refills after a touch. The first fill passes true and uses the fixed first
  // distance instead.
  distFromSub = 9 * width / kCanvasWidth;
  Start(PlayClip(Submarine_Entry, 0));
  // The sea, the submarine and the intro panel move over the same 2.5 seconds, so they stop
  // together.
  tween::MoveX(subController->BGPanelParent, kSeaAtStart, kEntrySeconds);
  tween::MoveX(Player, kArrivedX, kEntrySeconds).Then(this, &SubmarineMode::OnSubmarineArrived);
  const bool squarish = ResolutionDetector::Aspect() <= kSquarishAspect;
  tween::MoveX(IntroPanel, squarish ? kSquarishIntroX : kWideIntroX, kEntrySeconds);
  BgMusicController::playAudio(clip_Letter, SoundType::_Vocal);
  co_await Seconds(kAfterEntry);

  moveTitle(false, kTitleSeconds);
  // The sea and the submarine have stopped by now, so the distance between a bubble and the
  // submarine is measured from where play begins.
  SetLetters(lstBlankAnswerPlaces, true);
  ShowCloseHandle();
  KeyboardMode::updateSendNavigationEventsFlag(false);
  StartIdleCheck();
  // The steps below belong to the help alone.
  if (!isShowHelp) co_return;
  InputLock::DisableInputForDelay(kHelpLockSeconds);
  co_await Seconds(kHelpDelay);
  HintHandPulse();
}

// Called when the entry tween ends. It stands the hidden pole up and hands the big letter over to
// the submarine: 0.3 s of swelling, then 0.8 s of flight. That ends 3.6 s after the title, inside
// the input lock, so the submarine is not steered away from the flying letter.
void SubmarineMode::OnSubmarineArrived() {
  if (const Ref<Object> pole =
          subController->BGPanel_1 ? subController->BGPanel_1->Find("Poll_3") : nullptr) {
    pole->SetActive(true);
  }
  PlayLion(kGreeting);
  Object& letter = IntroPanel->At("LetterParent/letterText");
  // The animator must stop before the tweens take over, or both would drive the same letter.
  if (const Ref<Animator> pulse = letter.Get<Animator>()) pulse->SetEnabled(false);
  const Ref<Object> target = txtSubTargetLetter ? Ref<Object>(&txtSubTargetLetter->Self()) : nullptr;
  tween::Scale(letter, kLetterSwell, kLetterSwellSeconds).Then(this, [this, target] {
    Object& flying = IntroPanel->At("LetterParent/letterText");
    // The goal is the target's position when the swelling ends; the flight does not follow later
    // movement.
    if (target) tween::MoveWorld(flying, target->WorldPosition(), kLetterFlightSeconds);
    tween::Scale(flying, kLetterArrivedScale, kLetterFlightSeconds).Then(this, [this, target] {
      Start(PlayClip(Alphabet_Particle, 0));
      // The submarine's own letter gets full scale just as the flying one is hidden, so one seems
      // to become the other.
      if (target) target->scale = {1, 1};
      IntroPanel->At("LetterParent/letterText").SetActive(false);
    });
  });
  // The bar's parent slides in, which brings the fill and whatever else it holds along.
  if (progressFill) tween::MoveY(progressFill->Parent(), kBarShownY, kBarSeconds).Delay(kBarDelay);
}

// On entry the title is first put at 600, wherever it was, and then drops to 255; on exit it goes
// back up from its present place.
void SubmarineMode::moveTitle(bool entry, float totaltime) {
  if (!TitleObject) return;
  if (entry) TitleObject->SetLocalPosition({0, kTitleOut});
  tween::MoveLocalY(TitleObject, entry ? kTitleIn : kTitleOut, totaltime);
}

void SubmarineMode::SetFishImages() {
  if (!FishPanel) return;
  Helpers::Shuffle(lstFishImages);
  for (int n = 1; n <= kFishPlaces && !lstFishImages.empty(); ++n) {
    const Ref<Image> image = FishPanel->Get<Image>(fmt::format("FishPlace_{}/Fish/Fish_Image", n));
    // With six pictures for 22 places, place 7 starts again with the first one. The loop condition
    // keeps an empty list away from the modulo.
    if (image) image->sprite = lstFishImages[(n - 1) % lstFishImages.size()];
  }
  Helpers::Shuffle(lstJellyFishImages);
  size_t next = 0;
  for (int n = 1; n <= kJellyFishPlaces && !lstJellyFishImages.empty(); ++n) {
    const Ref<Image> image =
        FishPanel->Get<Image>(fmt::format("JellyFishPlace_{}/Jelly_Fish/Jelly_Fish_Image", n));
    // The counter advances only at places that exist, so a missing one does not use up a picture.
    // With three pictures the fourth jelly fish found repeats the first.
    if (image) image->sprite = lstJellyFishImages[next++ % lstJellyFishImages.size()];
  }
}

// Collects the chosen letter's words with their pictures, which GetNumbers later offers to the
// deal. It needs currentSelectedLetter to be set.
void SubmarineMode::calculateBoardInfoInAdvance() {
  const bool english = Session::gameplayLocale == "EN";
  const auto& words =
      english ? CharactersManager::dict_char_upper_data_en : CharactersManager::dict_char_upper_data;
  const auto found = words.find(currentSelectedLetter);
  Log("calculateBoardInfoInAdvance:{} has {} words", currentSelectedLetter,
      found == words.end() ? 0 : found->second.size());
  // Cleared before the early return, so a letter without words does not keep those of the letter
  // before.
  lstLetterRef.clear();
  if (found == words.end()) return;
  for (const PictureWord& word : found->second) {
    const Sprite picture =
        SpriteGetter::GetSprite(word.id, word.PictureLanguage(Session::gameplayLocale), "");
    // Words without a picture are dropped, since a bubble could not show them. The first two
    // members both take the word's id, so the name that finds the picture also names the sound.
    if (picture) lstLetterRef.push_back({word.id, word.id, picture});
  }
}

// Runs after a caught letter has landed, when CorrectCount already includes it.
void SubmarineMode::UpdateProgressBar() {
  if (!progressFill || !txtProgTargetLetter) return;
  const float fill = CorrectCount * (1 / TotalQuestionCount);
  const Ref<Object> marker = txtProgTargetLetter->Self().Parent();
  // The marker starts with the fill and takes equally long, so it travels along the bar's edge: a
  // fill of 0.25 sends it to 100 of 400.
  tween::Fill(progressFill->Get<Image>(), fill, kBarFillSeconds).OnStart(this, [marker, fill] {
    if (marker) tween::MoveX(marker, fill * kBarLength, kBarFillSeconds);
  });
}

// Recomputes the distances that depend on the width. Refills after this use the new distFromSub,
// while bubbles already placed stay where they are.
void SubmarineMode::ApplyLayout() {
  Log("resolutionChangeActions");
  const float width = ScreenWidth();
  arrowDefaultPos = -470 * width / kCanvasWidth;
  distFromSub = 9 * width / kCanvasWidth;
  // Help that is showing is ended instead of rearranged: the hand's routine stops first, then its
  // target is dropped and the panel hidden.
  if (isShowHelp && HelpContent && HelpContent->IsActiveSelf()) {
    Stop(&SubmarineMode::HandCoroutine);
    HintTargetObject = nullptr;
    HelpContent->SetActive(false);
    CompleteHelp();
  }
  ScaleIntroPanel();
}

void SubmarineMode::ScaleIntroPanel() {
  if (!IntroPanel) return;
  const bool squarish = ResolutionDetector::Aspect() <= kSquarishAspect;
  // A 4:3 screen, about 1.33, gets the smaller panel; 16:9, about 1.78, keeps full size.
  IntroPanel->scale = squarish ? Vec2::All(kSquarishIntroScale) : Vec2::All(1);
}

// Plays an effect once, after an optional wait, and does nothing when sound is off or the clip or
// source is absent. The clip is passed by value because a coroutine keeps its parameters across a
// suspension; a reference could outlive the caller's clip.
Routine SubmarineMode::PlayClip(AudioClip CurrentClip, float Delay) {
  if (!CurrentClip || !ChildSettings::SoundIsOn() || !thisSource) co_return;
  if (Delay != 0) co_await Seconds(Delay);
  // Tested again because the source may have gone during the wait.
  if (thisSource) thisSource->PlayOneShot(CurrentClip);
}

// The first word gathered for the letter, or an empty string when it has none with a picture.
std::string SubmarineMode::LevelEndWord() const {
  return lstLetterRef.empty() ? std::string() : lstLetterRef.front().audioName;
}

void SubmarineMode::OnClosing() {
  if (BGAudioSource) BGAudioSource->SetEnabled(false);
}

}  // namespace tovin
