// The files a family's device already holds, as an earlier build of the game wrote them: two children, their
// records and settings, the packs fetched, and the language chosen. Whatever the code is called today, it
// reads every stored value as that build did and writes back what it read.
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "app/audio/bg_music_controller.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "home/launch/home_game.h"
#include "platform/folders.h"
#include "profiles/records/activity_record.h"
#include "profiles/records/child_records.h"
#include "profiles/store/documents.h"
#include "profiles/store/profile_keys.h"
#include "profiles/store/xml.h"
#include "profiles/user_data_manager.h"
#include "support/game_test.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

const fs::path kEarlierBuilds = fs::path(TOVIN_TEST_FILES) / "profiles/files_of_an_earlier_build";
// The music is off for the first child, and a letter was coloured.
const fs::path kEarlierFiles = kEarlierBuilds / "settings_changed";
const char* const kDocuments[] = {"UserData.xml", "Child 1.xml", "Mira.xml", "DownloadData.xml"};
// What the game counts up as it is launched and played.
const char* const kLaunchCounters[] = {"AppLaunchCountForHelp",
                                       "CurrentLaunchCountForInitalHelp",
                                       "CurrentLaunchCountForShop",
                                       "Shop_CurrentLaunchCountForInitalHelp",
                                       "InstaOpenOnce",
                                       "LaunchCount",
                                       "SessionCount"};

// An entry as a file holds it: its type there ("int" or "string") and its text.
struct Entry {
  std::string type;
  std::string value;
  bool operator==(const Entry&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Entry& entry) {
    return out << entry.type << " " << entry.value;
  }
};
using Entries = std::map<std::string, Entry>;

// "type<TAB>key<TAB>value", a line each after the heading.
Entries DeviceEntries(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  Entries entries;
  while (std::getline(in, line)) {
    const std::size_t type = line.find('\t');
    const std::size_t key = line.find('\t', type + 1);
    entries[line.substr(type + 1, key - type - 1)] = {line.substr(0, type), line.substr(key + 1)};
  }
  return entries;
}

// The device's entries after a launch: the same, but for the counters, which it counts up once or leaves.
void ExpectSameButForLaunches(const Entries& before, Entries after) {
  for (const char* counter : kLaunchCounters) {
    const int was = std::stoi(before.at(counter).value);
    const int is = std::stoi(after.at(counter).value);
    EXPECT_TRUE(is == was || is == was + 1) << counter << ": " << was << " then " << is;
    after[counter] = before.at(counter);
  }
  EXPECT_EQ(after, before);
}

std::map<std::string, std::string> Documents() {
  std::map<std::string, std::string> documents;
  for (const char* name : kDocuments) documents[name] = PeekDocument(name).Serialise();
  return documents;
}

class EarlierFiles : public GameTest {
 protected:
  EarlierFiles() {
    fs::copy(kEarlierFiles, folder_.Path(), fs::copy_options::recursive);
    options.dataFolder = folder_.Path();
    options.locale = "en_US";
  }

  fs::path Stored(const char* name) const { return fs::path(folder_.Path()) / name; }

  // The stored child, her settings and the language, as the home screen shows them.
  void ExpectHomeAsStored() {
    Until("MainScreen");
    Wait(3);
    EXPECT_EQ(TextOf("UserDropdown/Face/Label"), "Enfant 1");
    EXPECT_EQ(TextOf("MoreLanguageBtn"), "Français");
    EXPECT_TRUE(Heard("Lion_Hi"));
    EXPECT_FALSE(Heard("MainMenuMusic"));
  }

 private:
  TemporaryFolder folder_;
};

TEST_F(EarlierFiles, AreReadAsTheyWereWrittenAndWrittenBackUnchanged) {
  std::map<std::string, std::string> documentsBefore;
  options.beforeStart = [&] { documentsBefore = Documents(); };
  const Entries preferencesBefore = DeviceEntries(Stored("playerprefs.dat"));
  ASSERT_EQ(documentsBefore.size(), 0u);

  Start();
  ASSERT_EQ(documentsBefore.size(), std::size(kDocuments));
  for (const auto& [name, text] : documentsBefore) EXPECT_FALSE(text.empty()) << name;
  ExpectHomeAsStored();
  Stop();

  ExpectSameButForLaunches(preferencesBefore, DeviceEntries(Stored("playerprefs.dat")));

  options.beforeStart = [&] { EXPECT_EQ(Documents(), documentsBefore); };
  Start();
  ExpectHomeAsStored();
  EXPECT_TRUE(fs::exists(Stored("lettercoloringgallery/1.jpg")));
}

// Every stored value, walked through its declaration. The stored-keys check lists the declarations that spell
// their key; the home screen's badges are declared in its table of games.
struct Declaration {
  std::string kind;      // "DeviceValue", "DeviceValues" (a prefix and a name) or "ChildValue".
  std::string type;      // "int", "bool" or "std::string".
  std::string key;       // Or the prefix.
  std::string fallback;  // As the source writes it.
};

std::vector<Declaration> Declarations() {
  std::vector<Declaration> declarations;
  FILE* list = popen("'" TOVIN_STORED_KEYS "' --list", "r");
  std::string text;
  for (int byte; (byte = fgetc(list)) != EOF;) text += static_cast<char>(byte);
  EXPECT_EQ(pclose(list), 0);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    Declaration& declared = declarations.emplace_back();
    std::istringstream fields(line);
    for (std::string* field : {&declared.kind, &declared.type, &declared.key})
      std::getline(fields, *field, '\t');
    std::getline(fields, declared.fallback);
  }
  for (const HomeGame& game : HomeGame::All()) {
    const HomeGame::Badge& badge = game.badge;
    if (badge.key)
      declarations.push_back({badge.perChild ? "ChildValue" : "DeviceValue", "int", badge.key,
                              std::to_string(badge.perChild ? 0 : badge.fallback)});
  }
  return declarations;
}

// A fallback that names a constant reads as the type's zero here: an entry that is there never reads it.
int IntFallback(const Declaration& declared) { return ParseInt(declared.fallback).value_or(0); }
std::string TextFallback(const Declaration& declared) {
  const std::string& quoted = declared.fallback;
  return quoted.size() >= 2 && quoted.front() == '"' ? quoted.substr(1, quoted.size() - 2) : "";
}

// What the declaration reads today, written as the files write it: numbers in decimal, flags as True or
// False.
std::string ReadThrough(const Declaration& declared, const std::string& key) {
  if (declared.kind != "ChildValue") {
    if (declared.type == "int") return std::to_string(DeviceValue<int>{key, IntFallback(declared), ""}.Get());
    return DeviceValue<std::string>{key, TextFallback(declared), ""}.Get();
  }
  if (declared.type == "int") return std::to_string(ChildValue<int>{key, IntFallback(declared), ""}.Get());
  if (declared.type == "bool")
    return ChildValue<bool>{key, declared.fallback == "true", ""}.Get() ? "True" : "False";
  return ChildValue<std::string>{key, TextFallback(declared), ""}.Get();
}

Entries ChildEntries(const XmlDocument& document) {
  Entries entries;
  for (const XmlNode entry : document.Root().Child("Prefference").Children())
    entries[entry.Name()] = {entry.Get("Type"), entry.Get("Value")};
  return entries;
}

// Entries the earlier build already kept only for its upgrades, and read nowhere.
const std::set<std::string> kReadByNoBuild = {"IsBalloonPopModeBadge",
                                              "IsMemoryCardBadge",
                                              "isUppercaseLowercaseAndObjectsHelp",
                                              "isCaterpillarModeHelp",
                                              "isStampOpen",
                                              "OldStickerLoaded",
                                              "UpdatedGame"};

// Each entry is read by some declaration of its store, and every declaration of its key reads what it holds.
void ExpectEveryEntryRead(const std::vector<Declaration>& declarations, const Entries& entries, bool ofChild,
                          const std::string& where) {
  for (const auto& [key, entry] : entries) {
    int readers = 0;
    for (const Declaration& declared : declarations) {
      const bool reads = ofChild ? declared.kind == "ChildValue" && declared.key == key
                                 : (declared.kind == "DeviceValue" && declared.key == key) ||
                                       (declared.kind == "DeviceValues" && key.starts_with(declared.key));
      if (!reads) continue;
      ++readers;
      // A child's entries are all text; the device's keep numbers apart.
      EXPECT_TRUE(ofChild || (declared.type == "int") == (entry.type == "int"))
          << where << ": " << key << " is a " << entry.type;
      EXPECT_EQ(ReadThrough(declared, key), entry.value) << where << ": " << key;
    }
    EXPECT_TRUE(readers > 0 || kReadByNoBuild.contains(key)) << where << ": nothing reads " << key;
  }
}

// A data folder as the build before today's wrote it.
struct Family {
  const char* folder;
  const char* locale;
};

std::ostream& operator<<(std::ostream& out, const Family& family) { return out << family.folder; }

class EarlierFamilies : public GameTest, public testing::WithParamInterface<Family> {
 protected:
  EarlierFamilies() {
    fs::copy(Fixture(), folder_.Path(), fs::copy_options::recursive);
    options.dataFolder = folder_.Path();
    options.locale = GetParam().locale;
  }

  fs::path Fixture() const { return kEarlierBuilds / GetParam().folder; }
  fs::path Stored(const std::string& name) const { return fs::path(folder_.Path()) / name; }
  static std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The active child's document, settings and records, as today's store reads them.
  void ExpectChildAsStored(const std::string& name) {
    ASSERT_EQ(UserDataManager::ActiveName(), name);
    EXPECT_EQ(ChildSettings::activeChild, name);
    const std::string& text = documents_.at(name + ".xml");
    EXPECT_EQ(UserDataManager::ActiveChildDocument().Serialise(), text) << name;
    const XmlDocument stored = XmlDocument::Parse(text);
    const Entries entries = ChildEntries(stored);
    ExpectEveryEntryRead(declarations_, entries, true, name);
    Wait(2);  // The music follows the child in a moment.
    EXPECT_EQ(BgMusicController::_instance->_Music->IsPlaying(), entries.at("isMusic").value == "0") << name;

    std::vector<std::string> report, read;
    for (const XmlNode screen : stored.Root().Child("ReportData").Children("Screen"))
      report.push_back(screen.Get("lang") + " " + screen.Get("LetterName") + " " + screen.Get("Mode"));
    for (const ActivityRecord& activity : ChildRecords::Activities())
      read.push_back(activity.LangCode + " " + activity.LetterName + " " + activity.GameMode);
    EXPECT_EQ(read, report) << name;

    for (const XmlNode language : stored.Root().Child("CertificatesData").Children("certiData")) {
      const std::string code = language.Get("lang");
      const auto certificates = UserDataManager::getCurrentChildElementsBasedOnLocale(code);
      ASSERT_TRUE(certificates) << name << " " << code;
      std::vector<std::string> expected, actual;
      for (const XmlNode certificate : language.Children("Certificate"))
        expected.push_back(certificate.Get("id") + ":" + certificate.Get("completeCount"));
      for (const CertificateRecord& certificate : *certificates)
        actual.push_back(certificate.id + ":" + certificate.completeCount);
      EXPECT_EQ(actual, expected) << name << " " << code;
    }

    const std::pair<const char*, int> teachModeLists[] = {{"TeachMode_Capital", Session::kEnglishCapitals},
                                                          {"TeachMode_Small", Session::kEnglishSmall},
                                                          {"TeachMode_Small_alt", Session::kOwnSmall},
                                                          {"TeachMode_Capital_alt", Session::kOwnCapitals}};
    for (const auto& [list, tracingType] : teachModeLists)
      EXPECT_EQ(UserDataManager::GetTeachModeData(tracingType), stored.Root().Child(list).Text())
          << name << " " << list;
  }

  // Through the home screen's list of children, which has the active one first, and the gate.
  void SwitchTo(const std::string& name) {
    Until("MainScreen");
    std::vector<std::string> listed = UserDataManager::LoadCreatedUserDataFromAddUser();
    std::erase(listed, UserDataManager::ActiveName());
    const auto item = std::find(listed.begin(), listed.end(), name);
    ASSERT_NE(item, listed.end()) << name;
    TapWhenReady("UserDropdown");
    TapWhenReady(fmt::format("Item {}: *", item - listed.begin() + 1));
    AnswerGate();
    Until([&] { return UserDataManager::ActiveName() == name; });
    Until("MainScreen");
  }

  std::vector<Declaration> declarations_ = Declarations();
  std::map<std::string, std::string> documents_;  // By file, as text.

 private:
  TemporaryFolder folder_;
};

TEST_P(EarlierFamilies, ReadEveryStoredValueAsWrittenAndSaveItBackTheSame) {
  const Entries device = DeviceEntries(Fixture() / "playerprefs.dat");
  std::vector<std::string> children;
  std::string active;
  options.beforeStart = [&] {
    ExpectEveryEntryRead(declarations_, device, false, "the device");
    const XmlDocument index = PeekDocument(kIndexFile);
    for (const XmlNode child : index.Root().Children(kIndexEntry)) {
      children.push_back(child.Get("Name"));
      if (child.Get("IsActive") == "true") active = children.back();
      documents_[children.back() + ".xml"] = PeekDocument(children.back() + ".xml").Serialise();
    }
  };
  std::map<std::string, std::string> filesBefore;
  for (const fs::directory_entry& file : fs::directory_iterator(Fixture()))
    if (file.is_regular_file()) filesBefore[file.path().filename()] = Bytes(file.path());

  Start();
  ASSERT_GE(children.size(), 2u);
  Until("MainScreen");
  EXPECT_EQ(UserDataManager::LoadCreatedUserDataFromAddUser(), children);
  EXPECT_EQ(Session::gameplayLocale, device.at("gameplayLocale").value);
  ExpectChildAsStored(active);
  ASSERT_TRUE(UserDataManager::SaveStudentData());
  EXPECT_EQ(PeekDocument(active + ".xml").Serialise(), documents_.at(active + ".xml"));
  Stop();

  // Saved again unchanged, but for what a launch counts. Her document, saved again, holds the same text; an
  // empty list that was written "<X></X>" is written "<X />", as the earlier build too wrote it on a save.
  for (const auto& [file, bytes] : filesBefore)
    EXPECT_TRUE(file == "playerprefs.dat" || file == active + ".xml" || Bytes(Stored(file)) == bytes)
        << file << " changed";
  const Entries launched = DeviceEntries(Stored("playerprefs.dat"));
  ExpectSameButForLaunches(device, launched);

  // Each other child, as a grown-up chooses her, and then the first again. A document is saved then with
  // the certificates of the language in play if she had none, as the earlier build did; the index goes back
  // to what it was.
  options.beforeStart = nullptr;
  Restart();
  for (const std::string& child : children) {
    if (child == active) continue;
    SwitchTo(child);
    ExpectChildAsStored(child);
  }
  SwitchTo(active);
  Stop();
  EXPECT_TRUE(Bytes(Stored(kIndexFile)) == filesBefore.at(kIndexFile)) << "the index changed";
  ExpectSameButForLaunches(launched, DeviceEntries(Stored("playerprefs.dat")));
}

// Their folder's README says how each was written.
INSTANTIATE_TEST_SUITE_P(OfTheBuildBefore, EarlierFamilies,
                         testing::Values(Family{"english", "en_US"}, Family{"hindi", "hi_IN"},
                                         Family{"settings_changed", "en_US"}));

}  // namespace
}  // namespace tovin
