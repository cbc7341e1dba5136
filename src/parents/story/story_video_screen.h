#pragma once

#include <string>

#include "engine/scene/component.h"
#include "home/screen/home_screen.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class Image;
class Text;
class VideoPlayer;

// The screen that plays the makers' story: it fetches the video when it is missing, plays, pauses and
// replays it, lets a parent share the story and tells the review schedule how much was watched.
class StoryVideoScreen : public Component {
 public:
  // The home screen's badge on the story's button goes once the story has been opened.
  static constexpr const DeviceValue<int>& kBadgeGone = ::tovin::kWhyFreeBadgeSeen;
  static inline Ref<StoryVideoScreen> Instance;
  // The bar fills over this much playback, whatever the video's length.
  static constexpr double kBarSeconds = 100;
  // Watched this far, leaving may ask for a review.
  static constexpr double kReviewSeconds = 15;

  Ref<VideoPlayer> thisVideoplayer;
  Ref<Object> btn_Play, btn_Pause, btn_Replay, btn_Download, btn_Motivations, btn_share, btn_AllScreen;
  Ref<Image> FillBar;
  // Says that a stored video cannot be played.
  Ref<Object> videoNotice;
  bool isFromInitialHelp = false;  // Share asks the gate, and leaving asks for no review.
  bool isFromOurStory = false;     // No share.
  bool issetvalue = false;         // The half-way share nudge has run.
  double videoProgressTime = 0;    // The furthest clock reached.

  static void Describe(Schema& schema);

  // "12%" for 0.125: the nearest whole percent, a half going to the even one.
  static std::string PercentText(float progress);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  Routine PlayVideoAfterClicked(bool IsCallFrameDelay);
  void DisplayMessage();
  void ShowFinished();
  void DisablePauseButton();
  void selectSelectableAfterDelay();

  void onPlayButtonPressed(Ref<Object> button);
  void onPauseButtonPressed(Ref<Object> button);
  void onReplayButtonPressed(Ref<Object> button);
  void onCloseButtonPressed(Ref<Object> button);
  void onShareButtonClicked(Ref<Object> button);
  void onClickAnyPlace(Ref<Object> button);
  bool AcceptButton(Ref<Object> button);

  void OnVideoDownloadCompletedEvent(bool isresult);
  void OnVideoDownloadProcessEvent(float process);
  void OnVideoPlayFinished();
  void OnVideoPrepareCompleted() {}
  void OnVideoFailed(const std::string& why);
  void TellWhyNotFetched();

  void OpenAbove(const char* folder, const char* name);
  void FocusOn(Ref<Object> control);
  void ShowIdle();
  void AskForReview();

  bool prepareFailed_ = false;
};

// Rotates three invitations to the story in the text of its object's first child.
class RotatingInvitations : public Component {
 public:
  int ShowCount = 0;

  void ShowDisplayText();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Ref<Text> currentText;
};

}  // namespace tovin
