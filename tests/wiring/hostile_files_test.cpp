// What a careless world may leave in place of each file that the game reads as it starts.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/assets/library.h"
#include "engine/core/strings.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

using Plant = std::function<void(const std::string& path)>;

constexpr off_t kSparseBytes = off_t{6} << 30;
constexpr int kHostileDepth = 100000;

std::string DeeplyNested() {
  std::string text;
  for (int i = 0; i < kHostileDepth; ++i) text += "<a>";
  for (int i = 0; i < kHostileDepth; ++i) text += "</a>";
  return text;
}

const std::pair<const char*, Plant> kHostile[] = {
    {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
    {"a link to /dev/zero", [](const std::string& path) { symlink("/dev/zero", path.c_str()); }},
    {"a link to /dev/urandom", [](const std::string& path) { symlink("/dev/urandom", path.c_str()); }},
    {"a folder", [](const std::string& path) { MakeFolder(JoinPath(path, "inside")); }},
    {"a sparse file of 6 GB",
     [](const std::string& path) {
       WriteFile(path, "");
       truncate(path.c_str(), kSparseBytes);
     }},
    {"elements nested 100000 deep", [](const std::string& path) { WriteFile(path, DeeplyNested()); }},
};

class HostileFiles : public GameTest {
 protected:
  HostileFiles() { options.returning = true; }

  // Home is on top, whatever notices stand over it.
  void UntilHome() {
    Until([this] { return !Stack().empty() && Stack().front() == "MainScreen"; });
    Wait(3);
  }

  TemporaryFolder copy;
};

TEST_F(HostileFiles, TheGameComesHomeWhateverStandsInPlaceOfAFileItReadsAtTheStart) {
  fs::copy(JoinPath(ShippedFolder(), "packs"), copy.Path("packs"));
  options.beforeStart = [this] {
    PretendPacksInstalledIn(copy.Path("packs"));
    Settings().packSource = copy.Path("packs");
  };
  Start();
  UntilHome();
  Stop();
  const std::string data = DataFolder();
  const std::string installedSums = copy.Path("packs/SHA256SUMS");
  const std::string files[] = {JoinPath(data, "Child 1.xml"),
                               JoinPath(data, "UserData.xml"),
                               JoinPath(data, "playerprefs.dat"),
                               JoinPath(data, "DownloadData.xml"),
                               JoinPath(data, "sound_en/images/apple.bytes"),
                               JoinPath(data, "sound_en/capital/A.bytes"),
                               installedSums};
  for (const std::string& file : files) {
    const std::string kept = copy.Path("kept");
    ASSERT_TRUE(RenamePath(file, kept)) << file;
    for (const auto& [kind, plant] : kHostile) {
      SCOPED_TRACE(file + " as " + kind);
      plant(file);
      Start();
      UntilHome();
      Stop();
      for (const std::string& left : {file, file + ".damaged"}) RemovePath(left);
    }
    ASSERT_TRUE(RenamePath(kept, file));
  }
}

}  // namespace
}  // namespace tovin
