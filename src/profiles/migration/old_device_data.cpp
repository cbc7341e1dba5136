// What the oldest versions kept outside the children's documents.
#include <algorithm>

#include "engine/core/strings.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "profiles/migration/migration.h"
#include "profiles/store/documents.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr DeviceValue<int> kDocumentsEncrypted{
    "encrptUserData", 0, "Set once the oldest versions' plain documents have been encrypted."};
constexpr float kActivityImportDelay = 0.2f;

// These names must match exactly, letter case included, while the endings below are compared in
// lower case, so "Photo.JPG" is passed over too.
constexpr std::string_view kFilesOfOthers[] = {Preferences::kFileName, "CaptureScreen", "ItweenLetter",
                                               "Toys", kDownloadRecordFile};
constexpr std::string_view kMediaEndings[] = {".jpg", ".jpeg", ".mp4", ".png"};

constexpr const char* kOldIntegerKeys[] = {
    "MatchHintShowed", "isMusic",         "isSound",          "PhnAT",      "PhnLetter",
    "Report",          "IsMoreAppBtn",    "VisibleLetter",    "PhnBT",      "GiftCount",
    "StickerHelp",     "IsStickerReload", "OldStickerLoaded", "UpdatedGame"};
constexpr const char* kOldTextKeys[] = {"isTeachOnABC", "isTeachOnabc", "IsAllowStopBtwn", "IsShowModel",
                                        "IsHideABC",    "IsHideabc",    "IsHideLearn",     "IsHideMatch"};

bool MayBeDocument(const std::string& file) {
  const auto endsFile = [lower = ToLower(file)](std::string_view ending) { return lower.ends_with(ending); };
  return std::ranges::count(kFilesOfOthers, file) == 0 && std::ranges::none_of(kMediaEndings, endsFile);
}

// The child's entries keep the key the device kept them under.
void IsPlayerPrefs(const char* Key, bool ISString) {
  constexpr std::string_view kOnTheDevice = "A child's setting as the oldest versions kept it on the device.";
  // Both views read the same key: the number view is what lets an old integer such as 1 reach the
  // child as the text "1".
  const DeviceValue<std::string> asText{Key, "", kOnTheDevice};
  const DeviceValue<int> asNumber{Key, 0, kOnTheDevice};
  // A key that is not there was moved earlier or never set, so a repeated run leaves the child's
  // own value alone.
  if (!asText.IsSet()) return;
  ChildValue<std::string>{Key, "", "A child's setting moved from the device."}.Set(
      ISString ? asText.Get() : std::to_string(asNumber.Get()));
  asText.Forget();
}

void CopyOldDataToNewXMl() {
  const XmlDocument log = XmlDocument::Parse(kOldActivityLog.Get());
  for (const XmlNode entry : log.Root().Children("Screen"))
    UserDataManager::Records("ReportData").AppendCopy(entry);
  // The device's log and its file go only after the child's document is saved; a failed save
  // leaves them for a later run.
  if (!UserDataManager::SaveStudentData()) return;
  kOldActivityLog.Forget();
  DeleteDocument("CaptureScreen");
}

}  // namespace

void EncryptPlainDocuments() {
  if (kDocumentsEncrypted.IsSet()) return;
  for (const std::string& file : ListFiles(DataPath())) {
    if (!MayBeDocument(file)) continue;
    const XmlDocument document =
        XmlDocument::Parse(ReadFile(DataPath(file), kLargestDocumentBytes).value_or(""));
    // A file without the .xml ending may fail here without a word, since the folder can hold
    // things that were never documents.
    if (!WriteDocument(document, file) && file.ends_with(".xml"))
      LogError("Catch parsing exception 1: {} is left as it is", file);
  }
  // Set once the whole folder has been gone through, even if some files could not be written;
  // those are not tried again.
  kDocumentsEncrypted.Set(1);
}

Routine DoCheckPreviousData() {
  // The settings move at once; only the activity log waits out the delay, and it is looked up
  // after that.
  for (const char* key : kOldIntegerKeys) IsPlayerPrefs(key, false);
  for (const char* key : kOldTextKeys) IsPlayerPrefs(key, true);
  co_await Seconds(kActivityImportDelay);
  if (kOldActivityLog.IsSet()) CopyOldDataToNewXMl();
}

}  // namespace tovin
