#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/run.h"

namespace tovin {

// What a home button shows once the fetch of its pack is over. Its progress icon is hidden in each case.
enum class PackIcon { None, Download, NewContent };

// Notes in the device preferences which packs have arrived. Whoever fetches packs reports to it.
struct PackAvailability {
  // Stands for the lion's room in the events below; games go by their pack's name.
  static constexpr std::string_view kTovinRoom = "TovinRoom";

  // A pack that is still missing could not be fetched, and may be requested again.
  static inline Event<std::string_view>& OnRequestFailed = PerRun<Event<std::string_view>>();
  // For the video lessons, vehicle tracing and the lion's room.
  static inline Event<std::string_view, PackIcon>& OnIconChanged =
      PerRun<Event<std::string_view, PackIcon>>();

  static void OnModeBundleDownload(bool IsDownloaded, std::string_view modeName);
  static void OnTovinRoomRevampBundleDownload(bool IsDownloaded);
};

}  // namespace tovin
