#include "content/packs/story_video.h"

#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "content/packs/delivery_requests.h"
#include "platform/delivery/pack.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr const char* kPack = "vteducation";
constexpr float kProgressPeriodSeconds = 0.1f;
constexpr float kLinkDelaySeconds = 0.4f;

}  // namespace

void OurStoryDownloadController::OnCreate() {
  Singleton::OnCreate();
  videopath = DataPath("our-story.mp4");
  if (const std::string earlierName = DataPath("videoFile.mp4"); FileExists(earlierName)) {
    RenamePath(earlierName, videopath);
  }
}

void OurStoryDownloadController::DownloadVideoFromServer() {
  OurStoryDownloadController& self = Instance();
  if (std::exchange(self.IsCalledFromDownload, true) || isVideoDownloadAtPath()) return;
  self.Start(&OurStoryDownloadController::Fetch);
}

bool OurStoryDownloadController::isVideoDownloadAtPath() { return FileExists(Instance().videopath); }

void OurStoryDownloadController::ForgetDamagedVideo() {
  OurStoryDownloadController& self = Instance();
  if (self.IsRunning(&OurStoryDownloadController::Fetch)) return;
  RemovePath(self.videopath);
  self.IsCalledFromDownload = false;
}

Routine OurStoryDownloadController::Fetch() {
  const PackDelivery::Request request = PackDelivery::Retrieve(kPack);
  Start(ReportProgress(request));
  co_await GoogleAssetBundleManager::LoadAssetBundleCoroutine(request, nullptr);
  IsCalledFromDownload = request->pack && Save(*request->pack);
  OnVideoDownloadCompleted(IsCalledFromDownload);
}

Routine OurStoryDownloadController::ReportProgress(PackDelivery::Request request) {
  while (!request->done) {
    OnVideoDownloadProcess(request->progress);
    co_await Seconds(kProgressPeriodSeconds);
  }
}

bool OurStoryDownloadController::Save(const Pack& pack) const {
  const auto asset = FindResource(pack, "data", kPack, {".mp4", ".bytes"});
  const std::string video = asset ? asset->Read() : "";
  return !video.empty() && WriteFile(videopath, video);
}

void OurStoryDownloadController::getYoutubeLink() {
  Instance().CallAfter(kLinkDelaySeconds, &OurStoryDownloadController::openLink);
}

void OurStoryDownloadController::openLink() {
  if (StackManager::GetPeekScreenName() == "YoutubeWatchVideoScreen") StackManager::close();
  Outward::openExternalURL(Settings().Address("channel"));
}

}  // namespace tovin
