#include "profiles/store/pack_availability.h"

#include "engine/core/log.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

struct Pack {
  std::string_view name;
  const char* presentKey;
  const char* failureLog = nullptr;
  bool hasIcons = false;
};

constexpr Pack kGamePacks[] = {
    {"mode_letterwriting", "isLetterWritingModeAvilable"},
    {"mode_lettercoloring", "isLetterColoringModeAvilable"},
    {"mode_collectletter", "isCollectLetterModeAvilable"},
    {"mode_fishing", "isFishModeAvilable", "===>its not Downloaded fish mode"},
    {"mode_caterpillar", "isCaterpillarModeAvilable"},
    {"mode_video", "isVideoModeAvilable", nullptr, true},
    {"mode_funtrace", "isFunTraceModeAvilable", "===>its not Downloaded fun trace mode", true},
};
constexpr Pack kRoomPack = {PackAvailability::kTovinRoom, "isNewTovinRoomAvilable", "===>its not Downloaded"};

bool IsPresent(const Pack& pack) { return Preferences::GetInt(pack.presentKey) != 0; }

void NoteOutcome(const Pack& pack, bool arrived) {
  if (arrived) return Preferences::SetInt(pack.presentKey, 1);
  if (pack.failureLog) LogError("{}", pack.failureLog);
  PackAvailability::OnRequestFailed(pack.name);
}

}  // namespace

void PackAvailability::OnModeBundleDownload(bool IsDownloaded, std::string_view modeName) {
  for (const Pack& pack : kGamePacks) {
    if (pack.name != modeName) continue;
    if (!IsPresent(pack)) NoteOutcome(pack, IsDownloaded);
    if (pack.hasIcons) OnIconChanged(pack.name, IsPresent(pack) ? PackIcon::None : PackIcon::Download);
  }
}

void PackAvailability::OnTovinRoomRevampBundleDownload(bool IsDownloaded) {
  if (IsPresent(kRoomPack)) return;
  NoteOutcome(kRoomPack, IsDownloaded);
  OnIconChanged(kTovinRoom, IsDownloaded ? PackIcon::NewContent : PackIcon::Download);
}

}  // namespace tovin
