// The history of the stored data. To change it: edit the child template, add a step numbered with the
// present CurrentGameVersionCode, and raise that by one.
#include <algorithm>

#include "content/stored_values.h"
#include "profiles/migration/migration.h"
#include "profiles/migration/record_upgrades.h"
#include "profiles/store/documents.h"
#include "profiles/store/profile_keys.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

// One above the last step in kVersions, so data stored with this number finds no version step left
// to run.
constexpr int CurrentGameVersionCode = 34;
constexpr DeviceValue<int> kReportTimesConverted{"ReportCardDatePatch", 0,
                                                 "Set once the report card's times have been converted."};
constexpr DeviceValue<int> kOldCertificateAdded{
    "isCertificateAdded", 0, "What the certificates kept before version 3; now forgotten."};
constexpr const char* kOldLettersEnding = "_Letter.xml";

// Without a value an entry is an integer, which is added and set as 0; an entry added with a value is text.
struct Entry {
  const char* key;
  const char* value = nullptr;

  const char* ValueOrZero() const { return value ? value : "0"; }
};

// A device value that a version set, whatever it later came to mean.
struct DeviceEntry {
  const char* key;
  int value = 0;

  void Write() const { DeviceValue<int>{key, 0, "A device value as an upgrade set it."}.Set(value); }
};

// What one version changed.
struct Step {
  // Left unused by the repairs and the time conversion, which are chosen by other signs.
  int version = 0;
  std::vector<const char*> ifActiveLacks;  // A repair is due when one of these is missing.
  void (*reshape)(XmlNode child) = nullptr;
  // Adding keeps a value that is already there, and setting changes only an entry that exists; a
  // key listed in both ends at the set value either way.
  std::vector<Entry> add;
  std::vector<Entry> set;
  // Written once per upgrade, not per child, and over whatever value the device holds.
  std::vector<DeviceEntry> device;
};

// Entries that arrived without a new version number.
const Step kRepairs[] = {
    {.ifActiveLacks = {"IsBalloonPopMode", "IsBalloonPopModeBadge"},
     .add = {{"IsBalloonPopMode"},
             {"IsBalloonPopModeBadge"},
             {"IsBalloonModeOn", "True"},
             {"IsMemoryCardModeOn", "True"},
             {"IsMemoryCardHelp"},
             {"IsMemoryCardBadge"}}},
    {.ifActiveLacks = {"isCertificateOpen"}, .add = {{"isCertificateOpen"}, {"CertificateChildName", ""}}},
    {.ifActiveLacks = {"IsShopIconBtn"}, .add = {{"IsShopIconBtn"}}},
    {.ifActiveLacks = {"IsOurStoryBtn"}, .add = {{"IsOurStoryBtn"}}},
    {.ifActiveLacks = {"IsYouTubeBtn"}, .add = {{"IsYouTubeBtn"}}},
    {.ifActiveLacks = {"IsFunModeOn"},
     .add = {{"IsFunModeOn", "True"}, {"IsFunModeBadge"}, {"IsSubmarineModeHelp"}, {"IsCannonModeHelp"}}},
};

// Chosen by its own mark on the device, not by a version number.
const Step kTimeConversion = {.reshape = patchReportCardDateTimeData};

// Drops the node that AddRootElement answers, to fit the type of the reshape pointer.
void AddStamps(XmlNode child) { AddRootElement(child, "Stamps"); }

// Version 20 uses this list for both add and set, which puts each of these badges at 0 whether or
// not the child had it.
const std::vector<Entry> kGameBadges = {
    {"IsFishModeBadge"}, {"IsFunModeBadge"}, {"IsAutoModeBadge"}, {"IsFunTracingModeBadge"}};
const std::vector<DeviceEntry> kNewRoom = {{"isNewTovinRoomAvilable"}, {"ISZorurIrovazOpen"}};

// The steps run from top to bottom and later ones win: data from version 7 has IsFunModeBadge set
// to 1 by step 7 and back to 0 by step 10. Moving a step can therefore change the values a child
// ends up with.
const Step kVersions[] = {
    {.version = 0, .reshape = PrepareForLanguages},
    {.version = 1, .reshape = AddStamps, .add = {{"StampHelp"}, {"isStampOpen"}}},
    {.version = 2, .reshape = CertificateNewModule},
    {.version = 3, .add = {{"IsTovinRoomBtn"}}},
    {.version = 4, .reshape = UpdateStickersParentForNewFlow},
    {.version = 5, .reshape = NewCertificatesPatch_5},
    {.version = 6, .device = {{"SettingPanelLaunchCount", 1}, {"NextAutoStarPopUpLaunchCount", 2}}},
    {.version = 7, .set = {{"IsFunModeBadge", "1"}}, .device = {{"Stamp_Event", 1}}},
    {.version = 8, .add = {{"IsFishModeBadge"}, {"IsFishModeOn", "True"}, {"isFishingModeHelp"}}},
    {.version = 9, .device = {{"IsMemoryModeBadge"}}},
    {.version = 10, .set = {{"IsFunModeBadge"}}},
    {.version = 11, .add = {{"IsFishModeBadge"}}},
    {.version = 12, .add = {{"IsAutoModeBadge"}, {"IsAutoModeOn", "True"}}},
    {.version = 13, .set = {{"IsFunModeBadge"}}},
    {.version = 14, .add = {{"IsFunTracingModeBadge"}, {"IsFunTracingModeOn", "True"}}},
    {.version = 15, .device = {{"isVideoModeAvilable"}}},
    {.version = 16, .device = {{"isnewTovinRoomOpened"}}},
    {.version = 17, .device = {{"isNewTovinRoomAvilable"}}},
    {.version = 18, .device = {{"StickerBadgeONOff"}, {"FirstTwoStickerScreen"}}},
    {.version = 19, .device = {{"ISZorurIrovazOpen"}}},
    {.version = 20, .add = kGameBadges, .set = kGameBadges},
    {.version = 21, .device = kNewRoom},
    {.version = 22, .add = {{"IsLetterColoringModeBadge"}}, .set = {{"IsFunModeBadge"}}},
    {.version = 23, .device = {{"IsNewContentAvailable"}}},
    {.version = 24, .device = kNewRoom},
    {.version = 25, .add = {{"IsISpyModeBadge"}, {"isISpyModeHelp"}}},
    {.version = 26, .device = kNewRoom},
    {.version = 27, .add = {{"IsRecogniseLetterModeBadge"}, {"isRecogniseLetterModeHelp"}}},
    {.version = 28, .add = {{"IsLetterWritingModeBadge"}}},
    {.version = 29, .add = {{"isCollectLetterModeHelp"}, {"IsCollectLetterModeBadge"}}},
    {.version = 30, .device = {{"StickerBadgeONOff"}, {"FirstTwoStickerScreen"}, {"Sticker_Event"}}},
    {.version = 31, .add = {{"IsBingoModeBadge"}, {"isBingoModeHelp"}}},
    {.version = 32, .add = {{"IsUppercaseLowercaseAndObjectsBadge"}, {"isUppercaseLowercaseAndObjectsHelp"}}},
    {.version = 33, .add = {{"IsCaterpillarModeBadge"}, {"isCaterpillarModeHelp"}}},
};

using Plan = std::vector<const Step*>;

// Lists what to run, in order. Data at 32 gets all the repairs and steps 32 and 33; data at 34
// gets only the repairs whose entries the active child lacks, and the time conversion if it is
// still due. Repairs come first because a version may set an entry that a repair brings, as step 7
// does with IsFunModeBadge.
Plan PlanFrom(int storedVersion) {
  const auto isMissing = [](const char* key) {
    return !UserDataManager::Records(kEntriesContainer).Child(key);
  };
  Plan plan;
  // While the data is behind, the active child may be complete only because an earlier try saved her alone.
  const bool isBehind = storedVersion < CurrentGameVersionCode;
  for (const Step& repair : kRepairs) {
    if (isBehind || std::ranges::any_of(repair.ifActiveLacks, isMissing)) plan.push_back(&repair);
  }
  if (!kReportTimesConverted.IsSet()) plan.push_back(&kTimeConversion);
  for (const Step& step : kVersions) {
    // Equal counts as due: the stored number names the next step to run, not the last one done.
    if (storedVersion <= step.version) plan.push_back(&step);
  }
  return plan;
}

// Reads and writes the child's document once, however many steps there are. False if it could not be saved.
bool Upgrade(const std::string& name, const Plan& plan, int storedVersion) {
  // The active child's document is already in memory and is changed there; the others are read
  // from their files.
  const bool isActive = name == UserDataManager::ActiveName();
  const StoredDocument stored = isActive ? StoredDocument() : ReadStoredDocument(ProfileFile(name));
  if (stored.state == StoredState::SetAside) UserDataManager::Report(stored.state, name);
  const XmlDocument& document = isActive ? UserDataManager::ActiveChildDocument() : stored.document;
  // A child without a usable document counts as done; otherwise she would hold the version back at
  // every start.
  if (!document) return true;
  // Kept to compare with the result, so that a document the steps left unchanged is not written.
  const std::string before = document.Serialise();

  // A child may be called "Ann_Letter": her document is not Ann's old letter list.
  const bool hasOldLetters = storedVersion <= 0 && !UserDataManager::IsStudentAddAlready(name + "_Letter");
  const std::string lettersFile = hasOldLetters ? ProfileFile(name, kOldLettersEnding) : "";
  if (storedVersion <= 0) AddTeachModeLists(document.Root(), ReadDocument(lettersFile).Root());
  for (const Step* step : plan) {
    // Within a step the shape changes first, then missing entries are added, then values are set,
    // so that a set also finds what its own step has just added.
    if (step->reshape) step->reshape(document.Root());
    for (const Entry& entry : step->add)
      AddPrefferenceElement(document.Root(), entry.key, entry.value != nullptr, entry.ValueOrZero());
    for (const Entry& entry : step->set)
      UpdatePrefferenceElement(document.Root(), entry.key, entry.ValueOrZero());
  }

  // A failed save leaves here before the old letter list is deleted, so the next start can still
  // read the letters.
  if (document.Serialise() != before && !WriteDocument(document, ProfileFile(name))) return false;
  DeleteDocument(lettersFile);
  return true;
}

void UpgradeDevice(const Plan& plan, int storedVersion) {
  // Written only where it is absent, so a value already stored stays.
  if (storedVersion <= 0 && !kNewLanguagesHelpSeen.IsSet()) kNewLanguagesHelpSeen.Set(0);
  if (storedVersion <= 1) {
    DeleteDocument("ItweenLetter");
    DeleteDocument("Toys");
  }
  if (storedVersion <= 2) kOldCertificateAdded.Forget();
  for (const Step* step : plan) {
    for (const DeviceEntry& entry : step->device) entry.Write();
  }
}

}  // namespace

void MarkDataAsCurrent() { kDataVersion.Set(CurrentGameVersionCode); }

void SetPatchForGame() {
  // An installation that never stored a version reads as 0 and gets every step.
  const int storedVersion = kDataVersion.Get();
  Log("Version Code : {}", storedVersion);
  const Plan plan = PlanFrom(storedVersion);
  if (!plan.empty()) {
    bool allSaved = true;
    for (const std::string& name : UserDataManager::LoadCreatedUserDataFromAddUser()) {
      // The &= calls Upgrade whatever came before, so one child's failed save does not keep the
      // others from being upgraded.
      allSaved &= Upgrade(name, plan, storedVersion);
    }
    UpgradeDevice(plan, storedVersion);
    // Leaves both marks as they were, so the next start plans from the same version and children
    // already saved may go through the steps again. This is why each step must bear repeating.
    if (!allSaved) return;
  }
  kReportTimesConverted.Set(1);
  MarkDataAsCurrent();
}

}  // namespace tovin
