// Changes to the shape of one child's document, given by its root. Each is safe to repeat.
#pragma once

#include "profiles/store/xml.h"

namespace tovin {

// Adds the entry where it is missing: as text holding the value, or as an integer, which always starts at 0.
void AddPrefferenceElement(XmlNode child, const char* key, bool IsStringType, const char* stringValue = "");
// Changes the entry where it exists.
void UpdatePrefferenceElement(XmlNode child, const char* key, const char* value);
// Answers none if the document has that container already.
XmlNode AddRootElement(XmlNode child, const char* container);

// Turns activity times written as dates into seconds since 1970.
void patchReportCardDateTimeData(XmlNode child);
// The teach-mode letters once had a document of their own.
void AddTeachModeLists(XmlNode child, XmlNode oldLetters);
// Activities gain a language, and the two tracing switches become one.
void PrepareForLanguages(XmlNode child);
// Certificates become per language, and there is a ninth.
void CertificateNewModule(XmlNode child);
// Five certificates gain an easier twin, which starts with the progress made so far.
void NewCertificatesPatch_5(XmlNode child);
// Spreads the stickers over the blocks of the new board.
void UpdateStickersParentForNewFlow(XmlNode child);

}  // namespace tovin
