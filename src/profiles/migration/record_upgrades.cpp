/*
 * Edits one child's document in memory through its root node; saving is left to the caller. The
 * larger changes rest on small helpers that add an entry, a container or a certificate only where
 * it is missing, so progress a child already has survives a second run. Order matters for the
 * certificates: they must be moved into their per-language lists before the twins are added,
 * because the originals are looked for only there.
 */
#include "profiles/migration/record_upgrades.h"

#include <algorithm>
#include <numeric>

#include "app/common/helpers.h"
#include "app/common/local_time.h"
#include "platform/device.h"
#include "profiles/store/profile_keys.h"

namespace tovin {
namespace {

constexpr int kStickerBlocks = 18;

struct CertificateTwin {
  const char* original;
  const char* id;
  int goal;
};
constexpr CertificateTwin kTwins[] = {
    {"3", "13", 10}, {"4", "14", 10}, {"7", "12", 20}, {"8", "11", 20}, {"9", "10", 20}};

std::optional<double> ParseOldTime(const std::string& text) {
  // Slashed dates are ambiguous, so the device's present country decides: 03/04 is the 4th of
  // March in the US and the 3rd of April elsewhere.
  const char* slashedDate = Device::Current().locale.country == "US" ? "%m/%d/%Y" : "%d/%m/%Y";
  for (const std::string date : {"%d %B %Y", slashedDate, "%d.%m.%Y", "%Y-%m-%d"}) {
    for (const char* time : {" %I:%M:%S %p", " %H:%M:%S"}) {
      if (const auto moment = ParseLocalTime(text, (date + time).c_str())) return moment;
    }
  }
  return std::nullopt;
}

void AddCertificate(XmlNode list, const char* id, int count) {
  if (list.ChildWith("Certificate", "id", id)) return;
  list.Append("Certificate", {{"id", id}, {"completeDate", ""}, {"completeCount", std::to_string(count)}});
}

}  // namespace

void AddPrefferenceElement(XmlNode child, const char* key, bool IsStringType, const char* stringValue) {
  const XmlNode entries = child.Child(kEntriesContainer);
  if (entries.Child(key)) return;
  if (IsStringType) {
    entries.Append(key, {{"Type", "string"}, {"Value", stringValue}});
  } else {
    entries.Append(key, {{"Type", "int"}, {"Value", "0"}});
  }
}

void UpdatePrefferenceElement(XmlNode child, const char* key, const char* value) {
  child.Child(kEntriesContainer).Child(key).Set("Value", value);
}

// The empty node answered for an existing container lets a caller chain SetText without
// overwriting the text that is there.
XmlNode AddRootElement(XmlNode child, const char* container) {
  return child.Child(container) ? XmlNode() : child.Append(container);
}

void patchReportCardDateTimeData(XmlNode child) {
  for (const XmlNode entry : child.Child("ReportData").Descendants("Screen")) {
    const std::string time = entry.Get("Time");
    // A time that is already a number needs no conversion; skipping it is what makes a second run
    // harmless.
    if (ParseInt(time)) continue;
    if (const auto moment = ParseOldTime(time))
      entry.Set("Time", std::to_string(static_cast<int64_t>(*moment)));
  }
}

void AddTeachModeLists(XmlNode child, XmlNode oldLetters) {
  std::string capitals;
  std::string smallLetters;
  for (const XmlNode letter : oldLetters.Descendants("Letter")) {
    // Each name is followed by a slash: A and C ticked as capitals give "A/C/", and B ticked as a
    // small letter gives "b/".
    if (letter.Get("IsUChecked") == "True") capitals += letter.Get("Name") + "/";
    if (letter.Get("IsLChecked") == "True") smallLetters += ToLower(letter.Get("Name")) + "/";
  }
  AddRootElement(child, "TeachMode_Capital").SetText(capitals);
  AddRootElement(child, "TeachMode_Small").SetText(smallLetters);
}

void PrepareForLanguages(XmlNode child) {
  for (const XmlNode entry : child.Child("ReportData").Children()) {
    if (!entry.Has("lang")) entry.Set("lang", "EN");
  }
  AddPrefferenceElement(child, "IsHideFillTheBlank", true, "True");
  AddPrefferenceElement(child, "isTeachOnCapital", true, "False");
  AddPrefferenceElement(child, "isTeachOnSmall", true, "False");
  AddRootElement(child, "TeachMode_Capital_alt");
  AddRootElement(child, "TeachMode_Small_alt");

  bool isTracingShown = false;
  // Either old switch at "True" turns the new one on. On a second run both are gone, but the new
  // entry exists by then and is not added again.
  for (const char* oldKey : {"IsHideABC", "IsHideabc"}) {
    const XmlNode entry = child.Child(kEntriesContainer).Child(oldKey);
    isTracingShown |= entry.Get("Value") == "True";
    entry.Remove();
  }
  AddPrefferenceElement(child, "IsHideTracing", true, isTracingShown ? "True" : "False");
}

void CertificateNewModule(XmlNode child) {
  AddRootElement(child, "CertificatesData");
  const XmlNode languages = child.Child("CertificatesData");
  if (const XmlNode oldList = child.Child("CertificateData")) {
    // Renamed and tagged before the copying, so that the copy carries the new name and the
    // language.
    oldList.Rename("certiData");
    oldList.Set("lang", "EN");
    languages.AppendCopy(oldList);
    oldList.Remove();
  }
  for (const XmlNode list : languages.Children("certiData")) {
    if (list.Get("lang") == "EN") AddCertificate(list, "9", 0);
  }
}

void NewCertificatesPatch_5(XmlNode child) {
  for (const XmlNode list : child.Child("CertificatesData").Children("certiData")) {
    for (const XmlNode certificate : list.Children("Certificate")) {
      const int count = ParseInt(certificate.Get("completeCount")).value_or(0);
      for (const CertificateTwin& twin : kTwins) {
        // With certificate 7 at 25, twin 12 starts at its goal of 20; at 6 it starts at 6. No
        // twin's id is itself an original, so an added twin never leads to another.
        if (certificate.Get("id") == twin.original)
          AddCertificate(list, twin.id, std::clamp(count, 0, twin.goal));
      }
    }
  }
}

void UpdateStickersParentForNewFlow(XmlNode child) {
  std::vector<int> blocks(kStickerBlocks);
  std::iota(blocks.begin(), blocks.end(), 1);
  Helpers::Shuffle(blocks);
  int placed = 0;
  for (const XmlNode sticker : child.Child("Stickers").Children()) {
    // Blocks are dealt in turn from the shuffled list, so the 19th sticker shares the first one's
    // block; a sticker without a parent uses up no turn.
    if (sticker.Has("parent"))
      sticker.Set("parent", "Block_" + std::to_string(blocks[placed++ % kStickerBlocks]));
  }
}

}  // namespace tovin
