// The letters of the first phase in order, their sounds, the friends' interludes, pause and the buttons.
// The cards themselves are in letter_cards.cpp.
#include "games/video/phase_one/auto_mode_main_content.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/common/helpers.h"
#include "app/display/resolution_detector.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/animation_event_relay.h"
#include "content/asset_bundle_manager.h"
#include "content/sprite_getter.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/video/characters/auto_mode_spine_character_controller.h"
#include "games/video/common/show_music.h"
#include "games/video/common/video_letters.h"
#include "games/video/common/video_player_panel.h"
#include "games/video/screen/auto_mode.h"
#include "localisation/letters/characters_manager.h"

namespace tovin {
namespace {

constexpr float kClipGap = 0.2f;
constexpr float kLetterSettles = 0.3f;
// How long before its end the card animation sends "END": the cards' own length.
constexpr float kEnglishCardSeconds = 4.7f;
constexpr float kCardSeconds = 2.33f;
constexpr float kLastSilence = 0.2f;
constexpr float kEnableAfterPress = 0.5f;
constexpr float kSwitchAfter = 0.2f;
constexpr const char* kIntroClip = "Hey friends lets learn ABCs.wav";

// The keys are in lower case because the lookup lowers the letter first. A letter missing here
// gets no picture in English.
constexpr std::pair<const char*, const char*> kEnglishWords[] = {
    {"a", "apple"},    {"b", "ball"},   {"c", "cat"},    {"d", "dog"},       {"e", "elephant"},
    {"f", "fish"},     {"g", "goat"},   {"h", "hippo"},  {"i", "igloo"},     {"j", "jelly"},
    {"k", "kite"},     {"l", "lion"},   {"m", "monkey"}, {"n", "nest"},      {"o", "octopus"},
    {"p", "pig"},      {"q", "quail"},  {"r", "rabbit"}, {"s", "sun"},       {"t", "tiger"},
    {"u", "umbrella"}, {"v", "violin"}, {"w", "water"},  {"x", "xylophone"}, {"y", "yak"},
    {"z", "zebra"}};
// Their pictures come with the lesson rather than from the word pictures; English's words give Q none.
constexpr std::string_view kLettersWithOwnPictures = "fghijkmopqtw";

bool IsEnglish() { return Session::gameplayLocale == "EN"; }
float CardSeconds() { return IsEnglish() ? kEnglishCardSeconds : kCardSeconds; }

Ref<AutoModeSpineCharacterController> ControllerOf(const Ref<Object>& friendObject) {
  return friendObject ? friendObject->Get<AutoModeSpineCharacterController>() : nullptr;
}

}  // namespace

TOVIN_COMPONENT(AutoModeMainContent);

void AutoModeMainContent::Describe(Schema& schema) {
  schema.Field("btnPrevious", &AutoModeMainContent::btnPrevious)
      .Field("btnNext", &AutoModeMainContent::btnNext)
      .Field("btnPlayPause", &AutoModeMainContent::btnPlayPause)
      .Field("ButtonContainer", &AutoModeMainContent::ButtonContainer)
      .Field("audioSourceSound", &AutoModeMainContent::audioSourceSound)
      .Field("audioSourceMusic", &AutoModeMainContent::audioSourceMusic)
      .Field("lstSpineChar", &AutoModeMainContent::lstSpineChar)
      .Field("VideoContent", &AutoModeMainContent::VideoContent)
      .Field("cloneLetter", &AutoModeMainContent::cloneLetter)
      .Field("cloneLetterEN", &AutoModeMainContent::cloneLetterEN)
      .Field("cloneImage", &AutoModeMainContent::cloneImage)
      .Field("cloneImageEN", &AutoModeMainContent::cloneImageEN)
      .List("pattern", &AutoModeMainContent::lstPatternInfo)
      .Handler("OnPlayerButtonClick", &AutoModeMainContent::OnPlayerButtonClick)
      .Handler("OnPlayPauseClick", &AutoModeMainContent::OnPlayPauseClick)
      .Handler("OnNextButtonClick", &AutoModeMainContent::OnNextButtonClick)
      .Handler("OnPreviousButtonClick", &AutoModeMainContent::OnPreviousButtonClick);
}

void AutoModeMainContent::OnCreate() {
  dicEnglishImagesNames.clear();
  for (const auto& [letter, word] : kEnglishWords) dicEnglishImagesNames[letter] = word;
  for (const Ref<Object>& card : {cloneLetter, cloneLetterEN, cloneImage, cloneImageEN}) {
    if (card) card->SetActive(false);
  }
}

// Subscribes to the events, then picks the way in. With no letters the phase ends through
// ChangeVideo. English opens with the greeting and leaves the first letter until that is over,
// while any other language loads and plays its first letter at once.
void AutoModeMainContent::OnActivate() {
  AnimationEventRelay::Fired().Add(this, &AutoModeMainContent::OnAnimationEventFire);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &AutoModeMainContent::OnResolutionChangedEvent);
  Helpers::Shuffle(lstPatternInfo);
  isforClip = AssetBundleManager::LoadAudioFromAssetBundle("is_for", "");
  LoadLetterList();
  if (totalLetterList.empty()) {
    Start(&AutoModeMainContent::ChangeVideo);
  } else if (IsEnglish()) {
    StartIntro();
  } else {
    PlayMusicIfOn(audioSourceMusic);
    LoadAudioAndImagesFromList(true);
    StartPlay();
  }
  if (BgMusicController::_instance) BgMusicController::StopBackgroundMusicinOurStory();
  OnResolutionChangedEvent({});
  // The friends who walk across later are read and rasterised now, not in the frame each comes on.
  for (const Ref<Object>& friendObject : lstSpineChar) {
    if (const Ref<AutoModeSpineCharacterController> controller = ControllerOf(friendObject))
      controller->PrepareForDance();
  }
}

void AutoModeMainContent::OnDeactivate() {
  AnimationEventRelay::Fired().Remove(this);
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
}

void AutoModeMainContent::LoadLetterList() {
  Log("gameplayLocale:{}", Session::gameplayLocale);
  totalLetterList = VideoLetters(Session::gameplayLocale);
  lstLettersForMotivation = InterludeLetters(totalLetterList);
}

// On a first run no letter is loaded yet, so currentIndex is still -1 and the advance after the
// greeting lands on letter 0. The end of the greeting arrives in OnMotivationAnimationCompleted,
// which also starts the music. Without a friend to report that end, the call is made here at once.
void AutoModeMainContent::StartIntro() {
  isVideoPlaying = true;
  if (AutoMode::Instance) introClip = AutoMode::Instance->GetAudioFromAssetBundle(kIntroClip);
  std::vector<BGPatternInfo> greeting = PatternsOfGroups(lstPatternInfo, {2, 5});
  Helpers::Shuffle(greeting);
  if (!greeting.empty()) ApplyPattern(greeting.front());
  SetUpFriend(0, true);
  if (!currentSpineController) return OnMotivationAnimationCompleted(true);
  if (introClip) {
    lstCurrentLetterAudios = {introClip};
    currentLetterTotalDuration = introClip.Length() + kClipGap;
    Start(&AutoModeMainContent::PlayCurrentLetterAudioSequence);
  }
}

void AutoModeMainContent::StartPlay() {
  isVideoPlaying = true;
  Start(&AutoModeMainContent::SetImageAndPlayAudio);
}

// Letters without a clip are passed over, forward whichever way the child went, but only once round: with
// none that speaks the letters are shown silently.
void AutoModeMainContent::LoadAudioAndImagesFromList(bool isFromNextButton) {
  const int count = static_cast<int>(totalLetterList.size());
  if (count == 0) return;
  int index = currentIndex;
  // The step wraps at both ends: with 26 letters, forward from 25 gives 0 and back from 0 gives
  // 25. The initial -1 steps forward to 0.
  if (isFromNextButton) {
    index = index + 1 >= count ? 0 : index + 1;
  } else {
    index = index < 1 ? count - 1 : index - 1;
  }
  const int first = index;
  for (int tried = 0; tried < count; ++tried) {
    if (LoadLetter(index)) return;
    index = index + 1 >= count ? 0 : index + 1;
  }
  // Each try overwrites the current letter, so after a full round without a clip the letter first
  // chosen has to be loaded again.
  LoadLetter(first);
}

// Makes the letter at `index` current and reports whether it has a clip to say it. The index must
// lie within the list, as it isn't checked here. A false result still leaves this letter current,
// which is how the last resort of the caller shows a silent one.
bool AutoModeMainContent::LoadLetter(int index) {
  currentIndex = index;
  currentSelectedLetter = totalLetterList[index];
  // Cleared first, because the picture loaders return early when they find nothing, and the last
  // letter's picture and word would stay.
  firstAudio = {};
  firstSprite = {};
  if (IsEnglish()) {
    LoadEnglishPicture();
  } else {
    LoadPictureAndWord();
  }
  letterClip = LoadLetterClip(currentSelectedLetter, Session::gameplayLocale, kPhaseOneClipSuffix);
  return static_cast<bool>(letterClip);
}

void AutoModeMainContent::LoadEnglishPicture() {
  const std::string lower = ToLower(currentSelectedLetter);
  const auto word = dicEnglishImagesNames.find(lower);
  if (word == dicEnglishImagesNames.end()) return;
  // The size test keeps a letter of several bytes from matching on its first one. "F" is lowered
  // to "f" and takes "fish" from the lesson's own pictures, while "A" asks SpriteGetter for
  // "apple".
  const bool ownPicture =
      lower.size() == 1 && kLettersWithOwnPictures.find(lower[0]) != std::string_view::npos;
  if (!ownPicture) {
    firstSprite = SpriteGetter::GetSprite(word->second, "EN");
  } else if (AutoMode::Instance) {
    firstSprite = AutoMode::Instance->GetImageFromAssetBundle(word->second);
  }
}

// One of the letter's first two words, at random, with its picture and its clip.
void AutoModeMainContent::LoadPictureAndWord() {
  const std::string& locale = Session::gameplayLocale;
  const auto words = CharactersManager::dict_char_upper_data.find(currentSelectedLetter);
  if (words == CharactersManager::dict_char_upper_data.end() || words->second.empty()) return;
  const PictureWord word = ChooseLetterWord(words->second, words->second.size() > 1 && Random::CoinToss());
  if (word.id.empty()) return;
  firstAudio = AssetBundleManager::LoadAudioFromAssetBundle(word.id, locale);
  firstSprite = SpriteGetter::GetSprite(word.id, word.PictureLanguage(locale));
}

Routine AutoModeMainContent::SetImageAndPlayAudio() {
  if (!AutoMode::Instance || !AutoMode::Instance->isClosing) {
    // These flags tell of the letter before. With the friend's controller cleared as well, a
    // resume takes up the letter's sounds rather than a dance, and the skip buttons are accepted
    // again.
    isAutoPlayCoroutineStopped = false;
    EndReachedAnimClip = false;
    currentSpineController = nullptr;
    PlayMusicIfOn(audioSourceMusic);
    BuildCards();
    if (firstSprite) {
      // The sequence of the last letter walks this same list, so it is stopped before new clips
      // are queued. Otherwise two runs would share the list and the audio source.
      lstCurrentLetterAudios.clear();
      if (audioSourceSound) audioSourceSound->Stop();
      Stop(&AutoModeMainContent::PlayCurrentLetterAudioSequence);
      if (ObjectImage) {
        ObjectImage->sprite = firstSprite;
        ObjectImage->SetNativeSize();
      }
      QueueLetterSounds();
      if (!IsEnglish() || !lstCurrentLetterAudios.empty())
        Start(&AutoModeMainContent::PlayCurrentLetterAudioSequence);
    }
  }
  co_await Seconds(kLetterSettles);
  AllowInput = true;
  co_await NextFrame();
}

// Fills the list and adds up its time, gaps included: clips of 1, 0.5 and 1.2 seconds make 2.7 + 3
// * 0.2 = 3.3 seconds. English says only the letter, other languages go on to the word. A missing
// clip takes neither a place nor time.
void AutoModeMainContent::QueueLetterSounds() {
  currentLetterTotalDuration = 0;
  const auto queue = [this](const AudioClip& clip) {
    if (!clip) return;
    lstCurrentLetterAudios.push_back(clip);
    currentLetterTotalDuration += clip.Length() + kClipGap;
  };
  queue(letterClip);
  if (IsEnglish()) return;
  queue(isforClip);
  queue(firstAudio);
}

// Says the queued clips in turn. A clip is blanked once started rather than erased, so the loop's
// place in the list stays valid, and a run begun again after a pause passes over what was already
// said.
Routine AutoModeMainContent::PlayCurrentLetterAudioSequence() {
  co_await Until([this] { return !audioSourceSound || !audioSourceSound->IsPlaying(); });
  for (AudioClip& clip : lstCurrentLetterAudios) {
    if (!clip) continue;
    // Taken before the clip is blanked below, and waited out even with the sound off, so a silent
    // show keeps the same pace.
    const float seconds = clip.Length() + kClipGap;
    if (audioSourceSound) {
      audioSourceSound->clip = clip;
      if (ChildSettings::SoundIsOn()) audioSourceSound->Play();
    }
    clip = {};
    co_await Seconds(seconds);
  }
  // Set when a pause came after "END". The advance started by that event was stopped with the
  // pause, so the end of the sounds has to move the show on instead.
  if (isAutoPlayCoroutineStopped) Start(&AutoModeMainContent::AutoNextButton, false);
}

void AutoModeMainContent::OnAnimationEventFire(const std::string& param) {
  if (param == "END") {
    if (isVideoPlaying) {
      if (std::ranges::count(lstLettersForMotivation, currentSelectedLetter) > 0) {
        Start(&AutoModeMainContent::CallSpineAnimation, true);
      } else {
        Start(&AutoModeMainContent::AutoNextButton, true);
      }
    }
    EndReachedAnimClip = true;
  } else if (param == "DISABLE_INPUT") {
    AllowInput = false;
  } else if (ToUpper(param).starts_with("MOVE_")) {
    MoveLetterCard();
  } else if (ToLower(param).starts_with("movei_")) {
    MovePictureCard();
  }
}

// The sounds go on a little past the card: wait for them, then keep the buttons still for a moment.
Routine AutoModeMainContent::WaitForAdvance() {
  // The card's length is taken off the total of the sounds, and so is the last silence. With
  // sounds of 3.3 seconds and a card of 2.33, that leaves 0.77 seconds here and 0.2 below.
  co_await Seconds(currentLetterTotalDuration - CardSeconds() - kLastSilence);
  AllowInput = false;
  co_await Seconds(kLastSilence);
}

// Moves on to the next letter, or to an interlude still owed. `isApplyDelay` is true when the
// card's "END" calls, as sounds may still be running then; the other callers have nothing left to
// wait for.
Routine AutoModeMainContent::AutoNextButton(bool isApplyDelay) {
  if (isApplyDelay) co_await WaitForAdvance();
  AllowInput = true;
  if (!isVideoPlaying) co_return;
  // A pause after "END" on an interlude letter owes the interlude, not the next letter.
  if (startedSpineAnimation) {
    startedSpineAnimation = false;
    Start(&AutoModeMainContent::CallSpineAnimation, false);
    co_return;
  }
  LoadAudioAndImagesFromList(true);
  Start(&AutoModeMainContent::SetImageAndPlayAudio);
}

Routine AutoModeMainContent::CallSpineAnimation(bool isApplyDelay) {
  // Set before the wait, so that a pause that stops this routine leaves a note behind:
  // AutoNextButton then starts the interlude again without the delay. It is cleared once the
  // friend is set up.
  startedSpineAnimation = true;
  co_await EndOfFrame();
  if (isApplyDelay) co_await WaitForAdvance();
  AllowInput = true;
  DestroyCards();
  if (spineCharIndex >= static_cast<int>(lstSpineChar.size())) spineCharIndex = 0;
  lstCurrentLetterAudios.clear();
  ApplyInterludeBackground(spineCharIndex);
  // Whatever panel is up loses its skips while the friend plays.
  if (btnNext) btnNext->SetActive(false);
  if (btnPrevious) btnPrevious->SetActive(false);
  SetUpFriend(spineCharIndex, false);
  startedSpineAnimation = false;
  ++spineCharIndex;
  // Without a friend to dance, nothing would end the interlude.
  if (!currentSpineController) OnMotivationAnimationCompleted(false);
}

// Makes the friend at `index` the current one and hands it its skeleton. An index outside the list
// leaves the current controller as it was, while a friend without a controller makes it null.
// Callers test for null, since then nobody would report the end of the dance.
void AutoModeMainContent::SetUpFriend(int index, bool isIntro) {
  if (index < 0 || index >= static_cast<int>(lstSpineChar.size())) return;
  currentSpineController = ControllerOf(lstSpineChar[index]);
  if (!currentSpineController) return;
  const Ref<Skeleton> skeleton = lstSpineChar[index]->GetInChildren<Skeleton>();
  currentSpineController->SetUpCurrentCharacter(skeleton, isIntro);
}

Ref<VideoPlayerPanel> AutoModeMainContent::Panel() const {
  return ButtonContainer ? ButtonContainer->Get<VideoPlayerPanel>() : nullptr;
}

// The controller stays set until the next letter is shown, so its object must be active too. While
// this holds, the skip buttons are refused.
bool AutoModeMainContent::HasFriendOnStage() const {
  return currentSpineController && currentSpineController->Self().IsActiveSelf();
}

void AutoModeMainContent::OnMotivationAnimationCompleted(bool isFromIntro) {
  if (isFromIntro) PlayMusicIfOn(audioSourceMusic);
  Log("OnMotivationAnimationCompleted:isFromIntro:{} {} {}", isFromIntro, currentIndex,
      totalLetterList.size());
  Log("AutoNextButton Called 3");
  // The size is cast before the subtraction, so an empty list gives -1 and not a huge unsigned
  // number. Of 26 letters, index 23 goes on and 25 ends the phase; after the greeting, -1 leads on
  // to letter 0.
  if (currentIndex < static_cast<int>(totalLetterList.size()) - 1) {
    Start(&AutoModeMainContent::AutoNextButton, false);
  } else {
    Start(&AutoModeMainContent::ChangeVideo);
  }
}

Routine AutoModeMainContent::ChangeVideo() {
  co_await Seconds(kSwitchAfter);
  if (currentSpineController) currentSpineController->Self().SetActive(false);
  if (AutoMode::Instance) AutoMode::Instance->SetupUIAsPerModeType();
}

void AutoModeMainContent::StopAdvancing() {
  Stop(&AutoModeMainContent::AutoNextButton);
  Stop(&AutoModeMainContent::CallSpineAnimation);
}

// Stops the routines but only pauses the sources, the cards and the friend, so that ResumeVideo
// can take those up where they stood. What the stopped routines still owed is kept in the flags
// and in the list of clips.
void AutoModeMainContent::PauseVideo() {
  Log("PauseVideo Called");
  StopAdvancing();
  if (EndReachedAnimClip) isAutoPlayCoroutineStopped = true;
  if (const Ref<VideoPlayerPanel> panel = Panel()) panel->ShowPaused();
  Stop(&AutoModeMainContent::SetImageAndPlayAudio);
  Stop(&AutoModeMainContent::PlayCurrentLetterAudioSequence);
  isVideoPlaying = false;
  if (audioSourceSound && ChildSettings::SoundIsOn()) audioSourceSound->Pause();
  if (audioSourceMusic && ChildSettings::MusicIsOn()) audioSourceMusic->Pause();
  PauseCards(true);
  if (currentSpineController) currentSpineController->PauseAnimation();
}

void AutoModeMainContent::ResumeVideo() {
  Log("ResumeVideo Called");
  isVideoPlaying = true;
  if (const Ref<VideoPlayerPanel> panel = Panel()) panel->ShowPlaying();
  if (audioSourceSound && ChildSettings::SoundIsOn()) audioSourceSound->Resume();
  if (audioSourceMusic && ChildSettings::MusicIsOn()) audioSourceMusic->Resume();
  PauseCards(false);
  // The order of these cases matters. A friend on stage reports the end of its own dance, so no
  // letter sound or advance may start beside it. Next come the clips left in the list, and with
  // none queued the show moves on at once.
  if (currentSpineController) {
    currentSpineController->ResumeAnimation();
    return;
  }
  if (!lstCurrentLetterAudios.empty()) {
    Start(&AutoModeMainContent::PlayCurrentLetterAudioSequence);
    return;
  }
  currentLetterTotalDuration = 0;
  Log("AutoNextButton Called 2");
  Start(&AutoModeMainContent::AutoNextButton, false);
}

// Buttons.

void AutoModeMainContent::EnableInput() { AllowInput = true; }

// Runs `then` after the bounce rather than on the press. Input is shut meanwhile, because a second
// press would take a scale in motion for the resting one. The timer opens it again 0.5 seconds
// after the bounce has ended.
void AutoModeMainContent::ScaleAnimation(Object& button, void (AutoModeMainContent::*then)()) {
  ClickSound::Play();
  AllowInput = false;
  // A timer left from the press before could open the input in the middle of this bounce.
  CancelCall(&AutoModeMainContent::EnableInput);
  PressBounce(button).Then(this, [this, then] {
    CallAfter(kEnableAfterPress, &AutoModeMainContent::EnableInput);
    (this->*then)();
  });
}

void AutoModeMainContent::OnPlayerButtonClick(Ref<Object>) {
  const Ref<VideoPlayerPanel> panel = Panel();
  if (!AllowInput || !panel || panel->IsShown()) return;
  panel->ShowForAMoment(!HasFriendOnStage());
}

void AutoModeMainContent::OnPlayPauseClick(Ref<Object> button) {
  if (!AllowInput || !button) return;
  const Ref<Object> circle = button->Find("Circle");
  ScaleAnimation(circle ? *circle : *button, &AutoModeMainContent::TogglePlay);
}

void AutoModeMainContent::TogglePlay() {
  if (const Ref<VideoPlayerPanel> panel = Panel()) panel->StopFading();
  if (isVideoPlaying) {
    PauseVideo();
  } else {
    ResumeVideo();
  }
}

void AutoModeMainContent::OnNextButtonClick(Ref<Object> button) {
  Log("OnNextButtonClick:AllowInput:{}", AllowInput);
  if (!AllowInput || !button || HasFriendOnStage()) return;
  ScaleAnimation(*button, &AutoModeMainContent::SkipForward);
}

void AutoModeMainContent::OnPreviousButtonClick(Ref<Object> button) {
  Log("OnPreviousButtonClick:AllowInput:{}", AllowInput);
  if (!AllowInput || !button || HasFriendOnStage()) return;
  if (const Ref<VideoPlayerPanel> panel = Panel()) panel->StopFading();
  ScaleAnimation(*button, &AutoModeMainContent::SkipBack);
}

void AutoModeMainContent::SkipForward() { ShowNextLetter(true); }

void AutoModeMainContent::SkipBack() { ShowNextLetter(false); }

// A waiting advance or interlude would replace the chosen letter, so both end here.
void AutoModeMainContent::ShowNextLetter(bool forward) {
  // Asked again because a friend may have come on during the bounce, after the button's own check.
  if (HasFriendOnStage()) return;
  StopAdvancing();
  startedSpineAnimation = false;
  AllowInput = false;
  if (const Ref<VideoPlayerPanel> panel = Panel()) panel->ShowPlaying();
  if (audioSourceMusic && ChildSettings::MusicIsOn()) audioSourceMusic->Resume();
  LoadAudioAndImagesFromList(forward);
  // StartPlay also sets isVideoPlaying, so a skip made while paused sets the show going again.
  StartPlay();
}

}  // namespace tovin
