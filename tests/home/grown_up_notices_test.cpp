// What the home screen tells a grown-up of a broken installation or a disk that takes no more.
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/assets/library.h"
#include "engine/core/strings.h"
#include "platform/delivery/installed_check.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"
#include "support/game_test.h"

namespace tovin {
namespace {

// Any value at all, to give the preferences something to save.
constexpr DeviceValue<int> kAnyValue{"played", 0, "A value of the test's own."};

namespace fs = std::filesystem;

constexpr const char* kDamagedNotice = "AlertForDamagedGame";
constexpr const char* kUnsavedNotice = "AlertForUnsavedProgress";
constexpr const char* kStoredNotice = "AlertForStoredProgress";

class GrownUpNotices : public GameTest {
 protected:
  GrownUpNotices() { options.returning = true; }

  // Starts on a copy of the installed packs, damaged by `damage`.
  void StartInstalledAs(const std::function<void(const std::string& folder)>& damage) {
    // The helper runs once for each case. fs::copy throws on a file that is already there, and the
    // damage of the last case must not stay behind. Called without options it copies the folder's
    // own files but goes into no folder below it.
    RemovePath(copy.Path("packs"));
    fs::copy(JoinPath(ShippedFolder(), "packs"), copy.Path("packs"));
    damage(copy.Path("packs"));
    options.beforeStart = [this] {
      // The check and the game must both look at the copy. With only one of them turned to it, the
      // notice and the games on offer could disagree.
      PretendPacksInstalledIn(copy.Path("packs"));
      Settings().packSource = copy.Path("packs");
    };
    Start();
  }

  // Waits for the notice, accepts it and waits for the home screen. Whether it comes a second time
  // is for the caller to check.
  void TellsOf(const char* notice) {
    Until(notice);
    TapWhenReady("btnOk");
    Until("MainScreen");
  }

  TemporaryFolder copy;
};

// Half the file is gone, and with it the end, where a zip keeps its directory.
void Truncate(const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }

// Turns a single bit, so the size stays right and only a look at the content can find the damage.
// The file has to exist and hold at least one byte.
void FlipAByteInTheMiddle(const std::string& path) {
  std::string bytes = *ReadFile(path);
  bytes[bytes.size() / 2] ^= 1;
  WriteFile(path, bytes);
}

void ReplacedByAFolder(const std::string& path) {
  RemovePath(path);
  MakeFolder(path);
}

// The name exists but holds no data. Opening a fifo to read waits for a writer, so a check that
// simply opened it would hang the game.
void ReplacedByAFifo(const std::string& path) {
  RemovePath(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

// The link is listed in the folder, yet following it finds nothing.
void ReplacedByALinkToNowhere(const std::string& path) {
  RemovePath(path);
  fs::create_symlink(path + ".gone", path);
}

TEST_F(GrownUpNotices, ADamagedInstalledPackIsNamedAndItsGamesAreNotOffered) {
  struct Case {
    const char* pack;
    void (*damage)(const std::string& path);
    const char* hiddenGame;
  };
  // Captures nothing, so it converts to the plain function pointer that Case holds.
  const auto removed = [](const std::string& path) { RemovePath(path); };
  // A broken game pack hides its own game. A broken sound pack hides games that need the sounds,
  // and each of its two cases looks at a different one.
  const Case cases[] = {{"mode_funtrace", Truncate, "FunTraceButton"},
                        {"mode_funtrace", FlipAByteInTheMiddle, "FunTraceButton"},
                        {"mode_funtrace", removed, "FunTraceButton"},
                        {"mode_funtrace", ReplacedByAFolder, "FunTraceButton"},
                        {"mode_funtrace", ReplacedByAFifo, "FunTraceButton"},
                        {"mode_funtrace", ReplacedByALinkToNowhere, "FunTraceButton"},
                        {"sound_en", Truncate, "TraceButton"},
                        {"sound_en", removed, "FindLetterButton"}};
  for (const Case& damaged : cases) {
    const std::string file = std::string(damaged.pack) + ".zip";
    StartInstalledAs([&](const std::string& folder) { damaged.damage(JoinPath(folder, file)); });
    Until(kDamagedNotice);
    EXPECT_TRUE(Contains(TextOf(std::string(kDamagedNotice) + "/Panel/Message"), file)) << file;
    TellsOf(kDamagedNotice);
    EXPECT_FALSE(IsVisible(damaged.hiddenGame)) << file;
    EXPECT_EQ(InstalledPackCheck::Broken(), std::vector<std::string>{damaged.pack});
    Wait(2);
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"}) << "told once";
  }
}

TEST_F(GrownUpNotices, SoundPacksAreCheckedWithoutHoldingUpTheStartAndPassUnremarked) {
  StartInstalledAs([](const std::string&) {});
  Until("MainScreen");
  // The check runs beside the game, so an empty list right after the start would prove nothing.
  // The wait gives it time to finish.
  Wait(3);
  EXPECT_TRUE(IsVisible("TraceButton") && IsVisible("FunTraceButton"));
  EXPECT_TRUE(InstalledPackCheck::Broken().empty());
  EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"});
}

TEST_F(GrownUpNotices, ProgressThatCannotBeSavedIsToldOnce) {
  Start();
  Until("MainScreen");
  {
    const FailingWrites diskFull(WriteStep::Write);
    kAnyValue.Set(1);
    TellsOf(kUnsavedNotice);
    // A second value that cannot be saved must raise no second notice within the wait.
    kAnyValue.Set(2);
    Wait(7);
  }
  EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"});
  Restart();
  // The 2 was set while writes failed. It can be here only if it was kept in memory and written
  // once there was room.
  EXPECT_EQ(kAnyValue.Get(), 2);
}

TEST_F(GrownUpNotices, AFileOfAChildSetAsideOrUnreadableIsToldByHerName) {
  Start();
  ASSERT_TRUE(UserDataManager::CreateNewUserXML("Mira"));
  // Two elements are opened and never closed, so the file can be read but not parsed.
  WriteFile(DataPath("Mira.xml"), "<StudentData><a>");
  Restart();
  const std::string message = std::string(kStoredNotice) + "/Panel/Message";
  Until(kStoredNotice);
  EXPECT_TRUE(Contains(TextOf(message), "Mira's saved progress was damaged")) << TextOf(message);
  TellsOf(kStoredNotice);
  // Here the file is whole but reading it fails, and the message must say so and not call the
  // progress damaged.
  const FailingReads unreadable("Child 1.xml");
  UserDataManager::SwitchTo("Child 1");
  Until(kStoredNotice);
  EXPECT_TRUE(Contains(TextOf(message), "Child 1's saved progress could not be read")) << TextOf(message);
  TellsOf(kStoredNotice);
  Wait(2);
  EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"});
}

}  // namespace
}  // namespace tovin
