/*
 * Checks how files, the log, sessions, settings and packs behave when the disk or its contents are
 * not as hoped: failed writes, links and pipes in the place of files, damaged archives, mistyped
 * settings. Tests on the fixture plant the trouble in a temporary folder, then look both at what a
 * call returned and at what is left on the disk. A session that cannot start throws, and the
 * fixture turns that into text to compare, beside the last line of the log. A session also sets
 * the data folder and settings that global functions then give, so its scope matters.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <filesystem>
#include <functional>
#include <tuple>

#include "engine/assets/library.h"
#include "engine/assets/zip_library.h"
#include "engine/core/strings.h"
#include "engine/frame_loop.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log_file.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "support/hostile_files.h"

namespace tovin {
namespace {

using Names = std::vector<std::string>;

class Storage : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so the engine is reset while the temporary
  // folder still exists.
  ~Storage() override { ResetEngine(); }

  // Gives the message a session throws at its start, or an empty string when it starts. A session
  // that does start lives only to the end of the try block, so it holds nothing once this returns.
  std::string RefusalOf(const SessionOptions& options) {
    try {
      PlatformSession session(options);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  // Without its time of day.
  std::string LastLogLine() const {
    // The log ends with a line break, so the piece after the last break is empty and the last line
    // is the one before it: "a\nb\n" splits into "a", "b" and "", and index 3 - 2 gives "b". A
    // missing log reads as empty and gives "".
    const std::vector<std::string> lines = Split(ReadFile(folder.Path("game.log")).value_or(""), '\n');
    const std::string last = lines.size() < 2 ? "" : lines[lines.size() - 2];
    // The time stamp takes twenty characters. The minimum keeps substr from throwing on a shorter
    // line, which then gives "".
    return last.substr(std::min(last.size(), std::string_view("2026-12-31 01:00:00 ").size()));
  }

  TemporaryFolder folder;
};

TEST_F(Storage, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
  const std::string path = folder.Path("deep/child.xml");
  ASSERT_TRUE(WriteFile(path, "old"));
  for (WriteStep step : kWriteSteps) {
    // The failure lasts as long as this object, one round of the loop, so the write after the loop
    // meets none.
    FailingWrites failing(step);
    EXPECT_FALSE(WriteFile(path, "new"));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_FALSE(FileExists(path + ".unfinished"));
  }
  // The length is spelled out because the text holds a zero byte; built from the bare literal, the
  // string would end after "n".
  EXPECT_TRUE(WriteFile(path, std::string("n\0w", 3)));
  EXPECT_EQ(ReadFile(path), std::string("n\0w", 3));
}

TEST_F(Storage, NeitherRenamingNorSettingAsideOverwrites) {
  for (const char* bytes : {"first", "second"}) {
    // The first round leaves "first" in a.damaged. The second finds that name taken and must use
    // a.damaged2, and neither round leaves an "a" behind.
    WriteFile(folder.Path("a"), bytes);
    SetAside(folder.Path("a"));
  }
  EXPECT_FALSE(RenamePath(folder.Path("a.damaged2"), folder.Path("a.damaged")));
  EXPECT_EQ(ListFiles(folder.Path()), (Names{"a.damaged", "a.damaged2"}));
  EXPECT_EQ(ReadFile(folder.Path("a.damaged")), "first");
}

TEST(FileNames, OnlyPlainNamesAreSafe) {
  for (const char* name : {"Child 1", "J.R.", "Zoë", "आरव"}) EXPECT_TRUE(IsSafeFileName(name)) << name;
  // An empty or blank name, the two dot names, both kinds of slash and a line break are refused,
  // since a name must stay one entry of its folder.
  for (const char* name : {"", " ", ".", "..", "../x", "a\\b", "a\nb"})
    EXPECT_FALSE(IsSafeFileName(name)) << name;
  // Each letter here is plain, so length alone is the reason for the refusal.
  EXPECT_FALSE(IsSafeFileName(std::string(250, 'a')));
}

TEST_F(Storage, TheLogStaysBoundedAndKeepsTheNewestLines) {
  LogFile log(folder.Path("log"), 200);
  // The lines come to at least 790 bytes, ten of 7 and ninety of 8 with their line breaks, so the
  // bound of 200 is passed more than once and older lines have to go.
  for (int line = 0; line < 100; ++line) log.Append("line " + std::to_string(line));
  EXPECT_EQ(ListFiles(folder.Path()), (Names{"log", "log.old"}));
  EXPECT_LE(ReadFile(folder.Path("log.old"))->size(), 200u);
  EXPECT_TRUE(ReadFile(folder.Path("log"))->ends_with("line 99\n"));
}

// Opening a pipe for writing normally blocks until someone reads it, so on the first plant a log
// that waited would hang the test. The link's target lies in another folder and must stay empty,
// which shows that the link was not followed.
TEST_F(Storage, TheLogWritesOnlyToAPlainFileAndNeverWaits) {
  TemporaryFolder elsewhere;
  const std::string target = elsewhere.Path("target");
  WriteFile(target, "");
  const std::function<void(const std::string&)> plants[] = {
      [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
      [&](const std::string& path) { std::filesystem::create_symlink(target, path); },
      [](const std::string& path) { MakeFolder(path); }};
  for (const auto& plant : plants) {
    const std::string path = folder.Path("game.log");
    plant(path);
    LogFile log(path);
    log.Append("line");
    EXPECT_EQ(ReadFile(target), "");
    // The next plant needs the same name, so this one has to go first.
    RemovePath(path);
  }
}

TEST_F(Storage, TheLogLeavesTheLastBytesOfTheDiskToProgress) {
  LogFile log(folder.Path("log"));
  // Free space equal to the reserve is already too little: the log writes only when more than that
  // is left. Twice the reserve is enough.
  Device::Current().pretendedFreeBytes = LogFile::kReservedBytes;
  log.Append("not written");
  Device::Current().pretendedFreeBytes = 2 * LogFile::kReservedBytes;
  log.Append("written");
  // "not written" also ends in "written", so the check of the ending alone could not tell the two
  // lines apart.
  EXPECT_FALSE(Contains(*ReadFile(folder.Path("log")), "not written"));
  EXPECT_TRUE(ReadFile(folder.Path("log"))->ends_with("written\n"));
}

TEST_F(Storage, ASessionTakesItsSettingsFromTheFile) {
  // The text mixes what the reader must bear: a comment, Windows line ends, spaces around the
  // equals sign, an empty value and a last line without a break.
  WriteFile(folder.Path("s.conf"),
            "# ours\r\nkeyboard = on\r\npack_source =\naddress.store = https://a/?b=c#d");
  PlatformSession session({.dataFolder = folder.Path(), .settingsFile = folder.Path("s.conf")});
  EXPECT_EQ(Device::Current().InputDeviceNames().front(), "Keyboard");
  EXPECT_EQ(Settings().packSource, "");
  // Only the first equals sign parts key from value, and a # inside a value does not begin a
  // comment, so the address arrives whole.
  EXPECT_EQ(Settings().Address("store"), "https://a/?b=c#d");
  EXPECT_EQ(Settings().Address("shop"), "");
}

TEST(DeviceSettings, TheMakersTablesKeepTheirOrderFieldsAndFiles) {
  DeviceSettings settings;
  // The keys are out of alphabetical order on purpose: zebra must stay before ant, as the file has
  // them.
  settings.Read(
      "app.zebra = Zebra | | https://example.org/z\n"
      "app.ant = Ant | icons/ant.png\n"
      "video.v1 = /abs/v.png\n",
      "/etc/maker/s.conf");
  const std::vector<SettingsRow>& apps = settings.Table("app");
  ASSERT_EQ(apps.size(), 2u);
  EXPECT_EQ(apps[0].key, "zebra");
  // The empty place between two bars stays as an empty field, so the fields after it keep their
  // numbers.
  EXPECT_EQ(apps[0].fields, (std::vector<std::string>{"Zebra", "", "https://example.org/z"}));
  // A relative path counts from the folder of the settings file, here /etc/maker, while an
  // absolute one stays as it is.
  EXPECT_EQ(apps[1].File(1), "/etc/maker/icons/ant.png");
  // A field past the end reads as empty, and an unknown row or table gives a null pointer or an
  // empty list, so none of these throws.
  EXPECT_EQ(apps[1].Field(7), "");
  EXPECT_EQ(settings.Row("video", "v1")->File(0), "/abs/v.png");
  EXPECT_EQ(settings.Row("video", "v2"), nullptr);
  EXPECT_TRUE(settings.Table("toy").empty());

  const std::pair<const char*, const char*> mistakes[] = {
      {"app.a = A\napp.a = B", "s.conf:2: \"app.a\" is given twice"},
      {"app. = A", "s.conf:1: \"app.\" has no key after its table's name"},
      {"gadget.a = A", "s.conf:1: \"gadget.a\" is not a setting"}};
  for (const auto& [text, message] : mistakes) {
    std::string refusal;
    try {
      // Each text gets fresh settings, so a key read in one round cannot count as given twice in
      // the next.
      DeviceSettings().Read(text, "s.conf");
    } catch (const std::runtime_error& error) {
      refusal = error.what();
    }
    EXPECT_EQ(refusal, message);
  }
}

TEST_F(Storage, ASessionThatCannotStartSaysWhy) {
  const std::string file = folder.Path("s.conf");
  const SessionOptions withFile{.dataFolder = folder.Path(), .settingsFile = file};
  // The file has not been written yet, so this is the refusal for a missing one.
  EXPECT_EQ(RefusalOf(withFile), "Cannot read the settings file " + file);
  const std::pair<const char*, const char*> mistakes[] = {
      {"\nkeybord = on", ":2: \"keybord\" is not a setting"},
      {"keyboard = maybe", ":1: \"keyboard\" must be on or off"},
      {"notch_left = wide", ":1: \"notch_left\" must be a number of pixels"},
      {"keyboard", ":1: \"keyboard\" is not of the form key = value"},
      {"\xEF\xBB\xBFkeyboard = on\n\x1B[2Jred = 1", ":2: \"\\x1b[2Jred\" is not a setting"},
      {"k\xC3\xA9y\xE2\x80\xAE = 1", ":1: \"k\xC3\xA9y\\u202e\" is not a setting"}};
  for (const auto& [text, message] : mistakes) {
    WriteFile(file, text);
    EXPECT_EQ(RefusalOf(withFile), file + message);
    // The reason also reaches the log in the data folder, though no session came to life.
    EXPECT_EQ(LastLogLine(), "error: The game did not start: " + file + message);
  }
  // The loop has left a plain file under this name, so no folder can be made beneath it.
  EXPECT_TRUE(
      RefusalOf({.dataFolder = file + "/data"}).starts_with("Cannot write to the data folder " + file));

  // This session stays alive to the end of the test and holds the folder, which is why the next
  // one is refused. The refused one must leave the data path of the first in place.
  PlatformSession first({.dataFolder = folder.Path()});
  EXPECT_EQ(RefusalOf({.dataFolder = folder.Path()}), "The game is already running on " + folder.Path());
  EXPECT_EQ(DataPath(), folder.Path());
  EXPECT_EQ(LastLogLine(), "error: The game did not start: The game is already running on " + folder.Path());
}

TEST_F(Storage, TheLockIsOnlyEverAPlainFileOfTheDataFolder) {
  const std::string lock = folder.Path("game.lock");
  const std::string elsewhere = folder.Path("elsewhere");
  const std::string remedy = ". Remove it, and start the game again";
  // Each case puts something other than a plain file under the lock's name, and its refusal names
  // what was found and what to do about it.
  const struct {
    std::function<void()> plant;
    std::string refusal;
  } cases[] = {
      {[&] { MakeFolder(lock); }, "holds a folder game.lock" + remedy},
      {[&] { symlink(elsewhere.c_str(), lock.c_str()); },
       "holds a link game.lock, which the game does not follow" + remedy},
      {[&] { mkfifo(lock.c_str(), 0600); }, "holds game.lock, which is not a plain file" + remedy},
  };
  for (const auto& [plant, refusal] : cases) {
    plant();
    const std::string told = "The data folder " + folder.Path() + " " + refusal;
    EXPECT_EQ(RefusalOf({.dataFolder = folder.Path()}), told);
    EXPECT_EQ(LastLogLine(), "error: The game did not start: " + told);
    // The link points to nothing, so opening the lock through it with leave to create would have
    // made this file.
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
    RemovePath(lock);
  }
  // With the last plant removed, the same folder starts normally and the lock is made as a plain
  // file.
  PlatformSession session({.dataFolder = folder.Path()});
  EXPECT_TRUE(std::filesystem::is_regular_file(lock));
}

TEST(DeviceSettings, ANotchMayHideAtMostAQuarterOfTheWindow) {
  // A quarter of 1136 is 284, so 284 passes and 285 is one too many. Each side is measured by
  // itself.
  const std::tuple<int, int, const char*> cases[] = {
      {284, 0, ""},
      {285, 0, "s.conf: \"notch_left\" must be at most a quarter of the window's width, 284 pixels"},
      {0, 5000, "s.conf: \"notch_right\" must be at most a quarter of the window's width, 284 pixels"}};
  for (const auto& [left, right, refusal] : cases) {
    DeviceSettings settings;
    // Reading accepts any number of pixels, even 5000, since the limit depends on the window's
    // width, which only the later check is given.
    settings.Read(fmt::format("notch_left = {}\nnotch_right = {}", left, right), "s.conf");
    std::string message;
    try {
      settings.CheckNotches(1136);
    } catch (const std::runtime_error& error) {
      message = error.what();
    }
    EXPECT_EQ(message, refusal);
  }
}

TEST_F(Storage, APackIgnoresCaseAndLeavesOutWhatIsUnsafeOrDamaged) {
  const std::string file = folder.Path("pack.zip");
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  for (const char* path : {"data/Ä.json", "art/B.svg", "../out", "/etc/x", "art/../../y"}) {
    // Both paths that begin with "a" get the picture's bytes. They are literals, so they are still
    // there when zip_close reads them; the buffer source does not copy them.
    const std::string_view bytes = path[0] == 'a' ? "<svg/>" : "{}";
    const auto index =
        zip_file_add(archive, path, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // Stored without compression, the bytes stand in the archive as they are, so the replacement
    // below can find them.
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
  // The new text is as long as the old one, so all offsets still hold and only the checksum is
  // wrong.
  const std::string damaged = Replace(*ReadFile(file), "<svg/>", "<xxx/>");
  WriteFile(file, damaged);

  const auto pack = ZipLibrary::Open(file);
  // The names come in lower case and in order, without those that are absolute or climb out with
  // "..". The damaged picture is still listed, because its damage shows only when it is read.
  EXPECT_EQ(pack->List(), (Names{"art/b.svg", "data/ä.json"}));
  EXPECT_EQ(pack->Read("DATA/ä.json"), "{}");
  EXPECT_EQ(pack->Read("art/B.svg"), std::nullopt);
  // A zip archive keeps its directory at the end, so the first 100 bytes are not enough to open
  // it.
  WriteFile(file, damaged.substr(0, 100));
  EXPECT_FALSE(ZipLibrary::Open(file));
}

TEST_F(Storage, EveryWayOfReadingRefusesWhatIsNotAPlainFileOrIsTooLarge) {
  // Every reader is reduced to whether it gave anything, so one loop can hold them all to the same
  // refusals.
  const std::pair<const char*, std::function<bool(const std::string&)>> readers[] = {
      {"ReadFile", [](const std::string& path) { return ReadFile(path, kLargestDocumentBytes).has_value(); }},
      {"ReadFile unlimited", [](const std::string& path) { return ReadFile(path).has_value(); }},
      {"a picture", [](const std::string& path) { return Bitmap::Load(path).has_value(); }},
      {"a tile's picture", [](const std::string& path) { return bool(Sprite::FromFile(path)); }},
      {"a pack", [](const std::string& path) { return ZipLibrary::Open(path) != nullptr; }},
      {"a resource",
       [](const std::string& path) {
         return FolderLibrary(FolderOf(path)).Read(FileNameOf(path)).has_value();
       }},
  };
  for (const auto& [kind, make] : HostileFiles()) {
    // That one is a plain file, for the readers of documents to refuse.
    if (std::string_view(kind).starts_with("elements")) continue;
    const std::string path = folder.Path("bad");
    make(path);
    for (const auto& [reader, reads] : readers) EXPECT_FALSE(reads(path)) << reader << " of " << kind;
    // The state tells the causes apart: a sparse file is a plain file but too large, and the other
    // kinds cannot be read as files at all.
    EXPECT_EQ(ReadWholeFile(path, kLargestContentBytes).state,
              std::string_view(kind).starts_with("a sparse") ? ReadState::TooLarge : ReadState::Unreadable)
        << kind;
    RemovePath(path);
  }
  WriteFile(folder.Path("sums"), "1234");
  // The limit is inclusive: four bytes pass a limit of 4 and fail a limit of 3.
  EXPECT_EQ(ReadFile(folder.Path("sums"), 4), "1234");
  EXPECT_EQ(ReadWholeFile(folder.Path("sums"), 3).state, ReadState::TooLarge);
  EXPECT_EQ(ReadWholeFile(folder.Path("none"), 3).state, ReadState::Missing);
}

TEST_F(Storage, NothingIsSavedThroughALinkInsideTheDataFolder) {
  TemporaryFolder outside;
  PlatformSession session({.dataFolder = folder.Path("data")});
  // Each link leads out of the data folder, and both a file directly beneath it and one in a
  // further folder must be refused.
  for (const char* link : {"lettercoloringgallery", "pictures"}) {
    ASSERT_EQ(symlink(outside.Path().c_str(), DataPath(link).c_str()), 0);
    EXPECT_FALSE(WriteFile(DataPath(link) + "/78.jpg", "picture")) << link;
    EXPECT_FALSE(WriteFile(DataPath(link) + "/Ann/78.jpg", "picture")) << link;
    EXPECT_FALSE(MakeFolder(DataPath(link) + "/Ann")) << link;
  }
  EXPECT_EQ(ListFiles(outside.Path()), Names{});
  // Files and folders are listed separately, so a folder made by a refused write would show only
  // here.
  EXPECT_EQ(ListFolders(outside.Path()), Names{});
  // Without a link in the way, a write makes the folders it lacks.
  EXPECT_TRUE(WriteFile(DataPath("LetterWritingMode/Ann/1.png"), "picture"));
  EXPECT_EQ(ReadFile(DataPath("LetterWritingMode/Ann/1.png")), "picture");
}

TEST_F(Storage, ALinkInsideTheDataFolderIsRemovedButNeverWhatItPointsTo) {
  TemporaryFolder outside;
  PlatformSession session({.dataFolder = folder.Path("data")});
  ASSERT_TRUE(WriteFile(outside.Path("Ann/1.png"), "picture"));
  ASSERT_TRUE(MakeFolder(DataPath("LetterWritingMode")));
  const std::string link = DataPath("LetterWritingMode/Ann");
  // A trailing slash normally makes the system follow a link to its target, yet these forms must
  // remove the link itself. A path that goes on beyond the link is refused.
  for (const std::string& path : {link + "/1.png", link + "/", link + "//", link}) {
    SCOPED_TRACE(path);
    // The first round leaves the link in place for the second; the third and fourth have to plant
    // it again.
    if (!std::filesystem::is_symlink(link)) {
      ASSERT_EQ(symlink(outside.Path("Ann").c_str(), link.c_str()), 0);
    }
    const bool throughTheLink = path.ends_with(".png");
    EXPECT_EQ(RemovePath(path), !throughTheLink);
    EXPECT_EQ(std::filesystem::is_symlink(link), throughTheLink);
    EXPECT_EQ(ReadFile(outside.Path("Ann/1.png")), "picture");
  }
}

TEST(DeviceLocale, GivesLanguageAndCountry) {
  // The encoding after the dot and the variant after the @ are dropped. Chinese is named by its
  // country where one is given, and an unknown language still keeps its country.
  const std::array<const char*, 3> cases[] = {{"fr_CA.UTF-8", "French", "CA"},
                                              {"C.UTF-8", "English", ""},
                                              {"sr_RS@latin", "Serbian", "RS"},
                                              {"zh_TW", "ChineseTraditional", "TW"},
                                              {"hi", "Hindi", ""},
                                              {"qq_ZZ", "Unknown", "ZZ"},
                                              {"zh", "Chinese", ""},
                                              {"kk_KZ", "Kazakh", "KZ"},
                                              {"nb_NO", "NorwegianBokmål", "NO"}};
  for (const auto& [name, language, country] : cases) {
    EXPECT_EQ(DeviceLocale::Parse(name).LanguageName(), language);
    EXPECT_EQ(DeviceLocale::Parse(name).country, country);
  }
}

}  // namespace
}  // namespace tovin
