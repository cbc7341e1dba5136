#include "profiles/store/documents.h"

#include "engine/assets/library.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "profiles/store/data_encryptor.h"

namespace tovin {

bool IsUsableProfileName(std::string_view name) {
  const std::string file = std::string(name) + ".xml";
  return IsSafeFileName(name) && file != kIndexFile && file != kDownloadRecordFile;
}

std::string ProfileFile(std::string_view name, std::string_view ending) {
  return IsUsableProfileName(name) ? std::string(name).append(ending) : "";
}

bool DocumentExists(const std::string& fileName) { return FileExists(DataPath(fileName)); }

XmlDocument ReadDocument(const std::string& fileName, bool isEncrypted) {
  if (!DocumentExists(fileName)) return {};
  const std::string stored = ReadFile(DataPath(fileName)).value_or("");
  XmlDocument document = XmlDocument::Parse(isEncrypted ? DataEncryptor::Decrypt(stored) : stored);
  if (!document) SetAside(DataPath(fileName));
  return document;
}

bool WriteDocument(const XmlDocument& document, const std::string& fileName, bool doEncrypt) {
  if (!document || fileName.empty()) return false;
  std::optional<std::string> text = document.Serialise();
  if (doEncrypt) text = DataEncryptor::Encrypt(*text);
  return text && WriteFile(DataPath(fileName), *text);
}

void DeleteDocument(const std::string& fileName) {
  if (DocumentExists(fileName)) RemovePath(DataPath(fileName));
}

XmlDocument BuiltInDocument(std::string_view name) {
  const auto resource = FindResource(Resources(), "data", "DataFiles/" + Replace(name, ".xml", ""), {".xml"});
  XmlDocument document = XmlDocument::Parse(resource ? resource->Read() : "");
  if (!document) LogError("There is no built-in document {}", name);
  return document;
}

}  // namespace tovin
