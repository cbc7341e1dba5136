/*
 * Updates or adds a pack's entry in the stored download record. It works on the whole document in
 * memory and writes it back only if its text has changed.
 */
#include "content/extraction/download_record.h"

#include "engine/core/strings.h"
#include "profiles/store/documents.h"

namespace tovin {
namespace {

constexpr const char* kEntry = "AssetBundleData";

// The given name is compared as it stands, so it has to come trimmed.
XmlNode FindOrAddEntry(XmlNode root, std::string_view packName) {
  for (const XmlNode entry : root.Descendants(kEntry)) {
    if (EqualsIgnoringCase(Trim(entry.Get("AssetBundleId")), packName)) return entry;
  }
  return root.Append(kEntry);
}

}  // namespace

void XmlDataWriter::AddDownLoadImageBundleDetailsInXml(std::string_view AssetBundleId,
                                                       int DefaultAssetBundleId,
                                                       std::string_view appversion) {
  XmlDocument record = ReadDocument(kDownloadRecordFile);
  if (!record) record = BuiltInDocument(kDownloadRecordFile);
  // Taken before the entry is looked up, since that may already append one.
  const std::string before = record.Serialise();
  const XmlNode entry = FindOrAddEntry(record.Root(), Trim(AssetBundleId));
  // Rewritten even on a match, so the record takes on the latest spelling.
  entry.Set("AssetBundleId", std::string(Trim(AssetBundleId)));
  entry.Set("DefaultAssetBundleId", std::to_string(DefaultAssetBundleId));
  entry.Set("AppVersion", std::string(appversion));
  entry.Set("RegisterDateTime", "NULL");
  if (record.Serialise() != before) WriteDocument(record, kDownloadRecordFile);
}

}  // namespace tovin
