#pragma once

#include <string>

#include "app/common/singleton.h"
#include "engine/core/event.h"
#include "platform/delivery/pack_delivery.h"

namespace tovin {

// Fetches the video in which the makers tell their story, once, and keeps it as a file.
class OurStoryDownloadController : public Singleton<OurStoryDownloadController> {
 public:
  static inline Event<bool>& OnVideoDownloadCompleted = PerRun<Event<bool>>();
  static inline Event<float>& OnVideoDownloadProcess = PerRun<Event<float>>();  // From 0 to 1.

  // How the latest fetch ended, so that the page can say what happened.
  enum class Outcome { Stored, Unreachable, NoRoom, ArrivedDamaged, NotStored };

  std::string videopath;

  // Does nothing while a fetch is running or once the video is there.
  static void DownloadVideoFromServer();
  static bool isVideoDownloadAtPath();
  // Sets a stored video that cannot be played aside, as "our-story.mp4.damaged", so that the next download
  // fetches it afresh. Only the latest such copy is kept: the video can always be fetched again.
  static void ForgetDamagedVideo();
  static Outcome LastOutcome() { return Instance().outcome_; }
  static bool isVideoDownloadAtPathForShare() { return isVideoDownloadAtPath(); }
  // Opens the makers' channel page. The caller has passed the grown-up gate.
  static void getYoutubeLink();

 private:
  void OnCreate() override;
  Routine Fetch();
  static Routine ReportProgress(PackDelivery::Request request);
  Outcome Save(const PackRequest& request) const;
  void openLink();

  bool IsCalledFromDownload = false;
  Outcome outcome_ = Outcome::Stored;
};

}  // namespace tovin
