// The XML documents in the data folder, and the built-in ones that they start from.
#pragma once

#include "profiles/store/xml.h"

namespace tovin {

inline constexpr const char* kIndexFile = "UserData.xml";
inline constexpr const char* kDownloadRecordFile = "DownloadData.xml";

// Whether a child of that name can have a file and a folder of her own.
bool IsUsableProfileName(std::string_view name);
// Empty for a name that is not usable; the functions below then find and write nothing.
std::string ProfileFile(std::string_view name, std::string_view ending = ".xml");

bool DocumentExists(const std::string& fileName);
// Nothing if the file is missing. One that cannot be understood is set aside, and then counts as missing.
XmlDocument ReadDocument(const std::string& fileName, bool isEncrypted = true);
// On failure the old file stays as it was.
bool WriteDocument(const XmlDocument& document, const std::string& fileName, bool doEncrypt = true);
void DeleteDocument(const std::string& fileName);
// "Child 1" or "Child 1.xml" is the data resource "DataFiles/Child 1".
XmlDocument BuiltInDocument(std::string_view name);

}  // namespace tovin
