#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/session.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "profiles/store/documents.h"

namespace tovin {

// One certificate of one language, as stored. What the texts mean is up to the rewards.
struct CertificateRecord {
  std::string id;
  std::string completeDate;
  std::string completeCount;
};

// The profile store: the list of children, and the active child's settings and progress (docs/profiles.md).
// Every change is saved at once. It is created before anything that reads from it.
class UserDataManager : public Component {
 public:
  static constexpr const char* kFirstChild = "Child 1";
  static constexpr int kMostProfiles = 20;

  static inline Ref<UserDataManager> Instance;
  static const XmlDocument& ActiveChildDocument() { return StudentData; }
  // Raised 0.6 s after the active child's document was loaded.
  static inline Event<>& OnLoadUser = PerRun<Event<>>();
  // The index was lost and the device preferences wiped, and the home screen has not said so yet.
  static bool IndexWasLost() { return indexWasLost; }
  // The home screen takes the news once, to say so.
  static bool TakeLostIndexNews() { return std::exchange(indexWasLost, false); }
  // A stored file that was set aside or could not be read, for the grown-up to hear of.
  struct StoreTrouble {
    StoredState state;
    std::string child;  // Empty for the index.
  };
  // Oldest first, until the home screen takes each to tell of it.
  static const std::vector<StoreTrouble>& Troubles() { return troubles; }
  static std::optional<StoreTrouble> TakeOldestTrouble();
  static void Report(StoredState state, const std::string& child) { troubles.push_back({state, child}); }

  Ref<Object> CharacterIntro;

  static void Describe(Schema& schema);

  // The active child's entries. A missing one reads as 0, "" or the fallback, and is never created by a
  // write.
  static int GetPrefsValueInt(std::string_view PrefsName);
  static std::string GetPrefsValueString(std::string_view PrefsName);
  static bool GetPrefsValueBool(std::string_view PrefsName, bool fallback);
  static void SetPrefsValue(std::string_view PrefsName, const std::string& Value);
  static void SetPrefsValue(std::string_view PrefsName, int Value) {
    SetPrefsValue(PrefsName, std::to_string(Value));
  }
  static void SetPrefsValueBool(std::string_view PrefsName, bool Value) {
    SetPrefsValue(PrefsName, Value ? "True" : "False");
  }

  // A container of the active child's records: "Stickers", "Stamps", "Gifts", "ReportData"... Whoever edits
  // one then calls SaveStudentData, and keeps no handle: the document is replaced when a child is loaded.
  static XmlNode Records(std::string_view container) { return StudentData.Root().Child(container); }
  static bool SaveStudentData();

  static void AddCollectedStampDetails(const std::string& name);
  // Fourteen untouched certificates, for the caller to copy into "CertificatesData".
  static XmlDocument EmptyCertificates(const std::string& langCode);
  // Nothing if the child has no certificates in that language yet.
  static std::optional<std::vector<CertificateRecord>> getCurrentChildElementsBasedOnLocale(
      const std::string& lang);
  static void updateCertificateDataInStudentDataBasedOnLocale(const std::string& id,
                                                              const std::string& completeDate,
                                                              const std::string& completeCount,
                                                              const std::string& lang);

  // The letters chosen for teach mode, each followed by "/", for a Session::tracingType.
  static std::string GetTeachModeData(int tracingType);
  static void SetTeachModeData(int tracingType, const std::string& TeachmodeValue);
  static std::string GetTeachModeCapitalData() { return GetTeachModeData(1); }
  static std::string GetTeachModeSmallData() { return GetTeachModeData(2); }
  static std::string GetTeachModeSmallDataAlt() { return GetTeachModeData(3); }
  static std::string GetTeachModeCapitalDataAlt() { return GetTeachModeData(4); }
  static void SetTeachModeCapitalData(const std::string& letters) { SetTeachModeData(1, letters); }
  static void SetTeachModeSmallData(const std::string& letters) { SetTeachModeData(2, letters); }
  static void SetTeachModeSmallDataAlt(const std::string& letters) { SetTeachModeData(3, letters); }
  static void SetTeachModeCapitalDataAlt(const std::string& letters) { SetTeachModeData(4, letters); }

  // The children, oldest first.
  static std::vector<std::string> LoadCreatedUserDataFromAddUser();
  static int CheckUsersCount();
  static std::string ActiveName();
  static bool IsStudentAddAlready(const std::string& EnterName);
  // A usable name that no child has, and that on screen looks like no child's but `renamed`'s.
  static bool IsNameAvailable(const std::string& name, const std::string& renamed = "");
  // The path of the folder that holds a child's letter-writing drawings.
  static std::string DrawingsFolder(const std::string& name = ActiveName());

  // These three change nothing and answer false if the name will not do or the disk refuses.
  static bool CreateNewUserXML(const std::string& FileName);  // The new child becomes the active one.
  static bool OnEditUserDetails(const std::string& newXmlName, const std::string& OldXmlName);
  static bool OnDeleteXml(const std::string& FileName);  // The oldest child follows a deleted active one.
  // Makes that child the active one and loads her document.
  static void SwitchTo(const std::string& name);
  static void LoadCurrentUserData();

  // Empties every child's sticker board and toy shelf if a day has passed since it was last called.
  // The game does not call it, so children keep their rewards.
  static void CheckForLastOpenedDate();
  static void InUserDeleteThisElements(const std::string& FileName);

 private:
  static inline XmlDocument& childIndex = PerRun<XmlDocument>();
  static inline XmlDocument& StudentData = PerRun<XmlDocument>();  // The active child's.
  static inline bool& indexWasLost = PerRun(false);
  static inline std::vector<StoreTrouble>& troubles = PerRun<std::vector<StoreTrouble>>();

  void OnCreate() override;
  void OnActivate() override;

  static void ResetPrefForNewUser();
  static void OnLoadUserData(bool mayHaveLostChildren);
  static void FindChildrenFromDocuments();
  static void SetActiveName(const std::string& name);
  static XmlNode IndexEntry(const std::string& name);
  static bool SaveUserData(const std::string& activeName);
  static bool OnAddNewUser(const std::string& StudentName);
  static Routine OnResetData();
};

}  // namespace tovin
