// The XML documents in the data folder, and the built-in ones that they start from.
#pragma once

#include "profiles/store/xml.h"

namespace tovin {

inline constexpr const char* kIndexFile = "UserData.xml";
inline constexpr const char* kDownloadRecordFile = "DownloadData.xml";

// The name as typed, without the format characters that show as nothing, so that no two names look alike.
std::string WithoutFormatCharacters(std::string_view typed);
// Whether a child of that name can have a file and a folder of her own.
bool IsUsableProfileName(std::string_view name);
// Empty for a name that is not usable; the functions below then find and write nothing.
std::string ProfileFile(std::string_view name, std::string_view ending = ".xml");

bool DocumentExists(const std::string& fileName);

enum class StoredState { Read, Missing, SetAside, Unreadable };
struct StoredDocument {
  XmlDocument document;  // Nothing unless the state is Read.
  StoredState state = StoredState::Missing;
};
// A file that cannot be understood is set aside, and then counts as missing. One that the disk would not
// give is left where it is, and nothing is written over it until it has been read.
StoredDocument ReadStoredDocument(const std::string& fileName, bool isEncrypted = true);
XmlDocument ReadDocument(const std::string& fileName, bool isEncrypted = true);
// On failure the old file stays as it was.
bool WriteDocument(const XmlDocument& document, const std::string& fileName, bool doEncrypt = true);
void DeleteDocument(const std::string& fileName);
// What the file holds, or nothing; it is neither set aside nor held, whatever it is.
XmlDocument PeekDocument(const std::string& fileName);
// Whether a document is a child's, and not one of the others that the data folder holds.
bool IsChildDocument(const XmlDocument& document);
// Gives a child's document the sections of a new child's that it lacks, and the entries of one to a
// preference section left with none, keeping what it has. True if it did.
bool AddMissingSections(const XmlDocument& document);
// "Child 1" or "Child 1.xml" is the data resource "DataFiles/Child 1".
XmlDocument BuiltInDocument(std::string_view name);

}  // namespace tovin
