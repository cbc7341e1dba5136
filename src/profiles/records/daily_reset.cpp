#include "app/common/local_time.h"
#include "engine/core/clock.h"
#include "platform/preferences.h"
#include "profiles/store/documents.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr int stickerResetHours = 24;
constexpr int kSecondsPerHour = 3600;
constexpr float kSecondsPerChild = 0.2f;
constexpr const char* kLastCheckKey = "LastOpenedDate";

}  // namespace

void UserDataManager::CheckForLastOpenedDate() {
  const double now = Clock::WallTime();
  const double lastCheck = ParseLocalTime(Preferences::GetString(kLastCheckKey)).value_or(now);
  if (now - lastCheck >= stickerResetHours * kSecondsPerHour) Instance->Start(OnResetData());
  Preferences::SetString(kLastCheckKey, FormatLocalTime(now));
}

Routine UserDataManager::OnResetData() {
  std::vector<std::string> names = LoadCreatedUserDataFromAddUser();
  std::erase(names, ActiveName());
  names.insert(names.begin(), ActiveName());
  for (const std::string& name : names) {
    InUserDeleteThisElements(ProfileFile(name));
    co_await Seconds(kSecondsPerChild);
  }
}

void UserDataManager::InUserDeleteThisElements(const std::string& FileName) {
  XmlDocument document = ReadDocument(FileName);
  for (const char* container : {"Stickers", "Gifts"}) document.Root().Child(container).RemoveChildren();
  if (WriteDocument(document, FileName) && FileName == ProfileFile(ActiveName()))
    StudentData = std::move(document);
}

}  // namespace tovin
