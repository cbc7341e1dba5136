#include <gtest/gtest.h>
#include <zip.h>

#include <array>

#include "engine/assets/zip_library.h"
#include "engine/core/strings.h"
#include "engine/frame_loop.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log_file.h"
#include "platform/preferences.h"
#include "platform/session.h"
#include "platform/settings.h"

namespace tovin {
namespace {

using Names = std::vector<std::string>;

class Storage : public testing::Test {
 protected:
  ~Storage() override { ResetEngine(); }

  // Opens the file as it is on disk now, without the save that a tidy exit makes.
  void KillAndReopen() { Preferences::Open(preferences); }

  std::string RefusalOf(const SessionOptions& options) {
    try {
      PlatformSession session(options);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  TemporaryFolder folder;
  const std::string preferences = folder.Path(Preferences::kFileName);
};

TEST_F(Storage, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
  const std::string path = folder.Path("deep/child.xml");
  ASSERT_TRUE(WriteFile(path, "old"));
  for (WriteStep step : kWriteSteps) {
    FailingWrites failing(step);
    EXPECT_FALSE(WriteFile(path, "new"));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_FALSE(FileExists(path + ".unfinished"));
  }
  EXPECT_TRUE(WriteFile(path, std::string("n\0w", 3)));
  EXPECT_EQ(ReadFile(path), std::string("n\0w", 3));
}

TEST_F(Storage, NeitherRenamingNorSettingAsideOverwrites) {
  for (const char* bytes : {"first", "second"}) {
    WriteFile(folder.Path("a"), bytes);
    SetAside(folder.Path("a"));
  }
  EXPECT_FALSE(RenamePath(folder.Path("a.damaged2"), folder.Path("a.damaged")));
  EXPECT_EQ(ListFiles(folder.Path()), (Names{"a.damaged", "a.damaged2"}));
  EXPECT_EQ(ReadFile(folder.Path("a.damaged")), "first");
}

TEST(FileNames, OnlyPlainNamesAreSafe) {
  for (const char* name : {"Child 1", "J.R.", "Zoë", "आरव"}) EXPECT_TRUE(IsSafeFileName(name)) << name;
  for (const char* name : {"", " ", ".", "..", "../x", "a\\b", "a\nb"})
    EXPECT_FALSE(IsSafeFileName(name)) << name;
  EXPECT_FALSE(IsSafeFileName(std::string(250, 'a')));
}

TEST_F(Storage, EveryPreferenceChangeSurvivesAKill) {
  const std::string awkward = "tab\t line\n %0A ";
  Preferences::Open(preferences);
  Preferences::SetInt("wiped", 1);
  Preferences::DeleteAll();
  Preferences::SetInt("launches", 1);
  Preferences::SetInt("launches", -2);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("empty", "");
  Preferences::SetInt("gone", 3);
  Preferences::DeleteKey("gone");
  KillAndReopen();
  EXPECT_EQ(Preferences::GetInt("launches"), -2);
  EXPECT_EQ(Preferences::GetString("launches", "other kind"), "other kind");
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_TRUE(Preferences::HasKey("empty"));
  EXPECT_FALSE(Preferences::HasKey("gone") || Preferences::HasKey("wiped"));
}

TEST_F(Storage, APreferenceThatCouldNotBeWrittenIsWrittenWithTheNext) {
  Preferences::Open(preferences);
  {
    FailingWrites diskFull(WriteStep::Write);
    Preferences::SetInt("first", 1);
  }
  Preferences::SetInt("second", 2);
  KillAndReopen();
  EXPECT_EQ(Preferences::GetInt("first") + Preferences::GetInt("second"), 3);
}

TEST_F(Storage, DamagedPreferencesAreKeptAsideAndWhatIsWholeIsSaved) {
  Preferences::Open(preferences);
  Preferences::SetInt("whole", 1);
  Preferences::SetInt("cut", 1234);
  const std::string sound = *ReadFile(preferences);
  const std::pair<std::string, int> cases[] = {
      {sound.substr(0, sound.size() - 3), 1}, {"", 0}, {"\xff\n?", 0}};
  for (const auto& [bytes, whole] : cases) {
    WriteFile(preferences, bytes);
    KillAndReopen();
    Preferences::SetInt("later", 5);
    KillAndReopen();
    EXPECT_EQ(Preferences::GetInt("whole"), whole);
    EXPECT_EQ(Preferences::GetInt("later"), 5);
    EXPECT_FALSE(Preferences::HasKey("cut"));
    EXPECT_EQ(ReadFile(preferences + ".damaged"), bytes);
    RemovePath(preferences + ".damaged");
  }
}

TEST_F(Storage, TheLogStaysBoundedAndKeepsTheNewestLines) {
  LogFile log(folder.Path("log"), 200);
  for (int line = 0; line < 100; ++line) log.Append("line " + std::to_string(line));
  EXPECT_EQ(ListFiles(folder.Path()), (Names{"log", "log.old"}));
  EXPECT_LE(ReadFile(folder.Path("log.old"))->size(), 200u);
  EXPECT_TRUE(ReadFile(folder.Path("log"))->ends_with("line 99\n"));
}

TEST_F(Storage, ASessionTakesItsSettingsFromTheFile) {
  WriteFile(folder.Path("s.conf"),
            "# ours\r\nkeyboard = on\r\npack_source =\naddress.store = https://a/?b=c#d");
  PlatformSession session({.dataFolder = folder.Path(), .settingsFile = folder.Path("s.conf")});
  EXPECT_EQ(Device::Current().InputDeviceNames().front(), "Keyboard");
  EXPECT_EQ(Settings().packSource, "");
  EXPECT_EQ(Settings().Address("store"), "https://a/?b=c#d");
  EXPECT_EQ(Settings().Address("shop"), "");
}

TEST_F(Storage, ASessionThatCannotStartSaysWhy) {
  const std::string file = folder.Path("s.conf");
  const SessionOptions withFile{.dataFolder = folder.Path(), .settingsFile = file};
  EXPECT_EQ(RefusalOf(withFile), "Cannot read the settings file " + file);
  const std::pair<const char*, const char*> mistakes[] = {
      {"\nkeybord = on", ":2: \"keybord\" is not a setting"},
      {"keyboard = maybe", ":1: \"keyboard\" must be on or off"},
      {"notch_left = wide", ":1: \"notch_left\" must be a number of pixels"},
      {"keyboard", ":1: \"keyboard\" is not of the form key = value"}};
  for (const auto& [text, message] : mistakes) {
    WriteFile(file, text);
    EXPECT_EQ(RefusalOf(withFile), file + message);
  }
  EXPECT_TRUE(
      RefusalOf({.dataFolder = file + "/data"}).starts_with("Cannot write to the data folder " + file));

  PlatformSession first({.dataFolder = folder.Path()});
  EXPECT_EQ(RefusalOf({.dataFolder = folder.Path()}), "The game is already running on " + folder.Path());
  EXPECT_EQ(DataPath(), folder.Path());
}

TEST_F(Storage, APackIgnoresCaseAndLeavesOutWhatIsUnsafeOrDamaged) {
  const std::string file = folder.Path("pack.zip");
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const char* path : {"data/Ä.json", "art/B.svg", "../out", "/etc/x", "art/../../y"}) {
    const std::string_view bytes = path[0] == 'a' ? "<svg/>" : "{}";
    const auto index =
        zip_file_add(archive, path, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
  const std::string damaged = Replace(*ReadFile(file), "<svg/>", "<xxx/>");
  WriteFile(file, damaged);

  const auto pack = ZipLibrary::Open(file);
  EXPECT_EQ(pack->List(), (Names{"art/b.svg", "data/ä.json"}));
  EXPECT_EQ(pack->Read("DATA/ä.json"), "{}");
  EXPECT_EQ(pack->Read("art/B.svg"), std::nullopt);
  WriteFile(file, damaged.substr(0, 100));
  EXPECT_FALSE(ZipLibrary::Open(file));
}

TEST(DeviceLocale, GivesLanguageAndCountry) {
  const std::array<const char*, 3> cases[] = {
      {"fr_CA.UTF-8", "French", "CA"},       {"C.UTF-8", "English", ""}, {"sr_RS@latin", "Serbian", "RS"},
      {"zh_TW", "ChineseTraditional", "TW"}, {"hi", "Hindi", ""},        {"qq_ZZ", "Unknown", "ZZ"}};
  for (const auto& [name, language, country] : cases) {
    EXPECT_EQ(DeviceLocale::Parse(name).LanguageName(), language);
    EXPECT_EQ(DeviceLocale::Parse(name).country, country);
  }
}

}  // namespace
}  // namespace tovin
