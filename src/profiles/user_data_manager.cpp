// The store's start-up, and the active child's entries.
#include "profiles/user_data_manager.h"

#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "platform/preferences.h"
#include "profiles/first_run_values.h"
#include "profiles/migration/migration.h"
#include "profiles/store/documents.h"
#include "profiles/store/profile_keys.h"
#include "profiles/store/word_filter.h"

namespace tovin {
namespace {

XmlNode Entry(std::string_view key) { return UserDataManager::Records(kEntriesContainer).Child(key); }

}  // namespace

TOVIN_COMPONENT(UserDataManager);

void UserDataManager::Describe(Schema& schema) {
  schema.Field("CharacterIntro", &UserDataManager::CharacterIntro);
}

void UserDataManager::OnCreate() {
  if (!Instance) Instance = this;
  if (CharacterIntro) CharacterIntro->SetActive(true);

  const bool isFirstRun = !kActiveProfile.IsSet();
  if (isFirstRun) {
    MarkDataAsCurrent();
    ResetPrefForNewUser();
  }
  EncryptPlainDocuments();

  StoredDocument index = ReadStoredDocument(kIndexFile);
  const bool isIndexLost =
      !isFirstRun && (index.state == StoredState::Missing || index.state == StoredState::SetAside);
  if (isIndexLost) {
    Preferences::DeleteAll();
    indexWasLost = true;
  }
  if (index.state == StoredState::Unreadable) Report(index.state, "");
  // The children of an index that lists nobody, or that the disk would not give, are in their documents.
  const bool mayHaveLostChildren = index.state == StoredState::Read || index.state == StoredState::Unreadable;
  childIndex = std::move(index.document);
  OnLoadUserData(mayHaveLostChildren);
  LoadCurrentUserData();
  if (!isIndexLost) Start(DoCheckPreviousData());
  SetPatchForGame();
}

void UserDataManager::OnActivate() {
  // Every desktop counts as a current system.
  kSupportsVideo.Set(1);
  kSystemAboveSix.Set(1);
  Start(WordFilter::GeneratePossibilitiesOfWord());
}

std::optional<UserDataManager::StoreTrouble> UserDataManager::TakeOldestTrouble() {
  if (troubles.empty()) return std::nullopt;
  StoreTrouble oldest = troubles.front();
  troubles.erase(troubles.begin());
  return oldest;
}

void UserDataManager::ResetPrefForNewUser() {
  Log("ResetPrefForNewUser");
  for (const DeviceValue<int>& value : {kStickersSeen, kStickerBadgeSeen, kStampsSeen, kBalloonBadgeSeen,
                                        kBundlesPatched, kCannonBadgeSeen}) {
    value.Set(1);
  }
  kStickerForcedVisits.Set(2);
  kLanguagePatchState.Set(2);
}

// Makes sure that there is an index, and that it lists the active child.
void UserDataManager::OnLoadUserData(bool mayHaveLostChildren) {
  if (!childIndex) childIndex = BuiltInDocument(kIndexFile);
  if (mayHaveLostChildren && CheckUsersCount() == 0) FindChildrenFromDocuments();
  // If only the device preferences were lost, or they name nobody, the index still knows who was playing.
  const XmlNode lastActive = childIndex.Root().ChildWith(kIndexEntry, "IsActive", "true");
  if (lastActive && !kActiveProfile.IsSet()) SetActiveName(lastActive.Get("Name"));
  if (IsStudentAddAlready(ActiveName())) return;
  if (CheckUsersCount() > 0)
    return SetActiveName(lastActive ? lastActive.Get("Name") : LoadCreatedUserDataFromAddUser().front());

  if (OnAddNewUser(ActiveName())) return;
  // The disk is full: the child can play all the same.
  childIndex.Root().Append(kIndexEntry, {{"Name", ActiveName()}, {"IsActive", "true"}});
}

bool UserDataManager::SaveStudentData() { return WriteDocument(StudentData, ProfileFile(ActiveName())); }

std::string UserDataManager::GetPrefsValueString(std::string_view PrefsName) {
  return Entry(PrefsName).Get("Value");
}

int UserDataManager::GetPrefsValueInt(std::string_view PrefsName) {
  return ParseInt(GetPrefsValueString(PrefsName)).value_or(0);
}

bool UserDataManager::GetPrefsValueBool(std::string_view PrefsName, bool fallback) {
  const std::string value = ToLower(Trim(GetPrefsValueString(PrefsName)));
  return value == "true" || (value != "false" && fallback);
}

void UserDataManager::SetPrefsValue(std::string_view PrefsName, const std::string& Value) {
  const XmlNode entry = Entry(PrefsName);
  if (!entry) return;
  entry.Set("Value", Value);
  SaveStudentData();
}

}  // namespace tovin
