// What a careless world may leave in place of each file that the game reads as it starts.
#include "support/hostile_files.h"

#include <filesystem>

#include "engine/assets/library.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

class HostileStart : public GameTest {
 protected:
  HostileStart() { options.returning = true; }

  // Home is on top, whatever notices stand over it.
  void UntilHome() {
    // The front of the stack is its bottom, so notices above it do not matter.
    Until([this] { return !Stack().empty() && Stack().front() == "MainScreen"; });
    Wait(3);
  }

  TemporaryFolder copy;
};

TEST_F(HostileStart, TheGameComesHomeWhateverStandsInPlaceOfAFileItReadsAtTheStart) {
  // The packs are copied because the test moves and replaces their checksum file, which must not
  // happen to the shipped ones.
  fs::copy(JoinPath(ShippedFolder(), "packs"), copy.Path("packs"));
  options.beforeStart = [this] {
    PretendPacksInstalledIn(copy.Path("packs"));
    Settings().packSource = copy.Path("packs");
  };
  // An untouched start and stop comes first, so that the files the game writes itself are there to
  // be moved away.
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
    // This fails if the game no longer leaves a file at that path, so the list cannot quietly go
    // stale.
    ASSERT_TRUE(RenamePath(file, kept)) << file;
    for (const auto& [kind, plant] : HostileFiles()) {
      SCOPED_TRACE(file + " as " + kind);
      plant(file);
      Start();
      UntilHome();
      Stop();
      // Both the planted file and any copy set aside as damaged go before the next kind is
      // planted; otherwise one case would leak into the next, and the kept file could not simply
      // take its place again.
      for (const std::string& left : {file, file + ".damaged"}) RemovePath(left);
    }
    ASSERT_TRUE(RenamePath(kept, file));
  }
}

}  // namespace
}  // namespace tovin
