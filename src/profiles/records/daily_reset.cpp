/*
 * Empties the stickers and gifts of the children's profiles when at least 24 hours have passed
 * since the previous check. The check starts a routine that goes through the profile files one at
 * a time, pausing after each, and brings the document in memory up to date when the active child's
 * file is rewritten.
 */
#include "app/common/local_time.h"
#include "engine/core/clock.h"
#include "profiles/store/documents.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr int stickerResetHours = 24;
constexpr int kSecondsPerHour = 3600;
constexpr float kSecondsPerChild = 0.2f;
constexpr DeviceValue<std::string> kLastCheck{"LastOpenedDate", "",
                                              "The local time the game last looked for a new day."};

}  // namespace

void UserDataManager::CheckForLastOpenedDate() {
  const double now = Clock::WallTime();
  // With no readable earlier time the difference is zero, so a first check starts no reset.
  const double lastCheck = ParseLocalTime(kLastCheck.Get()).value_or(now);
  if (now - lastCheck >= stickerResetHours * kSecondsPerHour) Instance->Start(OnResetData());
  kLastCheck.Set(FormatLocalTime(now));
}

Routine UserDataManager::OnResetData() {
  std::vector<std::string> names = LoadCreatedUserDataFromAddUser();
  // Taking the active name out and putting it in front makes her file the first, and has it
  // handled once even if the list lacked it.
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
  // The active name is looked up again here, as it may have changed during the routine's pauses.
  // The document in memory is replaced after a successful write, so it doesn't get ahead of the
  // disk.
  if (WriteDocument(document, FileName) && FileName == ProfileFile(ActiveName()))
    StudentData = std::move(document);
}

}  // namespace tovin
