// The files a family's device already holds, as an earlier build of the game wrote them: two children, their
// records and settings (music off for the first), a coloured picture, and French chosen as the language.
// Whatever the code is called today, it reads them as that build did and writes back what it read.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/folders.h"
#include "profiles/store/documents.h"
#include "profiles/store/xml.h"
#include "support/game_test.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

const fs::path kEarlierFiles = fs::path(TOVIN_TEST_FILES) / "profiles/files_of_an_earlier_build";
const char* const kDocuments[] = {"UserData.xml", "Child 1.xml", "Mira.xml", "DownloadData.xml"};
// What the game counts up as it is launched and played.
const char* const kLaunchCounters[] = {"AppLaunchCountForHelp",
                                       "CurrentLaunchCountForInitalHelp",
                                       "CurrentLaunchCountForShop",
                                       "Shop_CurrentLaunchCountForInitalHelp",
                                       "InstaOpenOnce",
                                       "LaunchCount",
                                       "SessionCount"};

using Lines = std::map<std::string, std::string>;

// The preferences file's entries by key: "int<TAB>key<TAB>value".
Lines PreferenceEntries(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);  // The heading.
  Lines entries;
  while (std::getline(in, line)) {
    const std::size_t kind = line.find('\t');
    const std::size_t key = line.find('\t', kind + 1);
    entries[line.substr(kind + 1, key - kind - 1)] = line.substr(0, kind) + " " + line.substr(key + 1);
  }
  return entries;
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
  const Lines preferencesBefore = PreferenceEntries(Stored("playerprefs.dat"));
  ASSERT_EQ(documentsBefore.size(), 0u);

  Start();
  ASSERT_EQ(documentsBefore.size(), std::size(kDocuments));
  for (const auto& [name, text] : documentsBefore) EXPECT_FALSE(text.empty()) << name;
  ExpectHomeAsStored();
  Stop();

  Lines preferencesAfter = PreferenceEntries(Stored("playerprefs.dat"));
  for (const char* counter : kLaunchCounters) {
    const int before = std::stoi(preferencesBefore.at(counter).substr(4));
    const int after = std::stoi(preferencesAfter.at(counter).substr(4));
    EXPECT_TRUE(after == before || after == before + 1) << counter << ": " << before << " then " << after;
    preferencesAfter[counter] = preferencesBefore.at(counter);
  }
  EXPECT_EQ(preferencesAfter, preferencesBefore);

  options.beforeStart = [&] { EXPECT_EQ(Documents(), documentsBefore); };
  Start();
  ExpectHomeAsStored();
  EXPECT_TRUE(fs::exists(Stored("lettercoloringgallery/1.jpg")));
}

}  // namespace
}  // namespace tovin
