/*
 * Reads, checks and writes the XML files of the data folder. Reading fetches, decrypts and parses
 * a file, then sorts the outcome into missing, unreadable, set aside or read. Names of files that
 * the disk would not give are kept in heldFiles for the run, and WriteDocument refuses them until
 * a later read gets through. The built-in document of a new child serves as the pattern by which
 * stored ones are recognised and completed.
 */
#include "profiles/store/documents.h"

#include <unicode/uchar.h>

#include <set>

#include "engine/assets/library.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "profiles/store/data_encryptor.h"
#include "profiles/store/profile_keys.h"

namespace tovin {
namespace {

constexpr const char* kTemplateChild = "Child 1";

// The files that could not be read in this run.
std::set<std::string>& heldFiles = PerRun<std::set<std::string>>();

// Nothing if the disk would not give the file; an empty document if it is damaged, as one too large is.
std::optional<XmlDocument> Parsed(const std::string& fileName, bool isEncrypted) {
  const FileRead stored = ReadWholeFile(DataPath(fileName), kLargestDocumentBytes);
  if (stored.state == ReadState::TooLarge) return XmlDocument();
  if (stored.state != ReadState::Read) return std::nullopt;
  return XmlDocument::Parse(isEncrypted ? DataEncryptor::Decrypt(stored.bytes) : stored.bytes);
}

}  // namespace

// Works on code points because a format character can take several bytes in UTF-8: "Ann" followed
// by the three bytes of U+200D comes back as plain "Ann". IsNameAvailable refuses a name that this
// would change.
std::string WithoutFormatCharacters(std::string_view typed) {
  std::u32string codePoints = ToCodePoints(typed);
  std::erase_if(codePoints, [](char32_t c) { return u_charType(static_cast<UChar32>(c)) == U_FORMAT_CHAR; });
  return ToUtf8(codePoints);
}

bool IsUsableProfileName(std::string_view name) {
  const std::string file = std::string(name) + ".xml";
  // A child called "UserData" would have the index itself as her document, so the names of the
  // shared files are refused along with unsafe ones.
  return IsSafeFileName(name) && file != kIndexFile && file != kDownloadRecordFile;
}

std::string ProfileFile(std::string_view name, std::string_view ending) {
  return IsUsableProfileName(name) ? std::string(name).append(ending) : "";
}

bool DocumentExists(const std::string& fileName) { return FileExists(DataPath(fileName)); }

StoredDocument ReadStoredDocument(const std::string& fileName, bool isEncrypted) {
  // Tested before reading, since Parsed does not tell a missing file from one that the disk
  // refuses. A missing file must not be held, or a new child's document could not be written.
  if (!DocumentExists(fileName)) return {};
  std::optional<XmlDocument> document = Parsed(fileName, isEncrypted);
  if (!document) {
    heldFiles.insert(fileName);
    return {.state = StoredState::Unreadable};
  }
  // Any file whose bytes arrived is released, even if it proves damaged: that one is moved out of
  // the way below, so a new document can take its place.
  heldFiles.erase(fileName);
  if (!*document) {
    SetAside(DataPath(fileName));
    return {.state = StoredState::SetAside};
  }
  return {std::move(*document), StoredState::Read};
}

XmlDocument ReadDocument(const std::string& fileName, bool isEncrypted) {
  // The state is dropped here, so a missing, a damaged and an unreadable file all come back as an
  // empty document.
  return std::move(ReadStoredDocument(fileName, isEncrypted).document);
}

bool WriteDocument(const XmlDocument& document, const std::string& fileName, bool doEncrypt) {
  // An empty document is refused, so the result of a failed read cannot replace a file.
  if (!document || fileName.empty()) return false;
  if (heldFiles.contains(fileName)) {
    LogWarning("{} could not be read, so it is not written over", fileName);
    return false;
  }
  std::optional<std::string> text = document.Serialise();
  if (doEncrypt) text = DataEncryptor::Encrypt(*text);
  // If the encryption failed there is no text, and the file is left alone rather than written in
  // plain form.
  return text && WriteFile(DataPath(fileName), *text);
}

void DeleteDocument(const std::string& fileName) {
  if (DocumentExists(fileName)) RemovePath(DataPath(fileName));
}

XmlDocument PeekDocument(const std::string& fileName) {
  // Goes straight to Parsed, past the holding and setting aside, because the search for lost
  // children looks into every XML file in the folder, including those that are not a child's.
  return DocumentExists(fileName) ? Parsed(fileName, true).value_or(XmlDocument()) : XmlDocument();
}

bool IsChildDocument(const XmlDocument& document) {
  // Old versions named the root otherwise, but every child's document had her entries.
  return document && (document.Root().Name() == BuiltInDocument(kTemplateChild).Root().Name() ||
                      document.Root().Child(kEntriesContainer));
}

// The nodes refer to the document they came from, so it is changed although the parameter is
// const. Nothing is written here: the caller saves when this returns true, as LoadCurrentUserData
// does.
bool AddMissingSections(const XmlDocument& document) {
  bool isAdded = false;
  const XmlDocument fresh = BuiltInDocument(kTemplateChild);
  for (const XmlNode section : fresh.Root().Children()) {
    if (!document) break;
    const XmlNode stored = document.Root().Child(section.Name());
    if (!stored) {
      document.Root().AppendCopy(section);
      isAdded = true;
    } else if (section.Name() == kEntriesContainer && stored.Children().empty()) {
      // A change is only ever made to an entry that is there, so without them no switch would be kept.
      for (const XmlNode entry : section.Children()) stored.AppendCopy(entry);
      isAdded = true;
    }
  }
  return isAdded;
}

XmlDocument BuiltInDocument(std::string_view name) {
  const auto resource = FindResource(Resources(), "data", "DataFiles/" + Replace(name, ".xml", ""), {".xml"});
  // A missing resource is parsed as an empty text and ends as an empty document, which
  // WriteDocument then refuses to store.
  XmlDocument document = XmlDocument::Parse(resource ? resource->Read() : "");
  if (!document) LogError("There is no built-in document {}", name);
  return document;
}

}  // namespace tovin
