/*
 * Asks for one delivery pack, copies the video in it to a file in the data folder and tells
 * listeners how that went. DownloadVideoFromServer starts Fetch, which runs the progress reports
 * beside its wait and passes the finished request to Save. IsCalledFromDownload is set when a
 * fetch begins and stays set only if the file was stored, so a failed fetch can be tried again.
 */
#include "content/packs/story_video.h"

#include <filesystem>

#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "content/packs/pack_delivery_runner.h"
#include "engine/core/log.h"
#include "platform/delivery/pack.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr const char* kPack = "vteducation";
constexpr float kProgressPeriodSeconds = 0.1f;
constexpr float kLinkDelaySeconds = 0.4f;
constexpr const char* kDamagedEnding = ".damaged";

// A folder, a link or a device where the video goes was put there by someone else, and stays.
bool SomethingElseIsAt(const std::string& path) {
  // The link itself is looked at, not its target, and the error code keeps a failed look from
  // throwing. A path with nothing there gives false.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

}  // namespace

void OurStoryDownloadController::OnCreate() {
  Singleton::OnCreate();
  videopath = DataPath("our-story.mp4");
  // A video under this name is renamed, so that it counts as downloaded.
  if (const std::string earlierName = DataPath("videoFile.mp4"); FileExists(earlierName)) {
    RenamePath(earlierName, videopath);
  }
}

void OurStoryDownloadController::DownloadVideoFromServer() {
  OurStoryDownloadController& self = Instance();
  // The flag is set before the file is looked for, so a second call during a fetch returns here.
  if (std::exchange(self.IsCalledFromDownload, true) || isVideoDownloadAtPath()) return;
  self.Start(&OurStoryDownloadController::Fetch);
}

bool OurStoryDownloadController::isVideoDownloadAtPath() { return FileExists(Instance().videopath); }

void OurStoryDownloadController::ForgetDamagedVideo() {
  OurStoryDownloadController& self = Instance();
  // Clearing the flag during a fetch would let a second one start beside it.
  if (self.IsRunning(&OurStoryDownloadController::Fetch)) return;
  self.IsCalledFromDownload = false;
  if (!isVideoDownloadAtPath()) return;
  if (const std::string earlier = self.videopath + kDamagedEnding; FileExists(earlier)) RemovePath(earlier);
  // An empty answer leads to deletion, because a file left at this path would count as downloaded
  // and block the next fetch.
  if (SetAside(self.videopath).empty()) RemovePath(self.videopath);
}

Routine OurStoryDownloadController::Fetch() {
  const PackDelivery::Request request = PackDelivery::Retrieve(kPack);
  // Started, not awaited: it shares the request and ends by itself once that is done.
  Start(ReportProgress(request));
  co_await PackDeliveryRunner::WaitFor(request);
  // The outcome is set before the event, so listeners can already read it through LastOutcome.
  outcome_ = Save(*request);
  IsCalledFromDownload = outcome_ == Outcome::Stored;
  OnVideoDownloadCompleted(IsCalledFromDownload);
}

Routine OurStoryDownloadController::ReportProgress(PackDelivery::Request request) {
  // Nothing is reported once the request is done, so the last progress may be below 1.
  while (!request->done) {
    OnVideoDownloadProcess(request->progress);
    co_await Seconds(kProgressPeriodSeconds);
  }
}

OurStoryDownloadController::Outcome OurStoryDownloadController::Save(const PackRequest& request) const {
  switch (request.error) {
    case DeliveryError::None: break;
    case DeliveryError::NoStorage: return Outcome::NoRoom;
    case DeliveryError::Unreadable: return Outcome::ArrivedDamaged;
    default: return Outcome::Unreachable;
  }
  // A missing pack, a missing asset and an empty one all end as ArrivedDamaged.
  const auto asset =
      request.pack ? FindResource(*request.pack, "data", kPack, {".mp4", ".bytes"}) : std::nullopt;
  const std::string video = asset ? asset->Read() : "";
  if (video.empty()) return Outcome::ArrivedDamaged;
  // Something other than a file in the video's place is not ours to replace.
  if (SomethingElseIsAt(videopath) || !WriteFile(videopath, video)) {
    LogWarning("The story video could not be stored as {}", videopath);
    return Outcome::NotStored;
  }
  return Outcome::Stored;
}

void OurStoryDownloadController::getYoutubeLink() {
  Instance().CallAfter(kLinkDelaySeconds, &OurStoryDownloadController::openLink);
}

void OurStoryDownloadController::openLink() {
  // The screen is closed only if it is on top, since close takes no name.
  if (StackManager::GetPeekScreenName() == "YoutubeWatchVideoScreen") StackManager::close();
  Outward::openExternalURL(Settings().Address("channel"));
}

}  // namespace tovin
