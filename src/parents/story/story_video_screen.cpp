/*
 * Runs a story film from a stored file and fetches that file first when it is missing; a second
 * component turns slogans in a text. Opening the screen, play, replay and a finished download all
 * lead into PlayVideoAfterClicked, which prepares the player, starts it and sets DisplayMessage
 * ticking. The tick moves the bar, keeps the furthest point watched and hands over to ShowFinished
 * near the end. Player and download events are heard only between OnActivate and OnDeactivate, and
 * the latter uses the furthest point to decide on a review.
 */
#include "parents/story/story_video_screen.h"

#include <algorithm>
#include <cmath>

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/rating/rate_us.h"
#include "app/settings/session.h"
#include "app/sharing/native_share.h"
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
#include "home/screen/home_screen.h"
#include "localisation/text/texts.h"
#include "parents/outward/share_controller.h"
#include "parents/outward/shop_controller.h"
#include "parents/rating/review_manager.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "profiles/stored/stored_value.h"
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
// With kBarSeconds at 100 the bar is half full after 50 seconds of playback, not at the middle of
// the video.
constexpr float kHalfBar = 0.5f;

constexpr DeviceValue<int> kVisited{"AppLaunchCountForOurHelpStory_Video", 0,
                                    "1 once the story's video was opened."};

bool InKeyboardMode() { return KeyboardMode::isKeyBoardNavigation; }

void Lock() { InputLock::DisableInputForDelayKeyboard(kLockSeconds); }

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool Shown(const Ref<Object>& object) { return object && object->IsActiveSelf(); }

// Decides only about the early request in OnCreate; leaving the screen goes through the tests in
// OnDeactivate and AskForReview instead.
bool ReviewMayBeAsked() {
  return RateUs::IsOffered() && review::kDeviceCanRate.Get() == 1 && !ReviewManager::IsReviewFlowCompleted();
}

}  // namespace

// The story video's screen, with the invitations that rotate on it below.
TOVIN_COMPONENT(StoryVideoScreen);

void StoryVideoScreen::Describe(Schema& schema) {
  schema.Field("thisVideoplayer", &StoryVideoScreen::thisVideoplayer)
      .Field("btn_Play", &StoryVideoScreen::btn_Play)
      .Field("btn_Pause", &StoryVideoScreen::btn_Pause)
      .Field("btn_Replay", &StoryVideoScreen::btn_Replay)
      .Field("btn_Download", &StoryVideoScreen::btn_Download)
      .Field("btn_Motivations", &StoryVideoScreen::btn_Motivations)
      .Field("btn_share", &StoryVideoScreen::btn_share)
      .Field("btn_AllScreen", &StoryVideoScreen::btn_AllScreen)
      .Field("FillBar", &StoryVideoScreen::FillBar)
      .Field("videoNotice", &StoryVideoScreen::videoNotice)
      .Field("isFromInitialHelp", &StoryVideoScreen::isFromInitialHelp)
      .Field("isFromOurStory", &StoryVideoScreen::isFromOurStory)
      .Handler("onPlayButtonPressed", &StoryVideoScreen::onPlayButtonPressed)
      .Handler("onPauseButtonPressed", &StoryVideoScreen::onPauseButtonPressed)
      .Handler("onReplayButtonPressed", &StoryVideoScreen::onReplayButtonPressed)
      .Handler("onCloseButtonPressed", &StoryVideoScreen::onCloseButtonPressed)
      .Handler("onShareButtonClicked", &StoryVideoScreen::onShareButtonClicked)
      .Handler("onClickAnyPlace", &StoryVideoScreen::onClickAnyPlace);
}

// 0.375 gives 37.5 and so "38%", where truncation would give 37.
std::string StoryVideoScreen::PercentText(float progress) {
  // The default rounding of nearbyint sends a half to the even neighbour.
  return std::to_string(static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100))) + "%";
}

void StoryVideoScreen::OnCreate() {
  Instance = Ref(this);
  if (ReviewMayBeAsked()) ReviewManager::Instance().RequestReviewFlow();
  // The friends wave beside the film: every look of theirs is made before it first shows.
  PrepareShown(Self());
}

// Pairs with OnDeactivate: each handler added here is removed there, so a new subscription needs
// its line in both.
void StoryVideoScreen::OnActivate() {
  if (!Instance) Instance = Ref(this);
  FillBar->fillAmount = 0;
  OurStoryDownloadController::OnVideoDownloadCompleted.Add(this,
                                                           &StoryVideoScreen::OnVideoDownloadCompletedEvent);
  OurStoryDownloadController::OnVideoDownloadProcess.Add(this,
                                                         &StoryVideoScreen::OnVideoDownloadProcessEvent);
  thisVideoplayer->loopPointReached.Add(this, &StoryVideoScreen::OnVideoPlayFinished);
  thisVideoplayer->prepareCompleted.Add(this, &StoryVideoScreen::OnVideoPrepareCompleted);
  thisVideoplayer->errorReceived.Add(this, &StoryVideoScreen::OnVideoFailed);
  CallAfter(kSelectDelaySeconds, &StoryVideoScreen::selectSelectableAfterDelay);
  // The stored value lets this run on the first opening only. Without a home screen at that
  // moment, the stored 1 is all that records it.
  if (kBadgeGone.Get() == 0) {
    kBadgeGone.Set(1);
    if (HomeScreen::instance) HomeScreen::instance->Deactivate_BadgeOnWhyFree_Btn();
  }
  if (kVisited.Get() == 0) kVisited.Set(1);
}

// A stored video plays at once and a missing one is fetched if a source is available. Otherwise
// the play button stays as the scene set it, and a press on it makes the choice again.
void StoryVideoScreen::OnFirstFrame() {
  StackManager::Push(Self());
  if (isFromOurStory) Show(btn_share, false);
  if (OurStoryDownloadController::isVideoDownloadAtPath()) {
    Start(&StoryVideoScreen::PlayVideoAfterClicked, false);
    Show(btn_Play, false);
  } else if (PackDelivery::SourceIsAvailable()) {
    Show(btn_Play, false);
    Show(btn_Download, true);
    OurStoryDownloadController::DownloadVideoFromServer();
  }
  if (!NativeShare::IsAvailable()) Show(btn_share, false);
}

void StoryVideoScreen::OnDeactivate() {
  BgMusicController::StartBackgroundMusicinOurStory();
  OurStoryDownloadController::OnVideoDownloadCompleted.Remove(this);
  OurStoryDownloadController::OnVideoDownloadProcess.Remove(this);
  if (thisVideoplayer) {
    thisVideoplayer->loopPointReached.Remove(this);
    thisVideoplayer->prepareCompleted.Remove(this);
    thisVideoplayer->errorReceived.Remove(this);
  }
  // Leaving may cut playback short, so the player's end event cannot be relied on to clear this.
  Device::Current().keepAwake = false;
  if (!isFromInitialHelp && RateUs::IsOffered()) AskForReview();
}

void StoryVideoScreen::AskForReview() {
  ReviewManager& reviews = ReviewManager::Instance();
  // Requested before the tests, so the request goes out even when too little was watched. The time
  // test uses the furthest clock: 14.9 seconds stops here, 15 passes.
  reviews.RequestReviewFlow();
  if (ReviewManager::IsReviewFlowCompleted() || videoProgressTime < kReviewSeconds ||
      ShopController::Country() == "IN") {
    return;
  }
  review::kWanted.Set(1);
  reviews.DisplayReviewConditions(kReviewDelaySeconds, false);
}

// Starts a film from its beginning; resuming after a pause does not come through here. With
// IsCallFrameDelay the routine first waits out the frame in which replay switched the player's
// object off and on.
Routine StoryVideoScreen::PlayVideoAfterClicked(bool IsCallFrameDelay) {
  if (IsCallFrameDelay) co_await EndOfFrame();
  FillBar->fillAmount = 0;
  Show(btn_Motivations, false);
  Show(videoNotice, false);
  thisVideoplayer->url = OurStoryDownloadController::Instance().videopath;
  BgMusicController::StopBackgroundMusicinOurStory();
  // Cleared before Prepare, because a failure left from an earlier attempt would end the wait
  // below at once.
  prepareFailed_ = false;
  thisVideoplayer->Prepare();
  // A video that cannot be opened does not become prepared, so the wait also ends on the flag that
  // OnVideoFailed sets. That handler has then already restored the buttons and the music.
  co_await Until([this] { return thisVideoplayer->isPrepared() || prepareFailed_; });
  if (prepareFailed_) co_return;
  co_await EndOfFrame();
  Device::Current().keepAwake = true;
  thisVideoplayer->Play();
  if (InKeyboardMode()) FocusOn(btn_AllScreen);
  Show(btn_Replay, false);
  Show(btn_AllScreen, true);
  // Started after Play and left running through a pause; ShowFinished or OnVideoFailed cancels it.
  CallEvery(kTickSeconds, kTickSeconds, &StoryVideoScreen::DisplayMessage);
}

void StoryVideoScreen::DisplayMessage() {
  const double clock = thisVideoplayer->clock();
  // A replay starts the clock at zero again, so the maximum is kept: 20 seconds watched stay 20
  // while the second showing is at 3.
  videoProgressTime = std::max(videoProgressTime, clock);
  // 25 seconds give 0.25, and from 100 seconds on the bar stays full.
  FillBar->fillAmount = static_cast<float>(std::min(1.0, clock / kBarSeconds));
  // The comparison comes first, so the flag is set only once the half is reached. Nothing in this
  // class clears it, so a replay does not run the nudge again.
  if (FillBar->fillAmount >= kHalfBar && !std::exchange(issetvalue, true)) {
    ReviewManager::CheckForShareorther();
  }
  // For a video of 90 seconds this holds past 89.7. With a tick every 0.1 seconds, about three
  // ticks fall into that stretch.
  if (thisVideoplayer->length() - clock < kEndingSeconds) ShowFinished();
}

// One showing can come here twice, from the last tick and then from the player's end event, so
// each step must bear repeating.
void StoryVideoScreen::ShowFinished() {
  CancelCall(&StoryVideoScreen::DisplayMessage);
  // A film shorter than 100 seconds would otherwise end with the bar part full, at about 0.9 for
  // 90 seconds.
  FillBar->fillAmount = 1;
  Lock();
  Show(btn_Pause, false);
  Show(btn_AllScreen, false);
  Show(btn_Motivations, false);
  Show(btn_Replay, true);
}

void StoryVideoScreen::OnVideoPlayFinished() {
  ShowFinished();
  // Not done in ShowFinished, which the tick may call while the last moments are still playing.
  Device::Current().keepAwake = false;
}

// A stored video that cannot be played is said so, and given up: the next play fetches it afresh.
void StoryVideoScreen::OnVideoFailed(const std::string& why) {
  LogWarning("The story video cannot be played: {}", why);
  // Ends the wait in PlayVideoAfterClicked if the failure came while preparing. The next two lines
  // matter when it came during playback, with the tick running and the device kept awake.
  prepareFailed_ = true;
  CancelCall(&StoryVideoScreen::DisplayMessage);
  Device::Current().keepAwake = false;
  BgMusicController::StartBackgroundMusicinOurStory();
  OurStoryDownloadController::ForgetDamagedVideo();
  Show(btn_Pause, false);
  Show(btn_AllScreen, false);
  Show(btn_Replay, false);
  Show(videoNotice, true);
  ShowIdle();
}

void StoryVideoScreen::ShowIdle() {
  Show(btn_Play, true);
  Show(btn_Motivations, true);
}

void StoryVideoScreen::DisablePauseButton() { Show(btn_Pause, false); }

// The mode is read when the delay has run out, not when the screen opened.
void StoryVideoScreen::selectSelectableAfterDelay() {
  if (!InKeyboardMode()) return;
  if (const Ref<ScreenNavigation> navigation = Self().Get<ScreenNavigation>()) {
    navigation->SelectFirstSelectable();
  }
}

void StoryVideoScreen::FocusOn(Ref<Object> control) {
  const Ref<ScreenNavigation> navigation = Self().Get<ScreenNavigation>();
  if (!navigation || !control) return;
  navigation->LastSelected = control->Get<Selectable>();
  navigation->SelectFirstSelectable();
}

// Play, replay and close begin alike: the button goes, input rests a moment, and it clicks.
bool StoryVideoScreen::AcceptButton(Ref<Object> button) {
  // Tested before Lock, which would make the test fail. On false nothing has changed, and the
  // caller must stop.
  if (!InputLock::canInput()) return false;
  Show(button, false);
  Lock();
  if (InKeyboardMode()) {
    if (const Ref<ScreenNavigation> navigation = Self().Get<ScreenNavigation>()) {
      navigation->DeselectSelectable();
    }
  }
  ClickSound::Play();
  return true;
}

void StoryVideoScreen::onPlayButtonPressed(Ref<Object> button) {
  if (!AcceptButton(button)) return;
  // A pause leaves the tick running and does not start the background music, so resuming needs
  // neither a new tick nor PlayVideoAfterClicked.
  if (thisVideoplayer->isPaused()) {
    Show(btn_Motivations, false);
    thisVideoplayer->Play();
    Device::Current().keepAwake = true;
    if (InKeyboardMode()) FocusOn(btn_AllScreen);
  } else if (OurStoryDownloadController::isVideoDownloadAtPath()) {
    Start(&StoryVideoScreen::PlayVideoAfterClicked, false);
  } else if (PackDelivery::SourceIsAvailable()) {
    // The play button stays hidden meanwhile; OnVideoDownloadCompletedEvent brings it back if
    // playback does not follow.
    Show(btn_Download, true);
    OurStoryDownloadController::DownloadVideoFromServer();
  } else {
    // AcceptButton has hidden the pressed button, and without this line there would be nothing
    // left to try again with.
    Show(btn_Play, true);
    OpenAbove("UIPrefab", "NoInternetConnectionErrorPopup");
  }
}

void StoryVideoScreen::onPauseButtonPressed(Ref<Object> button) {
  if (!InputLock::canInput()) return;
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
  ClickSound::Play();
}

void StoryVideoScreen::onReplayButtonPressed(Ref<Object> button) {
  if (!AcceptButton(button)) return;
  thisVideoplayer->Stop();
  if (!OurStoryDownloadController::isVideoDownloadAtPath()) return;
  thisVideoplayer->Self().SetActive(false);
  thisVideoplayer->Self().SetActive(true);
  Start(&StoryVideoScreen::PlayVideoAfterClicked, true);
}

void StoryVideoScreen::onClickAnyPlace(Ref<Object>) {
  // A tap while the pause button is up does nothing, so it does not extend the button's three
  // seconds.
  if (!InputLock::canInput() || !thisVideoplayer->isPlaying() || Shown(btn_Pause)) return;
  if (InKeyboardMode()) return onPauseButtonPressed(btn_Pause);
  Lock();
  Show(btn_Pause, true);
  // A call from an earlier showing may still be waiting. Shown at 0, pressed at 1, film resumed
  // and tapped at 2.5: the old call would hide the new button at 3, after half a second.
  CancelCall(&StoryVideoScreen::DisablePauseButton);
  CallAfter(kPauseShownSeconds, &StoryVideoScreen::DisablePauseButton);
}

void StoryVideoScreen::onCloseButtonPressed(Ref<Object> button) {
  // Tested here as well, because AcceptButton's answer is not used and neither the music nor the
  // step back may run while input is locked.
  if (!InputLock::canInput()) return;
  BgMusicController::StartBackgroundMusicinOurStory();
  AcceptButton(button);
  StackManager::back();
}

void StoryVideoScreen::onShareButtonClicked(Ref<Object>) {
  if (!InputLock::canInput()) return;
  if (thisVideoplayer->isPlaying()) {
    thisVideoplayer->Pause();
    Device::Current().keepAwake = false;
  }
  Lock();
  ClickSound::Play();
  // While the download display or the replay button is up, the play button must not appear beside
  // it.
  if (!Shown(btn_Download) && !Shown(btn_Replay)) ShowIdle();
  // WireParents gives the OurStory request the same sharing call that the other branch makes
  // directly.
  if (isFromInitialHelp) {
    Session::_ScreenToOpen = Gate::Request::OurStory;
    OpenAbove(Gate::kFolder, Gate::kName);
  } else {
    NativeShareController::onNativeShareWithImage("");
  }
}

// The value is a fraction: 0.5 fills half the bar and reads "50%".
void StoryVideoScreen::OnVideoDownloadProcessEvent(float process) {
  if (!btn_Download) return;
  if (const Ref<Object> bar = btn_Download->FindBelow("Bar_Progess")) bar->Get<Image>()->fillAmount = process;
  if (const Ref<Object> text = btn_Download->FindBelow("Bar_Text"))
    ShowWords(*text->Get<Text>(), PercentText(process));
}

void StoryVideoScreen::OnVideoDownloadCompletedEvent(bool isresult) {
  Show(btn_Download, false);
  // Playback must not start underneath another screen. If one lies above, the film waits behind
  // the play button.
  if (isresult && StackManager::GetPeekScreenName().find("OurStory_Video") != std::string::npos) {
    Start(&StoryVideoScreen::PlayVideoAfterClicked, false);
    return;
  }
  ShowIdle();
  Show(btn_Replay, false);
  if (!isresult) TellWhyNotFetched();
}

// Says what went wrong: only a fetch that did not get through is a matter of the connection.
void StoryVideoScreen::TellWhyNotFetched() {
  using Outcome = OurStoryDownloadController::Outcome;
  // Reached only after a failed result, so the outcome read here must still be that of the fetch
  // that just ended.
  switch (OurStoryDownloadController::LastOutcome()) {
    case Outcome::NoRoom: return OpenAbove("Prefabs/UIScreens", "NewCCSpaceError");
    case Outcome::ArrivedDamaged: return OpenAbove("Prefabs/UIScreens", "DownloadDamaged");
    case Outcome::NotStored: return OpenAbove("Prefabs/UIScreens", "StoryVideoNotStored");
    case Outcome::Stored:
    case Outcome::Unreachable: return OpenAbove("UIPrefab", "NoInternetConnectionErrorPopup");
  }
}

// Popups of this screen open in its own canvas, and so above it.
void StoryVideoScreen::OpenAbove(const char* folder, const char* name) {
  StackManager::SpawnScreen(Template(std::string(folder) + "/" + name), *Self().Parent());
}

// Lives with the story video's screen: it only turns that screen's invitations.
TOVIN_COMPONENT(RotatingInvitations);

namespace {

constexpr float kSloganFirstSeconds = 1.2f;
// A slogan takes 1 second to fade in, 5 to hold and 1 to fade out, 7 in all, so this period leaves
// 0.8 seconds empty. A period under 7 would let two fades meet on one text.
constexpr float kSloganPeriodSeconds = 7.8f;
constexpr float kSloganFadeSeconds = 1;
constexpr float kSloganHoldSeconds = 5;
constexpr float kSloganOutSeconds = 0.01f;
constexpr const char* kSlogans[] = {"txt_storySlogan1", "txt_storySlogan2", "txt_storySlogan3"};

}  // namespace

void RotatingInvitations::OnActivate() {
  ShowCount = 0;
  // Without a child text currentText stays unset, and the timer's calls return at once.
  if (Self().ChildCount() > 0) currentText = Self().Child(0).Get<Text>();
  if (currentText) currentText->colour.a = 0;  // Each slogan fades in from nothing.
  CallEvery(kSloganFirstSeconds, kSloganPeriodSeconds, &RotatingInvitations::ShowDisplayText);
}

void RotatingInvitations::ShowDisplayText() {
  if (!currentText) return;
  // Counts 0, 1, 2 and 3 pick the first, second, third and again the first slogan.
  ShowText(*currentText, kSlogans[ShowCount % std::size(kSlogans)]);
  ++ShowCount;
  // The fade out is created only when the fade in has ended, and the words are cleared only once
  // the text is invisible, so nothing vanishes in view.
  tween::Fade(currentText, 1, kSloganFadeSeconds).Ease(Ease::Linear).Then(this, [this] {
    tween::Fade(currentText, 0, kSloganFadeSeconds)
        .Ease(Ease::Linear)
        .Delay(kSloganHoldSeconds)
        .Then(this, [this] { ShowWords(*currentText, ""); });
  });
}

void RotatingInvitations::OnDeactivate() {
  CancelCall(&RotatingInvitations::ShowDisplayText);
  if (!currentText) return;
  ShowWords(*currentText, "");
  // Killed before the last fade is created, since killing afterwards would stop that one too. A
  // fade left from the running chain could work against it.
  tween::Kill(currentText);
  tween::Fade(currentText, 0, kSloganOutSeconds);
}

}  // namespace tovin
