/*
 * Runs the screen that fetches, plays and replays the story video, and the line of slogans that
 * fades in and out in turn. A play starts from a stored file, or from the download event once the
 * file has come. The playing routine prepares the player, then starts a repeating tick that moves
 * the bar, records how far the video was watched and shows the end. Pausing leaves the prepared
 * player and the tick in place, so resuming needs neither again. On leaving, the watched time
 * decides whether a review is asked for.
 */
#include "parents/story/our_story_video.h"

#include <algorithm>
#include <cmath>

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "content/packs/story_video.h"
#include "engine/animation/prepare_shown.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/video/video_player.h"
#include "home/screen/main_screen.h"
#include "localisation/text/texts.h"
#include "parents/outward/share_controller.h"
#include "parents/outward/shop_controller.h"
#include "parents/rating/review_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kLockSeconds = 0.5f;
constexpr float kTickSeconds = 0.1f;
constexpr float kPauseShownSeconds = 3;
constexpr float kSelectDelaySeconds = 0.7f;
constexpr float kReviewDelaySeconds = 2;
// The last moments of a video may hold no new picture, so the end shows a little before the player's.
constexpr double kEndingSeconds = 0.3;
constexpr float kHalfBar = 0.5f;

constexpr const char* kBadgeKey = "WhyItsFreeBadgeAnim";
constexpr const char* kFirstVisitKey = "AppLaunchCountForOurHelpStory_Video";
constexpr const char* kAndroidSevenKey = "IsAndroidVersionAboveSix";

bool InKeyboardMode() { return KeyboardNavigationController::isKeyBoardNavigation; }

void Lock() { gameInputController::DisableInputForDelayKeyboard(kLockSeconds); }

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool Shown(const Ref<Object>& object) { return object && object->IsActiveSelf(); }

// Three conditions must hold together: the rating flow is enabled, the stored system flag is 1,
// and no review flow has been completed yet.
bool ReviewMayBeAsked() {
  return UserDataManager::IsRateUsFlowEnable() && Preferences::GetInt(kAndroidSevenKey) == 1 &&
         !NativeReview_Manager::IsReviewFlowCompleted();
}

}  // namespace

TOVIN_COMPONENT(OurStory_Video);

void OurStory_Video::Describe(Schema& schema) {
  schema.Field("thisVideoplayer", &OurStory_Video::thisVideoplayer)
      .Field("btn_Play", &OurStory_Video::btn_Play)
      .Field("btn_Pause", &OurStory_Video::btn_Pause)
      .Field("btn_Replay", &OurStory_Video::btn_Replay)
      .Field("btn_Download", &OurStory_Video::btn_Download)
      .Field("btn_Motivations", &OurStory_Video::btn_Motivations)
      .Field("btn_share", &OurStory_Video::btn_share)
      .Field("btn_AllScreen", &OurStory_Video::btn_AllScreen)
      .Field("FillBar", &OurStory_Video::FillBar)
      .Field("videoNotice", &OurStory_Video::videoNotice)
      .Field("isFromInitialHelp", &OurStory_Video::isFromInitialHelp)
      .Field("isFromOurStory", &OurStory_Video::isFromOurStory)
      .Handler("onPlayButtonPressed", &OurStory_Video::onPlayButtonPressed)
      .Handler("onPauseButtonPressed", &OurStory_Video::onPauseButtonPressed)
      .Handler("onReplayButtonPressed", &OurStory_Video::onReplayButtonPressed)
      .Handler("onCloseButtonPressed", &OurStory_Video::onCloseButtonPressed)
      .Handler("onShareButtonClicked", &OurStory_Video::onShareButtonClicked)
      .Handler("onClickAnyPlace", &OurStory_Video::onClickAnyPlace);
}

std::string OurStory_Video::PercentText(float progress) {
  // The default rounding of nearbyint sends a half to the even neighbour.
  return std::to_string(static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100))) + "%";
}

void OurStory_Video::OnCreate() {
  Instance = Ref(this);
  if (ReviewMayBeAsked()) NativeReview_Manager::Instance().RequestReviewFlow();
  // The friends wave beside the film: every look of theirs is made before it first shows.
  PrepareShown(Self());
}

// Each listener added here is removed in OnDeactivate, so the two must be kept in step. The bar
// starts empty on every activation.
void OurStory_Video::OnActivate() {
  if (!Instance) Instance = Ref(this);
  FillBar->fillAmount = 0;
  OurStoryDownloadController::OnVideoDownloadCompleted.Add(this,
                                                           &OurStory_Video::OnVideoDownloadCompletedEvent);
  OurStoryDownloadController::OnVideoDownloadProcess.Add(this, &OurStory_Video::OnVideoDownloadProcessEvent);
  thisVideoplayer->loopPointReached.Add(this, &OurStory_Video::OnVideoPlayFinished);
  thisVideoplayer->prepareCompleted.Add(this, &OurStory_Video::OnVideoPrepareCompleted);
  thisVideoplayer->errorReceived.Add(this, &OurStory_Video::OnVideoFailed);
  CallAfter(kSelectDelaySeconds, &OurStory_Video::selectSelectableAfterDelay);
  // The badge is put out on the first visit and its key set to 1, so later visits skip this. The
  // main screen may not exist, hence the check.
  if (Preferences::GetInt(kBadgeKey) == 0) {
    Preferences::SetInt(kBadgeKey, 1);
    if (Mainscreen::instance) Mainscreen::instance->Deactive_BadgeOnWhyFree_Btn();
  }
  if (Preferences::GetInt(kFirstVisitKey) == 0) Preferences::SetInt(kFirstVisitKey, 1);
}

// A stored video plays at once; otherwise a download begins if there is a connection. With
// neither, the buttons stay as they are, and a press on play tells of the missing connection. The
// share button goes for either of two reasons, tested apart.
void OurStory_Video::OnFirstFrame() {
  StackManager::Push(Self());
  if (isFromOurStory) Show(btn_share, false);
  if (OurStoryDownloadController::isVideoDownloadAtPath()) {
    Start(&OurStory_Video::PlayVideoAfterClicked, false);
    Show(btn_Play, false);
  } else if (OnePackFetch::IsInternetAvailable()) {
    Show(btn_Play, false);
    Show(btn_Download, true);
    OurStoryDownloadController::DownloadVideoFromServer();
  }
  if (!UserDataManager::IsNativeShareEnable()) Show(btn_share, false);
}

// Undoes what playing changed: the music returns and the device may sleep again, even when the
// screen is left in the middle of the video.
void OurStory_Video::OnDeactivate() {
  BgMusicController::StartBackgroundMusicinOurStory();
  OurStoryDownloadController::OnVideoDownloadCompleted.Remove(this);
  OurStoryDownloadController::OnVideoDownloadProcess.Remove(this);
  if (thisVideoplayer) {
    thisVideoplayer->loopPointReached.Remove(this);
    thisVideoplayer->prepareCompleted.Remove(this);
    thisVideoplayer->errorReceived.Remove(this);
  }
  Device::Current().keepAwake = false;
  if (!isFromInitialHelp && UserDataManager::IsRateUsFlowEnable()) AskForReview();
}

// Asks only if no review flow has been completed, the video was watched for at least
// kReviewSeconds, and the detected country is not "IN". The wish is stored before the manager is
// told to weigh its conditions.
void OurStory_Video::AskForReview() {
  NativeReview_Manager& reviews = NativeReview_Manager::Instance();
  reviews.RequestReviewFlow();
  if (NativeReview_Manager::IsReviewFlowCompleted() || videoProgressTime < kReviewSeconds ||
      ShopController::detectedCountryCode == "IN") {
    return;
  }
  Preferences::SetInt(review::kWanted, 1);
  reviews.DisplayReviewConditions(kReviewDelaySeconds, false);
}

// Prepares and plays the stored file from its start, whether for a first play or a replay.
// Resuming after a pause goes through onPlayButtonPressed instead, without this routine.
Routine OurStory_Video::PlayVideoAfterClicked(bool IsCallFrameDelay) {
  if (IsCallFrameDelay) co_await EndOfFrame();
  FillBar->fillAmount = 0;
  Show(btn_Motivations, false);
  Show(videoNotice, false);
  thisVideoplayer->url = OurStoryDownloadController::Instance().videopath;
  BgMusicController::StopBackgroundMusicinOurStory();
  // Cleared before Prepare, or a failure left from an earlier try would end the wait below at
  // once.
  prepareFailed_ = false;
  thisVideoplayer->Prepare();
  // Waits for either outcome: OnVideoFailed sets the flag, without which a video that cannot be
  // prepared would keep this routine waiting. On failure that method has already put the screen in
  // order.
  co_await Until([this] { return thisVideoplayer->isPrepared() || prepareFailed_; });
  if (prepareFailed_) co_return;
  co_await EndOfFrame();
  Device::Current().keepAwake = true;
  thisVideoplayer->Play();
  if (InKeyboardMode()) FocusOn(btn_AllScreen);
  Show(btn_Replay, false);
  Show(btn_AllScreen, true);
  // The tick begins only after Play, and runs until ShowFinished or OnVideoFailed cancels it; a
  // pause does not stop it.
  CallEvery(kTickSeconds, kTickSeconds, &OurStory_Video::DisplayMessage);
}

void OurStory_Video::DisplayMessage() {
  const double clock = thisVideoplayer->clock();
  // The furthest point reached, not the present one: a replay starts the clock again from zero but
  // does not lower what AskForReview will judge.
  videoProgressTime = std::max(videoProgressTime, clock);
  // The bar is measured against the fixed kBarSeconds, not the player's length, and is held at 1
  // if the clock runs past it.
  FillBar->fillAmount = static_cast<float>(std::min(1.0, clock / kBarSeconds));
  // The exchange is reached only once the bar is half full, so the flag is set by the first tick
  // past the middle, and later ticks do not call again.
  if (FillBar->fillAmount >= kHalfBar && !std::exchange(issetvalue, true)) {
    NativeReview_Manager::CheckForShareorther();
  }
  if (thisVideoplayer->length() - clock < kEndingSeconds) ShowFinished();
}

// Reached from the tick shortly before the end, and again from the player's own end event. Running
// it twice gives the same buttons and a full bar, but locks input anew.
void OurStory_Video::ShowFinished() {
  CancelCall(&OurStory_Video::DisplayMessage);
  FillBar->fillAmount = 1;
  Lock();
  Show(btn_Pause, false);
  Show(btn_AllScreen, false);
  Show(btn_Motivations, false);
  Show(btn_Replay, true);
}

void OurStory_Video::OnVideoPlayFinished() {
  ShowFinished();
  // The tick's early ending leaves the device awake; sleep is allowed here, when the player itself
  // reports the end.
  Device::Current().keepAwake = false;
}

// A stored video that cannot be played is said so, and given up: the next play fetches it afresh.
void OurStory_Video::OnVideoFailed(const std::string& why) {
  LogWarning("The story video cannot be played: {}", why);
  // Releases PlayVideoAfterClicked if it is still waiting for the player to be prepared.
  prepareFailed_ = true;
  CancelCall(&OurStory_Video::DisplayMessage);
  Device::Current().keepAwake = false;
  BgMusicController::StartBackgroundMusicinOurStory();
  OurStoryDownloadController::ForgetDamagedVideo();
  Show(btn_Pause, false);
  Show(btn_AllScreen, false);
  Show(btn_Replay, false);
  Show(videoNotice, true);
  ShowIdle();
}

void OurStory_Video::ShowIdle() {
  Show(btn_Play, true);
  Show(btn_Motivations, true);
}

void OurStory_Video::DisablePauseButton() { Show(btn_Pause, false); }

void OurStory_Video::selectSelectableAfterDelay() {
  if (!InKeyboardMode()) return;
  if (const Ref<ExplicitKeyboardNavigation> navigation = Self().Get<ExplicitKeyboardNavigation>()) {
    navigation->SelectFirstSelectable();
  }
}

// Makes the control the last one selected and then asks for the first selection, which moves the
// keyboard's focus to it. Does nothing where the screen has no keyboard navigation or the control
// is absent.
void OurStory_Video::FocusOn(Ref<Object> control) {
  const Ref<ExplicitKeyboardNavigation> navigation = Self().Get<ExplicitKeyboardNavigation>();
  if (!navigation || !control) return;
  navigation->LastSelected = control->Get<Selectable>();
  navigation->SelectFirstSelectable();
}

// Play, replay and close begin alike: the button goes, input rests a moment, and it clicks.
bool OurStory_Video::AcceptButton(Ref<Object> button) {
  if (!gameInputController::canInput()) return false;
  Show(button, false);
  Lock();
  if (InKeyboardMode()) {
    if (const Ref<ExplicitKeyboardNavigation> navigation = Self().Get<ExplicitKeyboardNavigation>()) {
      navigation->DeselectSelectable();
    }
  }
  StackManager::PlayAudio();
  return true;
}

void OurStory_Video::onPlayButtonPressed(Ref<Object> button) {
  if (!AcceptButton(button)) return;
  // A paused player is resumed where it stood. This is tested before the stored file, since
  // preparing again would lose the place.
  if (thisVideoplayer->isPaused()) {
    Show(btn_Motivations, false);
    thisVideoplayer->Play();
    Device::Current().keepAwake = true;
    if (InKeyboardMode()) FocusOn(btn_AllScreen);
  } else if (OurStoryDownloadController::isVideoDownloadAtPath()) {
    Start(&OurStory_Video::PlayVideoAfterClicked, false);
  } else if (OnePackFetch::IsInternetAvailable()) {
    Show(btn_Download, true);
    OurStoryDownloadController::DownloadVideoFromServer();
  } else {
    // AcceptButton has hidden the play button; it comes back so that the press can be tried again
    // once there is a connection.
    Show(btn_Play, true);
    OpenAbove("UIPrefeb", "NoInternetConnectionErrorPopup");
  }
}

void OurStory_Video::onPauseButtonPressed(Ref<Object> button) {
  if (!gameInputController::canInput()) return;
  Show(button, false);
  // The play button is shown first, so that the keyboard's selection can land on it.
  ShowIdle();
  if (InKeyboardMode()) {
    FocusOn(btn_Play);
  } else {
    Lock();
  }
  thisVideoplayer->Pause();
  Device::Current().keepAwake = false;
  StackManager::PlayAudio();
}

void OurStory_Video::onReplayButtonPressed(Ref<Object> button) {
  if (!AcceptButton(button)) return;
  thisVideoplayer->Stop();
  if (!OurStoryDownloadController::isVideoDownloadAtPath()) return;
  // The player's object is switched off and on before the new start, and the routine is told to
  // let the frame end before it touches the player.
  thisVideoplayer->Self().SetActive(false);
  thisVideoplayer->Self().SetActive(true);
  Start(&OurStory_Video::PlayVideoAfterClicked, true);
}

void OurStory_Video::onClickAnyPlace(Ref<Object>) {
  // A tap while the pause button shows is ignored, so it does not lengthen the button's three
  // seconds.
  if (!gameInputController::canInput() || !thisVideoplayer->isPlaying() || Shown(btn_Pause)) return;
  if (InKeyboardMode()) return onPauseButtonPressed(btn_Pause);
  Lock();
  Show(btn_Pause, true);
  // A pause or a resume leaves the old timer running. With a tap at 0 seconds, a pause at 1, a
  // resume at 1.6 and a tap at 2.2, the first timer would hide the new button at 3, after less
  // than a second.
  CancelCall(&OurStory_Video::DisablePauseButton);
  CallAfter(kPauseShownSeconds, &OurStory_Video::DisablePauseButton);
}

void OurStory_Video::onCloseButtonPressed(Ref<Object> button) {
  if (!gameInputController::canInput()) return;
  BgMusicController::StartBackgroundMusicinOurStory();
  // The result is not needed: input was checked above, and the screen goes back in any case.
  AcceptButton(button);
  StackManager::back();
}

void OurStory_Video::onShareButtonClicked(Ref<Object>) {
  if (!gameInputController::canInput()) return;
  if (thisVideoplayer->isPlaying()) {
    thisVideoplayer->Pause();
    Device::Current().keepAwake = false;
  }
  Lock();
  StackManager::PlayAudio();
  // The play button must not appear beside the download's progress or the replay button, so the
  // idle look is left out while either shows.
  if (!Shown(btn_Download) && !Shown(btn_Replay)) ShowIdle();
  if (isFromInitialHelp) {
    // The request is stored before the gate opens; from other places the share goes ahead
    // directly.
    Constants::_ScreenToOpen = Gate::Request::OurStory;
    OpenAbove(Gate::kFolder, Gate::kName);
  } else {
    NativeShareController::onNativeShareWithImage("");
  }
}

void OurStory_Video::OnVideoDownloadProcessEvent(float process) {
  if (!btn_Download) return;
  if (const Ref<Object> bar = btn_Download->FindBelow("Bar_Progess")) bar->Get<Image>()->fillAmount = process;
  if (const Ref<Object> text = btn_Download->FindBelow("Bar_Text"))
    ShowWords(*text->Get<Text>(), PercentText(process));
}

void OurStory_Video::OnVideoDownloadCompletedEvent(bool isresult) {
  Show(btn_Download, false);
  // The video starts by itself only if this screen is on top of the stack. If another has opened
  // above it meanwhile, the play button is shown instead, and the stored file plays when it is
  // pressed.
  if (isresult && StackManager::GetPeekScreenName().find("OurStory_Video") != std::string::npos) {
    Start(&OurStory_Video::PlayVideoAfterClicked, false);
    return;
  }
  ShowIdle();
  Show(btn_Replay, false);
  if (!isresult) TellWhyNotFetched();
}

// Says what went wrong: only a fetch that did not get through is a matter of the connection.
void OurStory_Video::TellWhyNotFetched() {
  using Outcome = OurStoryDownloadController::Outcome;
  switch (OurStoryDownloadController::LastOutcome()) {
    case Outcome::NoRoom: return OpenAbove("Prefabs/UIScreens", "NewCCSpaceError");
    case Outcome::ArrivedDamaged: return OpenAbove("Prefabs/UIScreens", "DownloadDamaged");
    case Outcome::NotStored: return OpenAbove("Prefabs/UIScreens", "StoryVideoNotStored");
    case Outcome::Stored:
    case Outcome::Unreachable: return OpenAbove("UIPrefeb", "NoInternetConnectionErrorPopup");
  }
}

// Popups of this screen open in its own canvas, and so above it.
void OurStory_Video::OpenAbove(const char* folder, const char* name) {
  StackManager::SpawnScreen(Template(std::string(folder) + "/" + name), *Self().Parent());
}

// Shows the three slogans in turn on the text of the first child, for as long as the component is
// active.
TOVIN_COMPONENT(SloganUpdate);

namespace {

constexpr float kSloganFirstSeconds = 1.2f;
// Must outlast one slogan's whole course: 1 second in, 5 held and 1 out make 7, leaving 0.8 dark.
// The first starts at 1.2 seconds and is gone by 8.2; the second starts at 9.
constexpr float kSloganPeriodSeconds = 7.8f;
constexpr float kSloganFadeSeconds = 1;
constexpr float kSloganHoldSeconds = 5;
constexpr float kSloganOutSeconds = 0.01f;
constexpr const char* kSlogans[] = {"txt_storySlogan1", "txt_storySlogan2", "txt_storySlogan3"};

}  // namespace

void SloganUpdate::OnActivate() {
  ShowCount = 0;
  if (Self().ChildCount() > 0) currentText = Self().Child(0).Get<Text>();
  if (currentText) currentText->colour.a = 0;  // Each slogan fades in from nothing.
  CallEvery(kSloganFirstSeconds, kSloganPeriodSeconds, &SloganUpdate::ShowDisplayText);
}

void SloganUpdate::ShowDisplayText() {
  if (!currentText) return;
  // The count grows without being wrapped; the remainder picks the slogan, so counts 0, 1, 2 and 3
  // give the first, second, third and first again.
  ShowText(*currentText, kSlogans[ShowCount % std::size(kSlogans)]);
  ++ShowCount;
  tween::Fade(currentText, 1, kSloganFadeSeconds).Ease(Ease::Linear).Then(this, [this] {
    tween::Fade(currentText, 0, kSloganFadeSeconds)
        .Ease(Ease::Linear)
        .Delay(kSloganHoldSeconds)
        .Then(this, [this] { ShowWords(*currentText, ""); });
  });
}

void SloganUpdate::OnDeactivate() {
  CancelCall(&SloganUpdate::ShowDisplayText);
  if (!currentText) return;
  ShowWords(*currentText, "");
  // The running fade is killed before the short one starts: left alive, it would compete for the
  // same alpha, and killing afterwards would take the new fade too.
  tween::Kill(currentText);
  tween::Fade(currentText, 0, kSloganOutSeconds);
}

}  // namespace tovin
