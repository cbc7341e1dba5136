/*
 * Keeps the outcome of each pack fetch in a device preference and tells the home screen's
 * listeners. On arrival the pack's flag is set; otherwise the failure is logged, if the pack has a
 * message for it, and OnRequestFailed is fired. Nothing here clears a flag, so a failure reported
 * for a pack already present does not count.
 */
#include "profiles/store/pack_availability.h"

#include "content/packs/game_pack.h"
#include "content/packs/room_pack_loader.h"
#include "engine/core/log.h"

namespace tovin {
namespace {

struct NotedPack {
  std::string_view name;
  DeviceValue<int> present;
  const char* failureLog = nullptr;
  bool hasIcons = false;
};

constexpr NotedPack kGamePacks[] = {
    {"mode_letterwriting", kLetterWritingDelivered},
    {"mode_lettercoloring", kLetterColoringDelivered},
    {"mode_collectletter", kCollectLetterDelivered},
    {"mode_fishing", kFishingDelivered, "===>its not Downloaded fish mode"},
    {"mode_caterpillar", kCaterpillarDelivered},
    {"mode_video", kVideoDelivered, nullptr, true},
    {"mode_funtrace", kFunTraceDelivered, "===>its not Downloaded fun trace mode", true},
};
constexpr NotedPack kRoomPack = {PackAvailability::kTovinRoom, RoomPackLoader::kRoomsDelivered,
                                 "===>its not Downloaded"};

bool IsPresent(const NotedPack& pack) { return pack.present.Get() != 0; }

void NoteOutcome(const NotedPack& pack, bool arrived) {
  if (arrived) return pack.present.Set(1);
  if (pack.failureLog) LogError("{}", pack.failureLog);
  PackAvailability::OnRequestFailed(pack.name);
}

}  // namespace

void PackAvailability::OnModeBundleDownload(bool IsDownloaded, std::string_view modeName) {
  for (const NotedPack& pack : kGamePacks) {
    if (pack.name != modeName) continue;
    if (!IsPresent(pack)) NoteOutcome(pack, IsDownloaded);
    // The flag is read again after the outcome is noted. A failed first fetch therefore gives
    // Download, while an arrival, or any report on a pack already present, gives None.
    if (pack.hasIcons) OnIconChanged(pack.name, IsPresent(pack) ? PackIcon::None : PackIcon::Download);
  }
}

void PackAvailability::OnTovinRoomRevampBundleDownload(bool IsDownloaded) {
  // Unlike a game with icons, a room already present fires no icon event, so NewContent comes only
  // with its first arrival.
  if (IsPresent(kRoomPack)) return;
  NoteOutcome(kRoomPack, IsDownloaded);
  OnIconChanged(kTovinRoom, IsDownloaded ? PackIcon::NewContent : PackIcon::Download);
}

}  // namespace tovin
