#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/delivery/pack.h"

namespace tovin {

// Fetches the pack of the lion's rooms, and after it the garden's.
class ZorurIrovazDownloadManager : public Component {
 public:
  static constexpr const char* TovinRoomRevampBundle = "dovazevadorared";
  static constexpr const char* ZorurIrovazBundle = "zorurirovaz";

  static inline Ref<ZorurIrovazDownloadManager> Instance;
  static inline auto& dictDownloadedBundles = PerRun<std::map<std::string, const Pack*, std::less<>>>();
  static inline bool& IsTovinRoomRevampBundleDownloadRequest = PerRun(false);
  // The rooms have been asked for: time to turn their download icon into progress.
  static inline Event<>& OnTovinRoomRevampBundleRequest = PerRun<Event<>>();
  static inline Event<bool>& OnTovinRoomRevampBundleDownload = PerRun<Event<bool>>();
  static inline Event<bool>& OnZorurIrovazBundleDownload = PerRun<Event<bool>>();

  // These start a fetch that runs on the manager. A pack that is loaded raises no event.
  static void LoadTovinRoomRevampBundle() { Instance->Start(FetchRooms()); }
  static void LoadZorurIrovazBundle() { Instance->Start(FetchGarden()); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  static Routine FetchRooms();
  static Routine FetchGarden();
};

}  // namespace tovin
