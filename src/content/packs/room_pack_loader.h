#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/delivery/pack.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// Fetches the pack of the lion's rooms, and after it the garden's.
class RoomPackLoader : public Component {
 public:
  // The names the two packs are published and stored under.
  static constexpr const char* kRoomsPackName = "dovazevadorared";
  static constexpr const char* kGardenPackName = "zorurirovaz";
  static constexpr DeviceValue<int> kRoomsDelivered{
      "isNewTovinRoomAvilable", 0, "1 once the pack of the lion's rooms has been delivered."};

  static inline Ref<RoomPackLoader> Instance;
  static inline bool& IsTovinRoomRevampBundleDownloadRequest = PerRun(false);
  // The rooms have been asked for: time to turn their download icon into progress.
  static inline Event<>& OnTovinRoomRevampBundleRequest = PerRun<Event<>>();
  static inline Event<bool>& OnTovinRoomRevampBundleDownload = PerRun<Event<bool>>();
  static inline Event<bool>& OnGardenPackDownload = PerRun<Event<bool>>();

  // Either of the two, or null until it has been loaded.
  static const Pack* LoadedPack(std::string_view name);
  // These start a fetch that runs on the manager. A pack that is loaded raises no event.
  static void LoadTovinRoomRevampBundle() { Instance->Start(FetchRooms()); }
  static void LoadGardenPack() { Instance->Start(FetchGarden()); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  static Routine FetchRooms();
  static Routine FetchGarden();

  static inline auto& loaded = PerRun<std::map<std::string, const Pack*, std::less<>>>();
};

}  // namespace tovin
