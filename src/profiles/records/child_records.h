#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "profiles/records/activity_record.h"
#include "profiles/store/xml.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// Whether the pages of the other apps were looked at: until they are, their tabs wear a badge, which comes
// back after the first weeks.
inline constexpr DeviceValue<int> kKidsAppsSeen{"MoreAppKidsClicked", 0,
                                                "1 once the apps for children have been seen."};
inline constexpr DeviceValue<int> kParentsAppsSeen{"MoreAppParentClicked", 0,
                                                   "1 once the apps for grown-ups have been seen."};

// The record editor: keeps the active child's toys and finished letters as lists, oldest first, and opens
// the game's other encrypted documents. It is created after the profile store.
class ChildRecords : public Component {
 public:
  enum class FileLocation { ApplicationResource = 1, PersistentResource };

  // The active child's, oldest first.
  static const std::vector<std::string>& Toys() { return toys; }
  static const std::vector<ActivityRecord>& Activities() { return activities; }

  static void CreateToy(const std::string& ToyName);
  static void CreateNode(const std::string& Name, const std::string& langCode, const std::string& time,
                         const std::string& Mode, const std::string& ImgName);
  // These rebuild the lists from the active child's document: one, the other, and both.
  static void GetAllToys();
  static void LoadActivities();
  static void OnUserChangeFromMainScreen();

  // Forgets, after a week and again after two, that the more-apps buttons were pressed.
  static void ResetCountForMoreAppParent();

  static bool fileExists(const std::string& path, FileLocation location);
  // The stored file, which is left encrypted, or else the built-in document of that name.
  static XmlDocument ParseXML(const std::string& path, bool isEncrypted);
  static bool SaveXML(const XmlDocument& xDoc, const std::string& Filename, bool doEncrypt);
  // Copies a built-in document to an encrypted file of its own.
  static XmlDocument CreateXml(const std::string& xmlName, const std::string& resourcePath);

 private:
  static inline std::vector<std::string>& toys = PerRun<std::vector<std::string>>();
  static inline std::vector<ActivityRecord>& activities = PerRun<std::vector<ActivityRecord>>();

  void OnCreate() override;
};

}  // namespace tovin
