/*
 * Keeps the active child's toys in a shared list that mirrors her document, and reads and writes
 * the game's other XML documents. The list is rebuilt from the document at creation and after a
 * change of child, and CreateToy extends both together. A separate routine uses stored times to
 * decide when the more-apps badges return.
 */
#include "profiles/records/child_records.h"

#include "app/common/local_time.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "profiles/store/documents.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr DeviceValue<std::string> kLastOpenedDay{"LastOpenedDay", "",
                                                  "The local time the more-apps badges last counted from."};
constexpr DeviceValue<int> kBadgeWeeks{"WeekCount", 0,
                                       "1 once the more-apps badges have come back after their first week."};

}  // namespace

TOVIN_COMPONENT(ChildRecords);

void ChildRecords::OnCreate() {
  Session::LoadLaunchCount();
  ChildSettings::Load();
  OnUserChangeFromMainScreen();
}

void ChildRecords::OnUserChangeFromMainScreen() {
  GetAllToys();
  LoadActivities();
}

// Clears first, so that after a change of child none of the previous child's toys remain.
void ChildRecords::GetAllToys() {
  toys.clear();
  for (const XmlNode toy : UserDataManager::Records("Gifts").Children("ShowCase"))
    toys.push_back(toy.Get("ToyName"));
}

void ChildRecords::CreateToy(const std::string& ToyName) {
  const XmlNode gifts = UserDataManager::Records("Gifts");
  if (!gifts) return;
  // The id is one more than the number of ShowCase elements directly under Gifts, so it starts
  // again at 1 once that container has been emptied.
  gifts.Append("ShowCase",
               {{"id", std::to_string(gifts.Children("ShowCase").size() + 1)}, {"ToyName", ToyName}});
  toys.push_back(ToyName);
  UserDataManager::SaveStudentData();
}

void ChildRecords::ResetCountForMoreAppParent() {
  constexpr double kSecondsPerWeek = 7 * 24 * 3600;
  const double now = Clock::WallTime();
  // If the stored time can't be parsed, now stands in for it: zero weeks have passed and no badge
  // returns.
  const double weeks = (now - ParseLocalTime(kLastOpenedDay.Get()).value_or(now)) / kSecondsPerWeek;
  const int weekCount = kBadgeWeeks.Get();
  // The two stages exclude each other within a call. At stage 0, 8 days give about 1.14 weeks, so
  // both badges return and the stage becomes 1; from then on it takes 2 weeks, and the grown-ups'
  // badge alone returns.
  if (weekCount == 1 && weeks >= 2) {
    kParentsAppsSeen.Forget();
  } else if (weekCount == 0 && weeks >= 1) {
    kBadgeWeeks.Set(1);
    kKidsAppsSeen.Forget();
    kParentsAppsSeen.Forget();
  }
  kLastOpenedDay.Set(FormatLocalTime(now));
}

// A built-in resource is taken to exist without a look; the path is checked for the other
// location.
bool ChildRecords::fileExists(const std::string& path, FileLocation location) {
  return location == FileLocation::ApplicationResource || DocumentExists(path);
}

XmlDocument ChildRecords::ParseXML(const std::string& path, bool isEncrypted) {
  XmlDocument stored = ReadDocument(path, isEncrypted);
  if (!stored) return BuiltInDocument(path);
  // Written back with WriteDocument's default encryption, whatever isEncrypted said about the file
  // just read. A built-in document is returned without being written.
  WriteDocument(stored, path);
  return stored;
}

bool ChildRecords::SaveXML(const XmlDocument& xDoc, const std::string& Filename, bool doEncrypt) {
  return WriteDocument(xDoc, Filename, doEncrypt);
}

XmlDocument ChildRecords::CreateXml(const std::string& xmlName, const std::string& resourcePath) {
  // Goes through ParseXML, so a stored file at resourcePath is preferred to the built-in document.
  XmlDocument document = ParseXML(resourcePath, true);
  WriteDocument(document, xmlName);
  return document;
}

}  // namespace tovin
