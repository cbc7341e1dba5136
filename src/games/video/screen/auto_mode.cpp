/*
 * Runs the alphabet show's screen from opening to closing. Activation fetches the asset pack,
 * resets the turn counter and calls SetupUIAsPerModeType, which puts up one phase and destroys the
 * other; each further call swaps them. EnsureContent and both asset lookups read modeBundle, so it
 * has to be set before a phase is put up. Of objContent and objContent2 at most one is set after a
 * swap, and the play key and closing act on whichever that is.
 */
#include "games/video/screen/auto_mode.h"

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "games/common/leave_game.h"
#include "games/video/phase_one/auto_mode_main_content.h"
#include "games/video/phase_two/auto_mode_main_content_phase2.h"
#include "games/video/screen/background_gradient.h"
#include "home/flow/close_handle.h"
#include "home/flow/game_table.h"

namespace tovin {
namespace {

constexpr const char* kSafeArea = "SafeArea";
// The handle's aids, which a show that plays by itself has no use for.
constexpr const char* kHandleAids[] = {"Close_Left", "transBG", "arrow", "hand"};
constexpr float kClosingSeconds = 3;
constexpr std::string_view kRecordingEnding = ".wav";

}  // namespace

TOVIN_COMPONENT(AutoMode);

void AutoMode::Describe(Schema& schema) {
  schema.Field("imgBGPattern", &AutoMode::imgBGPattern)
      .Field("bgMaterial", &AutoMode::bgMaterial)
      .Field("closeBtn", &AutoMode::closeBtn)
      .Handler("PlayPauseVideoKeyboard", &AutoMode::PlayPauseVideoKeyboard);
}

void AutoMode::Register() {
  // The close key is the name that SpawnCloseHandle gives to the handle it spawns.
  GameTable::Register(
      {.screenName = kScreenName, .closeKey = kScreenName, .close = On(&AutoMode::CloseScreen)});
}

void AutoMode::OnCreate() { Instance = this; }

void AutoMode::OnFirstFrame() {
  StackManager::Push(Self());
  // A handle bound by the template is kept as it is, aids included.
  if (!closeBtn) SpawnCloseHandle();
}

void AutoMode::SpawnCloseHandle() {
  closeBtn = CloseHandle::Spawn(kScreenName);
  if (!closeBtn) return;
  for (const char* aid : kHandleAids) {
    if (const Ref<Object> found = closeBtn->FindBelow(aid)) found->SetActive(false);
  }
  closeBtn->SetActive(true);
}

void AutoMode::OnActivate() {
  modeBundle = AssetBundleManager::Bundle(AssetBundleManager::VideoModeBundleName);
  // Starting again from zero makes the coming call turn 1, whatever phase was on show before.
  modeCounter = 0;
  SetupUIAsPerModeType();
  if (BgMusicController::_instance) BgMusicController::StopBackgroundMusicinOurStory();
}

void AutoMode::OnDeactivate() {
  if (BgMusicController::_instance) BgMusicController::StartBackgroundMusicinOurStory();
}

// Odd turns are phase two, so a newly opened show always begins with the bunches.
void AutoMode::SetupUIAsPerModeType() {
  ++modeCounter;
  // Turn 1 is odd and gives phase two, turn 2 gives phase one, turn 3 phase two again.
  modeType = modeCounter % 2 == 1 ? kPhaseTwo : kPhaseOne;
  // Has to come before the lookups by path below, which find the phase only once it hangs under
  // the safe area.
  const Ref<Object> made = EnsureContent();
  Ref<Object> shown;
  if (modeType == kPhaseOne) {
    if (objContent2) objContent2->Self().Destroy();
    // Cleared as well as destroyed, because PlayPauseVideoKeyboard tries objContent2 first and
    // would otherwise call into the phase that has gone.
    objContent2 = nullptr;
    objContent = Self().Get<AutoModeMainContent>(std::string(kSafeArea) + "/" + kPhaseOne);
    if (objContent) shown = objContent->Self();
  } else {
    if (objContent) objContent->Self().Destroy();
    objContent = nullptr;
    objContent2 = Self().Get<AutoModeMainContentPhase2>(std::string(kSafeArea) + "/" + kPhaseTwo);
    if (objContent2) shown = objContent2->Self();
  }
  if (shown) shown->SetActive(true);
  // Also shows a new object that lacks the expected component, for which `shown` stays null.
  if (made) made->SetActive(true);
}

// The phase's object under the safe area, made from the pack if it is not there, filling the safe area.
Ref<Object> AutoMode::EnsureContent() {
  const Ref<Object> safeArea = Self().Find(kSafeArea);
  // Null here can also mean that the phase is already in place, so the caller looks it up by path
  // instead of relying on this result.
  if (!safeArea || safeArea->Find(modeType)) return nullptr;
  const Template content = modeBundle ? Template(modeType, *modeBundle) : Template();
  if (!content) {
    Log("The video lesson's pack has no {}", modeType);
    return nullptr;
  }
  const Ref<Object> made = content.InstantiateAs(modeType, safeArea);
  made->SetAnchors({0, 0});
  made->anchorMax = {1, 1};
  made->anchoredPosition = {0, 0};
  made->scale = {1, 1};
  made->sizeDelta = {0, 0};
  return made;
}

// The lesson names its clips as recorded, "a_videoMode.wav"; the pack holds them by name alone.
AudioClip AutoMode::GetAudioFromAssetBundle(const std::string& clipName) const {
  std::string_view name = clipName;
  // "a_videoMode.wav" is looked up as "a_videoMode"; a name without the ending passes unchanged.
  if (name.ends_with(kRecordingEnding)) name.remove_suffix(kRecordingEnding.size());
  return modeBundle ? AudioClip::Find(*modeBundle, name) : AudioClip();
}

Sprite AutoMode::GetImageFromAssetBundle(const std::string& clipName) const {
  return modeBundle ? Sprite::Find(*modeBundle, clipName) : Sprite();
}

void AutoMode::CloseScreen() {
  // A second close while the first is under way does nothing, so the screen is left only once.
  if (isClosing) return;
  isClosing = true;
  if (objContent) objContent->PauseVideo();
  if (objContent2) objContent2->PauseVideo();
  InputLock::DisableInputForDelay(kClosingSeconds);
  Session::isBackToMain = true;
  LeaveGame(Self(), Backdrop::Home);
}

void AutoMode::PlayPauseVideoKeyboard() {
  if (objContent2) {
    objContent2->OnPlayPauseClick(objContent2->btnPlayPause);
  } else if (objContent) {
    objContent->OnPlayPauseClick(objContent->btnPlayPause);
  }
}

}  // namespace tovin
