// The active child's stamps, certificates and teach-mode letters.
#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "localisation/letters/characters_manager.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr int kCertificateCount = 14;

// Each language has its own certiData element, told apart by its lang attribute; the result tests
// false if there is none.
XmlNode CertificatesOf(const std::string& lang) {
  return UserDataManager::Records("CertificatesData").ChildWith("certiData", "lang", lang);
}

// The first two certificates count down the capitals and the small letters still to be traced.
std::string FirstCount(int id, bool isEnglish) {
  // The first two counts are lists of letters rather than numbers, such as "A,B,C"; the other
  // certificates start at "0".
  if (id > 2) return "0";
  // These are the letters loaded at the moment of the call. The language code isn't passed in, so
  // the right language must be loaded beforehand.
  if (!isEnglish)
    return Join(id == 1 ? CharactersManager::char_upper_load : CharactersManager::char_lower_load, ",");
  // English small letters are made from the capitals: "A,B,C" becomes "a,b,c".
  const std::string capitals = Join(CharactersManager::char_upper_en, ",");
  return id == 1 ? capitals : ToLower(capitals);
}

// Picks the element that holds the progress for a tracing type. The four types have separate
// elements, so that writing one leaves the others as they are; any other type gives an empty node.
XmlNode TeachModeList(int tracingType) {
  switch (tracingType) {
    case Session::kEnglishCapitals: return UserDataManager::Records("TeachMode_Capital");
    case Session::kEnglishSmall: return UserDataManager::Records("TeachMode_Small");
    case Session::kOwnSmall: return UserDataManager::Records("TeachMode_Small_alt");
    case Session::kOwnCapitals: return UserDataManager::Records("TeachMode_Capital_alt");
    default: return {};
  }
}

}  // namespace

void UserDataManager::AddCollectedStampDetails(const std::string& name) {
  // The document is saved if the stamp was really appended. Names aren't compared, so the same
  // stamp can be listed twice.
  if (Records("Stamps").Append("stamp", {{"StampName", name}})) SaveStudentData();
}

// Builds a separate document and leaves the active child's records untouched. The ids run from 1
// to 14, and the lang attribute is what CertificatesOf later searches by.
XmlDocument UserDataManager::EmptyCertificates(const std::string& langCode) {
  XmlDocument list = XmlDocument::Parse("<certiData/>");
  list.Root().Set("lang", langCode);
  for (int id = 1; id <= kCertificateCount; ++id) {
    list.Root().Append("Certificate", {{"id", std::to_string(id)},
                                       {"completeDate", ""},
                                       {"completeCount", FirstCount(id, langCode == "EN")}});
  }
  return list;
}

std::optional<std::vector<CertificateRecord>> UserDataManager::getCurrentChildElementsBasedOnLocale(
    const std::string& lang) {
  const XmlNode list = CertificatesOf(lang);
  // No list for the language gives nullopt, which a caller can tell from an empty vector, meaning
  // a list without certificates.
  if (!list) return std::nullopt;
  std::vector<CertificateRecord> records;
  for (const XmlNode record : list.Descendants("Certificate")) {
    records.push_back({record.Get("id"), record.Get("completeDate"), record.Get("completeCount")});
  }
  return records;
}

void UserDataManager::updateCertificateDataInStudentDataBasedOnLocale(const std::string& id,
                                                                      const std::string& completeDate,
                                                                      const std::string& completeCount,
                                                                      const std::string& lang) {
  // The id is sought within one language's list, since the same ids recur in every list that
  // EmptyCertificates builds.
  const XmlNode record = CertificatesOf(lang).ChildWith("Certificate", "id", id);
  record.Set("completeDate", completeDate);
  record.Set("completeCount", completeCount);
  SaveStudentData();
}

std::string UserDataManager::GetTeachModeData(int tracingType) { return TeachModeList(tracingType).Text(); }

void UserDataManager::SetTeachModeData(int tracingType, const std::string& TeachmodeValue) {
  const XmlNode list = TeachModeList(tracingType);
  // An unknown tracing type, or a document without the element, ends here with nothing written or
  // saved.
  if (!list) return;
  list.SetText(TeachmodeValue);
  SaveStudentData();
}

}  // namespace tovin
