/*
 * Tests the tools that tidy what is delivered for a language: renaming clips, turning pictures
 * into .bytes and comparing texts with the Spanish ones. The fixture offers ES, FR and HI through
 * a locale file and gathers the log in one string. Deliver fills the project's sound folder with
 * files that hold their own path, so a test can tell which of two files survived.
 */
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "languages/media_files.h"
#include "languages/text_files.h"
#include "localisation/language_data.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/scene_test.h"

namespace tovin::tool {
namespace {

// Lies outside the fixture because the log sink is a lambda without captures. The constructor
// empties it for each test.
std::string logged;

class LanguageTools : public SceneTest {
 protected:
  LanguageTools() {
    library.files["data/locale.xml"] =
        R"(<l><Locale languageLocale="ES"/><Locale languageLocale="FR"/><Locale languageLocale="HI"/></l>)";
    UseLanguageData(library);
    logged.clear();
    SetLogSink([](LogLevel, std::string_view line) { logged.append(line) += '\n'; });
  }
  ~LanguageTools() override { SetLogSink(nullptr); }

  std::string Delivered(const std::string& path) const { return project.Path() + kSoundPath + path; }
  void Deliver(std::string_view paths) const {
    for (const std::string& path : SplitList(paths)) WriteFile(Delivered(path), path);
  }
  std::string FilesIn(const std::string& folder) const { return Join(ListFiles(Delivered(folder)), " "); }

  TemporaryFolder project, data;
};

TEST_F(LanguageTools, ClipsGetLowerCaseNamesButNeverOverwrite) {
  const AudioRenaming renaming{project.Path(), data.Path()};
  Deliver("FR/Apple.wav, FR/Apple.wav.meta, FR/Apple.mp3, FR/pear.wav");
  renaming.moveToStreamingAudios();
  renaming.moveToBundlesAudios();
  EXPECT_EQ(FilesIn("FR"), "Apple.mp3 apple.wav pear.wav");
  EXPECT_TRUE(ListFolders(data.Path()).empty());

  // Its lower-case name is taken by the pear.wav from before, so the second call must throw and
  // leave that file's content alone.
  Deliver("FR/Pear.wav");
  renaming.moveToStreamingAudios();
  EXPECT_ANY_THROW(renaming.moveToBundlesAudios());
  EXPECT_EQ(ReadFile(Delivered("FR/pear.wav")), "FR/pear.wav");
}

TEST_F(LanguageTools, PicturesOfOfferedLanguagesBecomeBytes) {
  Deliver(
      "ES/Images/a.png, FR/Letters/small/A.png, FR/Letters/small/A.png.meta, FR/Letters/small/A.json, "
      "HI/b.png, DE/Images/c.png");
  ConvertToBytes{project.Path()}.toBytes();
  EXPECT_EQ(FilesIn("ES/Images"), "a.bytes");
  EXPECT_EQ(FilesIn("FR/Letters/small"), "A.bytes A.json");
  // Both pictures stay as they are: b.png lies directly in HI and not in a folder of pictures, and
  // DE is not offered.
  EXPECT_EQ(FilesIn("HI") + FilesIn("DE/Images"), "b.pngc.png");
}

TEST_F(LanguageTools, TextsAreComparedWithSpanishAndCompleted) {
  library.files["data/locales/strings-es.xml"] =
      R"(<r><string name="a"/><string name="b"/><string name="con_12"/></r>)";
  library.files["data/locales/strings-fr.xml"] =
      R"(<r><string name="a">un</string><string name="z">fin</string></r>)";
  WriteFile(data.Path("strings-ES.xml"), "<r/>");
  WriteFile(data.Path("strings-FR.xml"),
            R"(<r><string name="a">vieux</string><string name="b">été</string><string name="con_12"/></r>)");

  RemoveExtraTags().FindTags();
  EXPECT_EQ(logged, "Inside String : ES\nInside String : FR\nExtra Tag: z\n");
  // The library's "un" wins over "vieux" from the data folder, and b, which the library's French
  // lacks, is filled in from there. con_12 is in the Spanish list too but is not added.
  FindMissingTags{project.Path(), data.Path(), "/out"}.FindTags();
  EXPECT_EQ(ReadFile(project.Path("out/strings-FR.xml")),
            "<r><string name=\"a\">un</string><string name=\"z\">fin</string><string "
            "name=\"b\">été</string>\n</r>");
}

}  // namespace
}  // namespace tovin::tool
