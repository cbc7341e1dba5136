/*
 * Shows the letters in planned bunches, each with a friend beside it and, where the plan asks for
 * one, a dance after it, then hands the screen back to AutoMode. OnActivate builds the plan in
 * lstAllLettersInfo, and currentIndex walks through it. For each letter the control goes round a
 * ring of routines: show it, play the clip queue, then let AutoNextButton choose the next letter,
 * a dance or the end. A finished dance re-enters the ring through OnMotivationAnimationCompleted.
 * Pausing stops these routines, and resuming rebuilds the step from what the queue and
 * pendingSilence still hold.
 */
#include "games/video/phase_two/auto_mode_main_content_phase2.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/audio/click_sound.h"
#include "app/common/helpers.h"
#include "app/display/resolution_detector.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/video/characters/auto_mode_spine_character_controller.h"
#include "games/video/common/bg_pattern_info.h"
#include "games/video/common/show_music.h"
#include "games/video/common/video_letters.h"
#include "games/video/common/video_player_panel.h"
#include "games/video/screen/auto_mode.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

constexpr const char* kIntroClip = "Hey friends lets learn ABCs.wav";
constexpr float kBeforeDance = 0.3f;
constexpr float kBeforePhaseOne = 0.1f;
// How long a letter that has no clip stays before the show goes on.
constexpr float kSilentLetterSeconds = 1.5f;
// The letters' friend stands this far from the middle on a wide screen, nearer on a squarer one.
constexpr float kSpineDistance = 352;
constexpr float kWideAspect = 1.77f;
// Dividing by this makes the friend's distance proportional to the canvas: an aspect of 1.5 gives
// 1.5 * 352 / 1.775, about 297.
constexpr float kReferenceAspect = 1.775f;
constexpr float kOtherScriptShrink = 0.9f;
// A little longer than the screen takes to measure its canvas after a change of size.
constexpr float kCanvasSettles = 0.15f;
constexpr float kInputBackAfterPress = 0.5f;
// The same numbers name the groups, as in Align_-1, and multiply the friend's distance, so -1 and
// 1 put the friend on opposite sides and 0 in the middle.
constexpr int kAlignments[] = {-1, 0, 1};

std::string AlignName(int alignment) { return fmt::format("Align_{}", alignment); }
std::string PanelName(int bunchSize) { return fmt::format("LetterPanel_{}", bunchSize); }

float StageScale(ScreenType type) {
  switch (type) {
    case ScreenType::NearSquare: return 0.6f;
    // The canvas of a 4:3 or 3:2 screen is as wide as the reference and taller, so the bunches need not
    // shrink much.
    case ScreenType::ExtraTall:
    case ScreenType::Tall: return 0.9f;
    case ScreenType::Normal: return 0.95f;
    case ScreenType::NormalTall: return 0.9f;
    case ScreenType::Wide:
    case ScreenType::ExtraWide:
    case ScreenType::Unclassified: break;
  }
  return 1;
}

// Children under other names stay, so whatever else a slot holds survives the clearing.
void DestroyLettersIn(Object& slot) {
  for (const Ref<Object>& child : slot.Children()) {
    if (child->name == "CurrentLetter" || child->name == "tempObj") child->Destroy();
  }
}

}  // namespace

TOVIN_COMPONENT(AutoModeMainContentPhase2);

// The strings are the names the schema knows, and they need not match the members: lstPatternInfo
// is listed as "pattern". Renaming a member leaves its string alone.
void AutoModeMainContentPhase2::Describe(Schema& schema) {
  schema.Field("ButtonContainer", &AutoModeMainContentPhase2::ButtonContainer)
      .Field("btnPlayPause", &AutoModeMainContentPhase2::btnPlayPause)
      .Field("VideoContent", &AutoModeMainContentPhase2::VideoContent)
      .Field("cloneLetter", &AutoModeMainContentPhase2::cloneLetter)
      .Field("cloneLetterPos", &AutoModeMainContentPhase2::cloneLetterPos)
      .Field("BG_1", &AutoModeMainContentPhase2::BG_1)
      .Field("BG_2", &AutoModeMainContentPhase2::BG_2)
      .Field("particleBubble_Gun", &AutoModeMainContentPhase2::particleBubble_Gun)
      .Field("particleBubblePop", &AutoModeMainContentPhase2::particleBubblePop)
      .List("pattern", &AutoModeMainContentPhase2::lstPatternInfo)
      .Field("lstSpineChar", &AutoModeMainContentPhase2::lstSpineChar)
      .Field("audioSourceSound", &AutoModeMainContentPhase2::audioSourceSound)
      .Field("audioSourceMusic", &AutoModeMainContentPhase2::audioSourceMusic)
      .Handler("OnPlayerButtonClick", &AutoModeMainContentPhase2::OnPlayerButtonClick)
      .Handler("OnPlayPauseClick", &AutoModeMainContentPhase2::OnPlayPauseClick);
}

// The templates are hidden here, and ShowLetterInItsPlace turns each copy on once it is in its
// slot. Without a ButtonContainer panel_ stays null, so its users check it.
void AutoModeMainContentPhase2::OnCreate() {
  if (cloneLetter) cloneLetter->SetActive(false);
  if (cloneLetterPos) cloneLetterPos->SetActive(false);
  if (ButtonContainer) panel_ = ButtonContainer->Get<VideoPlayerPanel>();
}

void AutoModeMainContentPhase2::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(this,
                                                   &AutoModeMainContentPhase2::OnResolutionChangedEvent);
  // The patterns are shuffled and the dance table filled before LoadCharacterList, because
  // PlanBunches takes both when it makes the records.
  Helpers::Shuffle(lstPatternInfo);
  FillDanceTable();
  const bool english = Session::gameplayLocale == "EN";
  // In English the music waits for the greeting to end: it starts with the first letter or in
  // OnMotivationAnimationCompleted.
  if (!english) PlayMusicIfOn(audioSourceMusic);
  LoadCharacterList();
  // Set before any routine starts, since AutoNextButton moves nothing on while this is false.
  isVideoPlaying = true;
  if (lstAllLettersInfo.empty()) {
    // With no letters to show, the bunches make way for the letters one by one.
    Start(&AutoModeMainContentPhase2::ChangeVideo);
  } else if (english) {
    Greet();
  } else {
    // The letter and its clip must be chosen first: SetImageAndPlayAudio shows whatever
    // currentIndex and letterClip hold.
    LoadAudioAndImagesFromList();
    Start(&AutoModeMainContentPhase2::SetImageAndPlayAudio);
  }
  // Called directly so that the first scale and the friend's place do not wait for a change of
  // size.
  OnResolutionChangedEvent({});
}

// The first letter follows the greeting's clip or its animation, whichever ends first: the letter stops the
// clip and takes the lion away, so the other path finds nothing left to end.
void AutoModeMainContentPhase2::Greet() {
  if (AutoMode::Instance) introClip = AutoMode::Instance->GetAudioFromAssetBundle(kIntroClip);
  if (!lstSpineChar.empty() && lstSpineChar.front()) {
    currentSpineController = lstSpineChar.front()->Get<AutoModeSpineCharacterController>();
    if (currentSpineController) {
      currentSpineController->SetUpCurrentCharacter(lstSpineChar.front()->GetInChildren<Skeleton>(), true);
    }
  }
  if (introClip) {
    // The greeting goes through the same queue as the letters. When it ends while no letter is
    // current, AutoNextButton falls to its last branch and loads the next one.
    lstCurrentLetterAudios.push_back(introClip);
    Start(&AutoModeMainContentPhase2::PlayCurrentLetterAudioSequence);
  }
}

void AutoModeMainContentPhase2::OnDeactivate() { ResolutionDetector::OnResolutionChangedEvent.Remove(this); }

// ---------------------------------------------------------------------------------------------------------
// The plan

void AutoModeMainContentPhase2::FillDanceTable() { lstLetterSpineAnimations = DanceTableRows(); }

// English uses a fixed list of bunch sizes; elsewhere the sizes are worked out from the number of
// letters. The panels are cleared last, so the new plan starts with empty slots.
void AutoModeMainContentPhase2::LoadCharacterList() {
  Log("gameplayLocale:{}", Session::gameplayLocale);
  const std::vector<std::string> letters = VideoLetters(Session::gameplayLocale);
  const std::vector<int> sizes = Session::gameplayLocale == "EN"
                                     ? kEnglishBunches
                                     : GetBunchCountPossibilities(static_cast<int>(letters.size()));
  lstAllLettersInfo = PlanBunches(letters, sizes, lstLetterSpineAnimations, lstPatternInfo, patternIndex);
  ResetLetterPanels();
}

// Goes through group, panel and slot in turn, hiding each panel and removing its letters. A
// missing group is skipped.
void AutoModeMainContentPhase2::ResetLetterPanels() {
  if (!VideoContent) return;
  for (int alignment : kAlignments) {
    const Ref<Object> group = VideoContent->Find(AlignName(alignment));
    if (!group) continue;
    for (const Ref<Object>& letterPanel : group->Children()) {
      letterPanel->SetActive(false);
      for (const Ref<Object>& slot : letterPanel->Children()) DestroyLettersIn(*slot);
    }
  }
}

// Gives null before the first letter, past the end and for an empty plan; callers treat that as
// having no letter. The pointer leads into lstAllLettersInfo, so it must not be kept across a new
// plan.
VideoLettersInfo* AutoModeMainContentPhase2::Current() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(lstAllLettersInfo.size())) return nullptr;
  return &lstAllLettersInfo[static_cast<size_t>(currentIndex)];
}

const VideoLettersInfo* AutoModeMainContentPhase2::CurrentRecord() const {
  // The cast does no harm because Current changes nothing, and the result is handed out as const.
  return const_cast<AutoModeMainContentPhase2*>(this)->Current();
}

// Leaves currentIndex on the next letter that has a clip, or on the last letter. From index 3, if
// letter 4 has no clip and letter 5 has one, it stops at 5. The size is made an int before 1 is
// taken off, so an empty plan gives -1 instead of wrapping to a huge number.
void AutoModeMainContentPhase2::LoadAudioAndImagesFromList() {
  // A letter without a clip is passed over; the last one is shown all the same.
  while (currentIndex < static_cast<int>(lstAllLettersInfo.size()) - 1) {
    ++currentIndex;
    // This is a copy, which is why OnMotivationAnimationCompleted clears the dance flag in both
    // the record and this field.
    currentSelectedLetter = *Current();
    getCurrentLetterAudio(currentSelectedLetter);
    if (letterClip) return;
  }
}

void AutoModeMainContentPhase2::getCurrentLetterAudio(const VideoLettersInfo& record) {
  letterClip = LoadLetterClip(record.curLetter, Session::gameplayLocale, kPhaseTwoClipSuffix);
}

// ---------------------------------------------------------------------------------------------------------
// Playback

Routine AutoModeMainContentPhase2::SetImageAndPlayAudio() {
  // Brings back the letters' stage, which a dance leaves switched off in favour of BG_2.
  if (BG_1) BG_1->SetActive(true);
  if (BG_2) BG_2->SetActive(false);
  const VideoLettersInfo* record = Current();
  if (record && !(AutoMode::Instance && AutoMode::Instance->isClosing)) {
    PlayMusicIfOn(audioSourceMusic);
    ShowLetterInItsPlace(*record);
    // Place 1 opens a bunch, so the friend comes on and the next arrivals are prepared once per
    // bunch; later places just add a letter.
    if (record->LetterPlaceId == 1) {
      Start(&AutoModeMainContentPhase2::CallSpineAnimationForLetters, false);
      PrepareNextBunch();
    }
    // ShowLetterInItsPlace leaves the animator off, so the letter's motion begins here, together
    // with its voice.
    if (animLetter) animLetter->SetEnabled(true);
    SpeakLetter();
  }
  AllowInput = true;
  co_await NextFrame();
}

void AutoModeMainContentPhase2::ShowLetterInItsPlace(const VideoLettersInfo& record) {
  VideoContent->SetActive(true);
  const Ref<Object> original = Random::CoinToss() ? cloneLetter : cloneLetterPos;
  const std::string alignName = AlignName(record.spineAlignment);
  // Children whose names lack the Align_ prefix are left as they are.
  for (const Ref<Object>& child : VideoContent->Children()) {
    if (child->name.starts_with("Align_")) child->SetActive(child->name == alignName);
  }
  const Ref<Object> group = VideoContent->Find(alignName);
  // The path joins side, bunch size and place: Align_-1/LetterPanel_3/2 is the second slot of a
  // bunch of three.
  const Ref<Object> slot =
      VideoContent->Find(fmt::format("{}/{}/{}", alignName, PanelName(record.BunchId), record.LetterPlaceId));
  if (!group || !slot || !original) {
    LogWarning("No place for letter {} of a bunch of {}", record.LetterPlaceId, record.BunchId);
    return;
  }
  const std::string panelName = PanelName(record.BunchId);
  for (const Ref<Object>& letterPanel : group->Children())
    letterPanel->SetActive(letterPanel->name == panelName);
  // A panel may still hold letters from an earlier bunch of the same size and side. They are
  // cleared before the new copy is made, or it would be destroyed with them. Later places skip
  // this, so the bunch builds up.
  if (record.LetterPlaceId == 1) {
    for (const Ref<Object>& place : slot->Parent()->Children()) DestroyLettersIn(*place);
  }

  Object& letter = original->Copy(slot);
  letter.name = "CurrentLetter";
  // It takes the whole slot, whatever size the panel gives its places.
  letter.anchorMin = {0, 0};
  letter.anchorMax = {1, 1};
  Helpers::ResetRectTransform(letter);
  objLetter = letter;
  text1 = letter.Get<Text>("Center_Spawn/Image/Text");
  text2 = letter.Get<Text>("Center_Spawn/Image/Text/txtMask");
  imgLetterPattern = letter.Get<Image>("Center_Spawn/Image/Text/txtMask/imgTextPattern");
  animLetter = letter.Get<Animator>();
  if (animLetter) {
    animLetter->SetEnabled(false);
    // animLetter holds just the newest letter; this list keeps the whole bunch, so that HoldStill
    // can freeze the earlier ones too. The dance empties it.
    lstAnimAllLetter.push_back(animLetter);
  }
  letter.SetActive(true);
  WearPattern(record.objPatternInfo, record.curLetter);
}

void AutoModeMainContentPhase2::WearPattern(const BGPatternInfo& pattern, const std::string& letter) {
  const bool ownScript = !LanguageTraits::IsLatin(Session::gameplayLocale);
  // The letter is made of two texts, one within the other, so both need the same font, letter and
  // colour. The outline is sought on text1 alone.
  for (const Ref<Text>& text : {text1, text2}) {
    if (!text) continue;
    if (ownScript) LocaleManager::ChangeFontForText(*text, false, true);
    text->text = letter;
    text->colour = pattern.colorCodeLetter;
  }
  if (imgLetterPattern) imgLetterPattern->sprite = pattern.letterPattern;
  if (text1) {
    if (const Ref<Outline> outline = text1->Self().Get<Outline>())
      outline->colour = pattern.colorLetterOutline;
  }
}

void AutoModeMainContentPhase2::SpeakLetter() {
  // The routine that speaks walks the queue, so it ends before the queue changes.
  Stop(&AutoModeMainContentPhase2::PlayCurrentLetterAudioSequence);
  // The playing routine first waits for this source to fall silent, so without the stop a new
  // letter would wait for the old clip to end.
  if (audioSourceSound) audioSourceSound->Stop();
  lstCurrentLetterAudios.clear();
  if (letterClip) lstCurrentLetterAudios.push_back(letterClip);
  // Only the plan's last letter is shown without a clip: it stays a moment, then the show goes on.
  pendingSilence = letterClip ? 0 : kSilentLetterSeconds;
  Start(&AutoModeMainContentPhase2::PlayCurrentLetterAudioSequence);
}

// An entry is emptied as its clip starts but stays in the list. After a pause the list is
// therefore not empty, and a fresh run of this routine skips what was already spoken.
Routine AutoModeMainContentPhase2::PlayCurrentLetterAudioSequence() {
  // After a pause the source may still be finishing its clip; this waits for the rest of it before
  // going on.
  co_await Until([this] { return !audioSourceSound || !audioSourceSound->IsPlaying(); });
  for (AudioClip& entry : lstCurrentLetterAudios) {
    if (!entry) continue;
    // A copy is needed because the entry is emptied at once, while the clip's length is still
    // wanted for the wait below.
    const AudioClip clip = entry;
    entry = {};
    if (audioSourceSound) {
      audioSourceSound->clip = clip;
      // With the sound off the clip is not played, yet its length is still waited out, so the
      // letters keep their pace.
      if (ChildSettings::SoundIsOn()) audioSourceSound->Play();
    }
    co_await Seconds(clip.Length());
  }
  if (pendingSilence > 0) {
    // pendingSilence is cleared after the wait, not before, so a pause halfway through makes the
    // resumed routine wait the full 1.5 seconds again.
    co_await Seconds(pendingSilence);
    pendingSilence = 0;
  }
  Start(&AutoModeMainContentPhase2::AutoNextButton);
}

Routine AutoModeMainContentPhase2::AutoNextButton() {
  AllowInput = true;
  // While paused nothing moves on.
  if (isVideoPlaying) {
    const VideoLettersInfo* record = Current();
    // The dance is tested before the end of the plan, so a last letter that has a dance still gets
    // it; OnMotivationAnimationCompleted then decides how to go on.
    if (record && record->isNextMotivation) {
      Start(&AutoModeMainContentPhase2::CallSpineAnimationForDance, false);
    } else if (record && currentIndex + 1 >= static_cast<int>(lstAllLettersInfo.size())) {
      // The plan ran out without a dance: nothing is left to show here.
      Start(&AutoModeMainContentPhase2::ChangeVideo);
    } else {
      LoadAudioAndImagesFromList();
      Start(&AutoModeMainContentPhase2::SetImageAndPlayAudio);
    }
  }
  co_await NextFrame();
}

Routine AutoModeMainContentPhase2::CallSpineAnimationForLetters(bool /*isApplyDelay*/) {
  // The earlier character is hidden even when the new one cannot be found, so a friend from the
  // last bunch does not linger.
  HideCurrentCharacter();
  const VideoLettersInfo* record = Current();
  if (!record) co_return;
  const Ref<Object> character = SpineObjectOf(record->objLetterSpineAnimationInfo.charType);
  if (!character) co_return;
  // The friend is put in its place before it is set up, so that it does not appear elsewhere
  // first.
  SetSpineCharacterPositionForLetters();
  // Remembered so that hiding, pausing and rescaling reach whichever character is on stage.
  currentSpineController = character->Get<AutoModeSpineCharacterController>();
  if (currentSpineController) {
    currentSpineController->SetUpPhase2CurrentCharacter(character->GetInChildren<Skeleton>(),
                                                        record->objLetterSpineAnimationInfo.AnimName);
  }
  co_return;
}

// What comes next arrives whole on its first frame: the stage and this bunch's dancer after it, and the
// next bunch's friend, are rasterised while this bunch plays.
void AutoModeMainContentPhase2::PrepareNextBunch() const {
  const VideoLettersInfo* record = CurrentRecord();
  if (!record) return;
  const auto controllerOf = [this](SpineCharacter character) {
    const Ref<Object> friendObject = SpineObjectOf(character);
    return friendObject ? friendObject->Get<AutoModeSpineCharacterController>() : nullptr;
  };
  if (BG_2) {
    for (const Ref<Image>& picture : BG_2->GetAllInChildren<Image>()) picture->Prepare();
  }
  if (const auto dancer = controllerOf(record->objDanceSpineAnimationInfo.charType))
    dancer->PrepareForDance();
  // A non-null record means currentIndex is inside the plan, so starting one past it is at most
  // the end. In bunches of three, index 3 finds index 6.
  const auto next = std::find_if(lstAllLettersInfo.begin() + currentIndex + 1, lstAllLettersInfo.end(),
                                 [](const VideoLettersInfo& later) { return later.LetterPlaceId == 1; });
  // The last bunch has no friend after it, but its dancer has been prepared by now.
  if (next == lstAllLettersInfo.end()) return;
  if (const auto friendOfNext = controllerOf(next->objLetterSpineAnimationInfo.charType))
    friendOfNext->PrepareForLetters(next->objLetterSpineAnimationInfo.AnimName);
}

Routine AutoModeMainContentPhase2::CallSpineAnimationForDance(bool /*isApplyDelay*/) {
  // A pause in this wait stops the routine while the clip queue is still filled. ResumeVideo then
  // restarts the queue, which skips the spoken entries and comes back here through AutoNextButton.
  co_await Seconds(kBeforeDance);
  AllowInput = true;
  HideCurrentCharacter();
  // The bunch's other letters stay in their slots, hidden with VideoContent, until the first
  // letter of a later bunch clears the panel it uses.
  if (objLetter) objLetter->Destroy();
  if (VideoContent) VideoContent->SetActive(false);
  if (BG_1) BG_1->SetActive(false);
  if (BG_2) BG_2->SetActive(true);
  // With the queue empty, resuming during the dance just lets the dancer go on; a filled queue
  // would start AutoNextButton in the middle of it.
  lstCurrentLetterAudios.clear();
  lstAnimAllLetter.clear();
  const VideoLettersInfo* record = Current();
  if (!record) co_return;
  const Ref<Object> dancer = SpineObjectOf(record->objDanceSpineAnimationInfo.charType);
  if (!dancer) co_return;
  currentSpineController = dancer->Get<AutoModeSpineCharacterController>();
  if (currentSpineController)
    currentSpineController->SetUpCurrentCharacter(dancer->GetInChildren<Skeleton>(), false);
}

void AutoModeMainContentPhase2::OnMotivationAnimationCompleted(bool isFromIntro) {
  if (isFromIntro) PlayMusicIfOn(audioSourceMusic);
  if (VideoLettersInfo* record = Current(); record && record->isNextMotivation) {
    // currentIndex still points at the letter before the dance. Clearing its flag makes
    // AutoNextButton load the next letter instead of calling the same dance again.
    record->isNextMotivation = false;
    currentSelectedLetter.isNextMotivation = false;
    // After the dance of the last bunch there is no letter to load, so the show leaves this phase.
    if (record->isLastBunch) {
      Start(&AutoModeMainContentPhase2::ChangeVideo);
      return;
    }
  }
  Start(AutoNextButton());
}

Routine AutoModeMainContentPhase2::ChangeVideo() {
  HideCurrentCharacter();
  co_await Seconds(kBeforePhaseOne);
  // AutoNextButton may be what started this routine; it is ended before the screen is set up anew.
  Stop(&AutoModeMainContentPhase2::AutoNextButton);
  if (AutoMode::Instance) AutoMode::Instance->SetupUIAsPerModeType();
}

// Shows the letter that currentIndex already points at; nothing is loaded here.
void AutoModeMainContentPhase2::StartPlay() {
  isVideoPlaying = true;
  Start(&AutoModeMainContentPhase2::SetImageAndPlayAudio);
}

void AutoModeMainContentPhase2::SetSpineCharacterPositionForLetters() {
  const float aspect = ResolutionDetector::CanvasAspect();
  spinePosX = aspect < kWideAspect ? aspect * kSpineDistance / kReferenceAspect : kSpineDistance;
  const VideoLettersInfo* record = Current();
  // During a dance VideoContent is off, so the friend is not moved; spinePosX has been updated by
  // then all the same.
  if (!VideoContent || !VideoContent->IsActiveSelf() || !record) {
    Log("ELSE");
    return;
  }
  const Ref<Object> character = SpineObjectOf(record->objLetterSpineAnimationInfo.charType);
  const double now = Clock::Now();
  Log("SetSpineCharacterPositionForLetters:{} | {} | {} | {:02d}:{:03d}", spinePosX, aspect,
      character ? character->name : "", static_cast<int>(now) % 60, static_cast<int>(now * 1000) % 1000);
  // With spinePosX at 297, an alignment of -1 gives -297 and 0 gives the middle.
  if (character) character->anchoredPosition.x = spinePosX * static_cast<float>(record->spineAlignment);
}

// Characters are matched by object name, "Spine" followed by the character's name, so renaming an
// object in the scene makes it unfindable. Callers must expect null.
Ref<Object> AutoModeMainContentPhase2::SpineObjectOf(SpineCharacter character) const {
  const std::string name = fmt::format("Spine{}", NameOf(character));
  for (const Ref<Object>& object : lstSpineChar) {
    if (object && object->name == name) return object;
  }
  return nullptr;
}

// The controller is kept after hiding, so currentSpineController may refer to a character that is
// not on screen.
void AutoModeMainContentPhase2::HideCurrentCharacter() {
  if (currentSpineController) currentSpineController->Self().SetActive(false);
}

// ---------------------------------------------------------------------------------------------------------
// Size, panel, pause

void AutoModeMainContentPhase2::OnResolutionChangedEvent(Vec2) {
  float scale = StageScale(ResolutionDetector::ScreenClass());
  const std::string& locale = Session::gameplayLocale;
  // The smaller size goes to every script that is not Latin and also to RU, ES and UK. On a Normal
  // screen ES gets 0.95 * 0.9 = 0.855.
  if (!LanguageTraits::IsLatin(locale) || locale == "RU" || locale == "ES" || locale == "UK") {
    scale *= kOtherScriptShrink;
  }
  if (VideoContent) VideoContent->scale = {scale, scale};
  SetSpineCharacterPositionForLetters();
  // The canvas's aspect is known only a moment after the change: the friend is placed again then.
  CancelCall(&AutoModeMainContentPhase2::PlaceFriendForTheNewCanvas);
  // The earlier call is cancelled first, so a run of quick changes leads to one placing, 0.15
  // seconds after the last of them.
  CallAfter(kCanvasSettles, &AutoModeMainContentPhase2::PlaceFriendForTheNewCanvas);
}

void AutoModeMainContentPhase2::PlaceFriendForTheNewCanvas() {
  SetSpineCharacterPositionForLetters();
  // The scale is set again along with the position.
  if (currentSpineController) currentSpineController->SetSpineCharacterScaleForLetters();
}

void AutoModeMainContentPhase2::OnPlayerButtonClick(Ref<Object> tapped) {
  if (tapped && tapped->Parent()) {
    const Object& parent = *tapped->Parent();
    Log("SafeArea:{},{} {},{}", parent.anchoredPosition.x, parent.anchoredPosition.y, parent.Size().x,
        parent.Size().y);
  }
  // A tap on the screen just brings up the buttons; it is ignored while input is held back or the
  // panel is already showing.
  if (AllowInput && panel_ && !panel_->IsShown()) EnableDisableButtonPanel(true);
}

void AutoModeMainContentPhase2::EnableDisableButtonPanel(bool isEnable) {
  if (isEnable && panel_) panel_->ShowForAMoment(false);
}

void AutoModeMainContentPhase2::OnPlayPauseClick(Ref<Object> button) {
  if (!AllowInput || !button) return;
  // The bounce is shown on the circle inside the button, or on the whole button if it has none.
  const Ref<Object> circle = button->Find("Circle");
  Start(&AutoModeMainContentPhase2::ScaleAnimation, circle ? circle : button);
}

Routine AutoModeMainContentPhase2::ScaleAnimation(Ref<Object> target) {
  ClickSound::Play();
  // Turned off before the bounce, so a second press cannot toggle twice. Input comes back 0.5
  // seconds after the bounce ends, and the cancelled call keeps an earlier press from ending that
  // wait too soon.
  AllowInput = false;
  // The keys press the button while it is hidden; then there is no bounce to see.
  if (target->IsActive()) co_await PressBounce(*target);
  CancelCall(&AutoModeMainContentPhase2::EnableInput);
  CallAfter(kInputBackAfterPress, &AutoModeMainContentPhase2::EnableInput);
  TogglePlayPause();
}

void AutoModeMainContentPhase2::TogglePlayPause() {
  if (panel_) panel_->StopFading();
  isVideoPlaying ? PauseVideo() : ResumeVideo();
}

void AutoModeMainContentPhase2::PauseVideo() {
  // Every routine stopped here would otherwise carry the show on while it is paused. The clip
  // queue and pendingSilence are left as they are, because ResumeVideo decides from them whether
  // to speak on.
  Stop(&AutoModeMainContentPhase2::AutoNextButton);
  Stop(&AutoModeMainContentPhase2::CallSpineAnimationForDance);
  if (panel_) panel_->ShowPaused();
  Stop(&AutoModeMainContentPhase2::SetImageAndPlayAudio);
  Stop(&AutoModeMainContentPhase2::PlayCurrentLetterAudioSequence);
  isVideoPlaying = false;
  HoldStill(true);
}

void AutoModeMainContentPhase2::ResumeVideo() {
  isVideoPlaying = true;
  if (panel_) panel_->ShowPlaying();
  // The source must be running again before the queue restarts: the routine waits for it to fall
  // silent, and a source still paused could pass for a finished one.
  HoldStill(false);
  // Neither holds during a dance, and then releasing the dancer is enough: its completion carries
  // the show on.
  if (!lstCurrentLetterAudios.empty() || pendingSilence > 0) {
    Start(&AutoModeMainContentPhase2::PlayCurrentLetterAudioSequence);
  }
}

// The voice, the music, the letters and the friend stop or go on together.
void AutoModeMainContentPhase2::HoldStill(bool held) {
  const auto hold = [held](AudioSource& source) { held ? source.Pause() : source.Resume(); };
  // A source whose setting is off is left alone, so resuming does not bring back sound that was
  // switched off.
  if (ChildSettings::SoundIsOn() && audioSourceSound) hold(*audioSourceSound);
  if (ChildSettings::MusicIsOn() && audioSourceMusic) hold(*audioSourceMusic);
  const float speed = held ? 0 : 1;
  for (const Ref<Animator>& animator : lstAnimAllLetter) {
    if (animator) animator->speed = speed;
  }
  // Set apart from the list because the dance empties the list while animLetter keeps its value.
  if (animLetter) animLetter->speed = speed;
  if (!currentSpineController) return;
  held ? currentSpineController->PauseAnimation() : currentSpineController->ResumeAnimation();
}

// The full name is needed: inside the class a plain ToHexRGB would find this method and call
// itself without end.
std::string AutoModeMainContentPhase2::ToHexRGB(const Colour& colour) { return ::tovin::ToHexRGB(colour); }

}  // namespace tovin
