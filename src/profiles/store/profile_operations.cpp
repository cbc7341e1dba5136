// Listing, adding, renaming, deleting and switching children. Each operation writes what is new first, then
// the index, and removes what is old last, so that stopping anywhere loses nobody.
#include <algorithm>
#include <optional>

#include "app/settings/child_settings.h"
#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "profiles/screens/shown_name.h"
#include "profiles/store/documents.h"
#include "profiles/store/profile_keys.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kLoadEventDelay = 0.6f;

// Removes those files of a drawings folder, then the folder if nothing else is left in it.
void RemoveDrawings(const std::string& folder, const std::vector<std::string>& files) {
  for (const std::string& file : files) RemovePath(JoinPath(folder, file));
  if (FolderExists(folder) && ListFiles(folder).empty() && ListFolders(folder).empty()) RemovePath(folder);
}

// A renamed child's drawings are copied to her new folder before the index names her anew, and the old ones
// removed only after, so that whichever name the index holds finds them all. A folder of the new name may be
// left from a deleted child; the drawings then join those in it, and one of a name already there stays where
// it was. Returns the names copied, or nothing if a copy failed, having then taken back what it copied.
std::optional<std::vector<std::string>> CopyDrawings(const std::string& from, const std::string& to) {
  std::vector<std::string> copied;
  for (const std::string& file : ListFiles(from)) {
    if (FileExists(JoinPath(to, file))) continue;
    const std::optional<std::string> bytes = ReadFile(JoinPath(from, file));
    if (!bytes || !WriteFile(JoinPath(to, file), *bytes)) {
      RemoveDrawings(to, copied);
      return std::nullopt;
    }
    copied.push_back(file);
  }
  return copied;
}

}  // namespace

std::string UserDataManager::ActiveName() {
  std::string name = kActiveProfile.Get();
  return IsUsableProfileName(name) ? name : kFirstChild;
}

void UserDataManager::SetActiveName(const std::string& name) {
  kActiveProfile.Set(name);
  ChildSettings::activeChild = name;
}

std::vector<std::string> UserDataManager::LoadCreatedUserDataFromAddUser() {
  std::vector<std::string> names;
  for (const XmlNode entry : childIndex.Root().Children(kIndexEntry)) names.push_back(entry.Get("Name"));
  return names;
}

int UserDataManager::CheckUsersCount() { return static_cast<int>(LoadCreatedUserDataFromAddUser().size()); }

XmlNode UserDataManager::IndexEntry(const std::string& name) {
  return childIndex.Root().ChildWith(kIndexEntry, "Name", name);
}

bool UserDataManager::IsStudentAddAlready(const std::string& EnterName) {
  return bool(IndexEntry(EnterName));
}

bool UserDataManager::IsNameAvailable(const std::string& name, const std::string& renamed) {
  const bool isClean = name == WithoutFormatCharacters(name);
  if (!isClean || !IsUsableProfileName(name) || IsStudentAddAlready(name)) return false;
  // The first child is shown in the interface language, so two different stored names can look alike.
  const std::string shown = ShownName(name);
  return std::ranges::none_of(LoadCreatedUserDataFromAddUser(), [&](const std::string& child) {
    return child != renamed && ShownName(child) == shown;
  });
}

std::string UserDataManager::DrawingsFolder(const std::string& name) {
  return JoinPath(DataPath("LetterWritingMode"), name);
}

bool UserDataManager::SaveUserData(const std::string& activeName) {
  for (const XmlNode entry : childIndex.Root().Children(kIndexEntry)) {
    entry.Set("IsActive", entry.Get("Name") == activeName ? "true" : "false");
  }
  return WriteDocument(childIndex, kIndexFile);
}

bool UserDataManager::OnAddNewUser(const std::string& StudentName) {
  const XmlNode entry = childIndex.Root().Append(kIndexEntry, {{"Name", StudentName}});
  if (!SaveUserData(StudentName)) {
    entry.Remove();
    return false;
  }
  SetActiveName(StudentName);
  return true;
}

void UserDataManager::FindChildrenFromDocuments() {
  for (const std::string& file : ListFiles(DataPath(), ".xml")) {
    const std::string name = file.substr(0, file.size() - std::string_view(".xml").size());
    if (CheckUsersCount() == kMostProfiles) break;
    if (IsUsableProfileName(name) && IsChildDocument(PeekDocument(file)))
      childIndex.Root().Append(kIndexEntry, {{"Name", name}});
  }
  if (CheckUsersCount() == 0) return;
  LogWarning("The index listed nobody; {} children were found from their documents", CheckUsersCount());
  SaveUserData(IsStudentAddAlready(ActiveName()) ? ActiveName() : LoadCreatedUserDataFromAddUser().front());
}

void UserDataManager::LoadCurrentUserData() {
  StoredDocument stored = ReadStoredDocument(ProfileFile(ActiveName()));
  if (stored.state == StoredState::SetAside || stored.state == StoredState::Unreadable)
    Report(stored.state, ActiveName());
  StudentData = std::move(stored.document);
  if (!StudentData) {
    StudentData = BuiltInDocument(kFirstChild);
    SaveStudentData();
  } else if (AddMissingSections(StudentData)) {
    SaveStudentData();
  }
  if (Instance) Instance->CallAfter(kLoadEventDelay, [] { OnLoadUser(); });
}

void UserDataManager::SwitchTo(const std::string& name) {
  if (IndexEntry(name).Get("IsActive") != "true") SaveUserData(name);
  SetActiveName(name);
  LoadCurrentUserData();
}

bool UserDataManager::CreateNewUserXML(const std::string& FileName) {
  if (!IsNameAvailable(FileName)) return false;
  // A file that a lost index left behind is taken up as it is: the child has her progress back.
  const std::string file = ProfileFile(FileName);
  if (!DocumentExists(file) && !WriteDocument(BuiltInDocument(kFirstChild), file)) return false;
  if (!OnAddNewUser(FileName)) return false;
  LoadCurrentUserData();
  return true;
}

bool UserDataManager::OnEditUserDetails(const std::string& newXmlName, const std::string& OldXmlName) {
  const XmlNode entry = IndexEntry(OldXmlName);
  if (!entry || !IsNameAvailable(newXmlName, OldXmlName)) return false;

  // Her document cannot go to the new name unless it can be read.
  const StoredDocument old = ReadStoredDocument(ProfileFile(OldXmlName));
  if (old.state == StoredState::Unreadable) return false;
  const std::string newFile = ProfileFile(newXmlName);
  if (DocumentExists(newFile) && SetAside(DataPath(newFile)).empty()) return false;
  if (old.document && !WriteDocument(old.document, newFile)) return false;

  const std::string oldDrawings = IsUsableProfileName(OldXmlName) ? DrawingsFolder(OldXmlName) : "";
  const std::string newDrawings = DrawingsFolder(newXmlName);
  const std::optional<std::vector<std::string>> copied =
      oldDrawings.empty() ? std::vector<std::string>() : CopyDrawings(oldDrawings, newDrawings);
  if (!copied) {
    DeleteDocument(newFile);
    return false;
  }

  const std::string active = ActiveName() == OldXmlName ? newXmlName : ActiveName();
  entry.Set("Name", newXmlName);
  if (!SaveUserData(active)) {
    entry.Set("Name", OldXmlName);
    RemoveDrawings(newDrawings, *copied);
    DeleteDocument(newFile);
    return false;
  }
  SetActiveName(active);
  if (!oldDrawings.empty()) RemoveDrawings(oldDrawings, *copied);
  DeleteDocument(ProfileFile(OldXmlName));
  return true;
}

bool UserDataManager::OnDeleteXml(const std::string& FileName) {
  if (!IsStudentAddAlready(FileName) || CheckUsersCount() < 2) return false;
  const std::string indexBefore = childIndex.Serialise();
  IndexEntry(FileName).Remove();

  const bool wasActive = FileName == ActiveName();
  const std::string active = wasActive ? LoadCreatedUserDataFromAddUser().front() : ActiveName();
  if (!SaveUserData(active)) {
    childIndex = XmlDocument::Parse(indexBefore);
    return false;
  }
  if (wasActive) SwitchTo(active);
  DeleteDocument(ProfileFile(FileName));
  if (IsUsableProfileName(FileName)) RemovePath(DrawingsFolder(FileName));
  return true;
}

}  // namespace tovin
