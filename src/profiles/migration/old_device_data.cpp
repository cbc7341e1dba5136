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

constexpr const char* kEncryptedKey = "encrptUserData";
constexpr const char* kOldActivityKey = "CaptureScreenData";
constexpr float kActivityImportDelay = 0.2f;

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

void IsPlayerPrefs(const char* Key, bool ISString) {
  if (!Preferences::HasKey(Key)) return;
  UserDataManager::SetPrefsValue(
      Key, ISString ? Preferences::GetString(Key) : std::to_string(Preferences::GetInt(Key)));
  Preferences::DeleteKey(Key);
}

void CopyOldDataToNewXMl() {
  const XmlDocument log = XmlDocument::Parse(Preferences::GetString(kOldActivityKey));
  for (const XmlNode entry : log.Root().Children("Screen"))
    UserDataManager::Records("ReportData").AppendCopy(entry);
  if (!UserDataManager::SaveStudentData()) return;
  Preferences::DeleteKey(kOldActivityKey);
  DeleteDocument("CaptureScreen");
}

}  // namespace

void EncryptPlainDocuments() {
  if (Preferences::HasKey(kEncryptedKey)) return;
  for (const std::string& file : ListFiles(DataPath())) {
    if (!MayBeDocument(file)) continue;
    const XmlDocument document =
        XmlDocument::Parse(ReadFile(DataPath(file), kLargestDocumentBytes).value_or(""));
    if (!WriteDocument(document, file) && file.ends_with(".xml"))
      LogError("Catch parsing exception 1: {} is left as it is", file);
  }
  Preferences::SetInt(kEncryptedKey, 1);
}

Routine DoCheckPreviousData() {
  for (const char* key : kOldIntegerKeys) IsPlayerPrefs(key, false);
  for (const char* key : kOldTextKeys) IsPlayerPrefs(key, true);
  co_await Seconds(kActivityImportDelay);
  if (Preferences::HasKey(kOldActivityKey)) CopyOldDataToNewXMl();
}

}  // namespace tovin
