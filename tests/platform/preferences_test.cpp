/*
 * Checks what the preferences leave on disk and what a later opening makes of it. Changes are held
 * in memory until the end of a frame under a PlatformSession, or until Preferences::Save() in the
 * tests that open the file by hand. KillAndReopen then reads the file again, so the expectations
 * after it speak of the disk and not of memory. Several tests first put a damaged, linked or
 * unreadable file in place and follow both it and the copy named ".damaged".
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/frame_loop.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/session.h"
#include "support/hostile_files.h"

namespace tovin {
namespace {

// The device preferences in their file: what survives a kill, a damaged or unreadable file, a full disk.
class StoredPreferences : public testing::Test {
 protected:
  // Runs after the test's own session is gone and before the folder member is removed, so the
  // engine is reset while its folder still exists.
  ~StoredPreferences() override { ResetEngine(); }

  // Opens the file as it is on disk now, without the save that a tidy exit makes.
  void KillAndReopen() { Preferences::Open(preferences); }

  TemporaryFolder folder;
  // Built from folder, so it has to be declared after it.
  const std::string preferences = folder.Path(Preferences::kFileName);
};

TEST_F(StoredPreferences, EveryPreferenceChangeSurvivesAKillAtTheEndOfItsFrame) {
  // Tab and line end separate the fields and records of the file, and "%0A" looks like an escape.
  // Unless the percent sign is escaped as well, it would come back as a line end.
  const std::string awkward = "tab\t line\n %0A ";
  PlatformSession session({.dataFolder = folder.Path()});
  Preferences::SetInt("wiped", 1);
  // Puts "wiped" in the file first, so DeleteAll has to undo something stored and not just a
  // change still waiting.
  StepFrame();
  Preferences::DeleteAll();
  Preferences::SetInt("launches", 1);
  Preferences::SetInt("launches", -2);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("empty", "");
  Preferences::SetInt("gone", 3);
  Preferences::DeleteKey("gone");
  StepFrame();
  KillAndReopen();
  EXPECT_EQ(Preferences::GetInt("launches"), -2);
  EXPECT_EQ(Preferences::GetString("launches", "other kind"), "other kind");
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_TRUE(Preferences::HasKey("empty"));
  EXPECT_FALSE(Preferences::HasKey("gone") || Preferences::HasKey("wiped"));
}

TEST_F(StoredPreferences, AFileOfAppendedChangesIsReadAsBefore) {
  // Read from top to bottom: clear drops "wiped", delete drops "c", the later 2 replaces the 1 of
  // "a", and %09 becomes a tab.
  WriteFile(preferences,
            "tovin preferences 1\nint\twiped\t1\nclear\nint\ta\t1\nstring\tb\tx%09y\n"
            "int\tc\t3\ndelete\tc\nint\ta\t2\n");
  KillAndReopen();
  EXPECT_EQ(Preferences::GetInt("a"), 2);
  EXPECT_EQ(Preferences::GetString("b"), "x\ty");
  EXPECT_FALSE(Preferences::HasKey("c") || Preferences::HasKey("wiped"));
}

TEST_F(StoredPreferences, PreferencesReplaceALinkPlantedInTheirPlaceAndNeverWriteThroughIt) {
  TemporaryFolder elsewhere;
  const std::string target = elsewhere.Path("target");
  // The target is a sound preferences file, so the link can be read without trouble and it is the
  // save that is put to the test.
  WriteFile(target, "tovin preferences 1\n");
  std::filesystem::create_symlink(target, preferences);
  PlatformSession session({.dataFolder = folder.Path()});
  Preferences::SetInt("kept", 7);
  StepFrame();
  EXPECT_EQ(ReadFile(target), "tovin preferences 1\n");
  EXPECT_FALSE(std::filesystem::is_symlink(preferences));
  KillAndReopen();
  EXPECT_EQ(Preferences::GetInt("kept"), 7);
}

TEST_F(StoredPreferences, APreferenceThatCouldNotBeWrittenIsWrittenALittleLater) {
  PlatformSession session({.dataFolder = folder.Path()});
  const int failedBefore = FailedSaves();
  {
    FailingWrites diskFull(WriteStep::Write);
    Preferences::SetInt("first", 1);
    StepFrame();
  }
  EXPECT_EQ(FailedSaves(), failedBefore + 1);
  // A new change right after the failure does not bring on another write at once: the file is
  // still absent after this frame.
  Preferences::SetInt("second", 2);
  StepFrame();
  EXPECT_FALSE(FileExists(preferences));
  for (int frame = 0; frame < 5 * Clock::kStepsPerSecond; ++frame) StepFrame();
  KillAndReopen();
  // 1 + 2 makes 3 only if both changes arrived, the one that failed and the one that waited behind
  // it.
  EXPECT_EQ(Preferences::GetInt("first") + Preferences::GetInt("second"), 3);
  EXPECT_EQ(FailedSaves(), failedBefore + 1);
}

TEST_F(StoredPreferences, DamagedPreferencesAreKeptAsideAndWhatIsWholeIsSaved) {
  Preferences::Open(preferences);
  Preferences::SetInt("kept", 1);
  Preferences::SetInt("lost", 1234);
  Preferences::Save();
  const std::string sound = *ReadFile(preferences);
  // The first case cuts "34" and the line end off the last record, leaving "lost" with 12. That
  // still looks like a number, but a record without its line end must not be believed, while
  // "kept" before it is whole.
  const std::pair<std::string, int> cases[] = {
      {sound.substr(0, sound.size() - 3), 1}, {"", 0}, {"\xff\n?", 0}};
  for (const auto& [bytes, whole] : cases) {
    WriteFile(preferences, bytes);
    KillAndReopen();
    Preferences::SetInt("later", 5);
    Preferences::Save();
    KillAndReopen();
    EXPECT_EQ(Preferences::GetInt("kept"), whole);
    EXPECT_EQ(Preferences::GetInt("later"), 5);
    EXPECT_FALSE(Preferences::HasKey("lost"));
    EXPECT_EQ(ReadFile(preferences + ".damaged"), bytes);
    // Removed so that the next case finds a copy it made itself.
    RemovePath(preferences + ".damaged");
  }
}

TEST_F(StoredPreferences, PreferencesThatCannotBeReadAreNeitherSetAsideNorWrittenOver) {
  Preferences::Open(preferences);
  Preferences::SetInt("kept", 1);
  Preferences::Save();
  const std::optional<std::string> stored = ReadFile(preferences);
  {
    FailingReads unreadable(Preferences::kFileName);
    KillAndReopen();
  }
  EXPECT_FALSE(Preferences::HasKey("kept"));
  // Saving this would replace the stored "kept" with a file that lacks it, so the save has to
  // leave the disk as it is.
  Preferences::SetInt("meanwhile", 2);
  Preferences::Save();
  EXPECT_EQ(ReadFile(preferences), stored);
  EXPECT_FALSE(FileExists(preferences + ".damaged"));
  KillAndReopen();
  EXPECT_EQ(Preferences::GetInt("kept"), 1);
}

TEST_F(StoredPreferences, PreferencesTooLargeToBeOursAreKeptAsideAndStartAfresh) {
  Preferences::Open(preferences);
  Preferences::SetInt("kept", 1);
  Preferences::Save();
  // Lengthens the file with a hole, which takes up hardly any disk space. The record of "kept" is
  // still whole at the front, so it is the size that has the file refused.
  truncate(preferences.c_str(), kHugeSparseBytes);
  KillAndReopen();
  EXPECT_FALSE(Preferences::HasKey("kept"));
  Preferences::SetInt("later", 5);
  Preferences::Save();
  KillAndReopen();
  EXPECT_EQ(Preferences::GetInt("later"), 5);
  struct stat kept {};
  EXPECT_EQ(stat((preferences + ".damaged").c_str(), &kept), 0);
  EXPECT_EQ(kept.st_size, kHugeSparseBytes);
}

}  // namespace
}  // namespace tovin
