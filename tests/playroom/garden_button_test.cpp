#include <filesystem>
#include <fstream>

#include "app/audio/bg_music_controller.h"
#include "content/packs/room_pack_loader.h"
#include "engine/audio/audio_source.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "playroom/cast/room_lion.h"
#include "playroom/screen/rooms_screen.h"
#include "rooms_test.h"

namespace tovin {
namespace {

// The toy garden's button, which the rooms offer once the game has the garden: its badges follow the
// garden's pack.
class GardenButton : public RoomsTest {
 protected:
  static RoomsScreen& Screen() { return *RoomsScreen::Instance; }
  bool Shown(std::string_view name) const { return Get(name).IsActiveSelf(); }
};

TEST_F(GardenButton, TheGardenThatCameWithTheGameIsNewUntilOpenedAndAFailedFetchLeavesNoProgressShowing) {
  Open();
  Until([] { return bool(Screen().modeBundle); });
  EXPECT_TRUE(Shown("btnGarden"));
  EXPECT_TRUE(Shown("AlertIcon")) << "new, until the garden has been opened once";
  EXPECT_FALSE(Shown("DownloadBadge"));

  Screen().DownloadComplete(false);
  EXPECT_TRUE(Shown("DownloadBadge"));
  EXPECT_TRUE(Shown("DownloadBadge/DowloadICon"));
  EXPECT_FALSE(Shown("DownloadBadge/ProgressIcon"));
  EXPECT_FALSE(Shown("AlertIcon"));
  EXPECT_FALSE(Screen().isGardenPackRequested) << "a further tap tries again";
}

// A pack source with every pack that the game ships but the garden's: its fetch fails.
void ShareAllPacksButTheGarden(const std::string& folder) {
  namespace fs = std::filesystem;
  const std::string garden = RoomPackLoader::kGardenPackName;
  fs::create_directories(folder);
  std::ifstream sums(JoinPath(InstalledPacksFolder(), "SHA256SUMS"));
  std::ofstream kept(JoinPath(folder, "SHA256SUMS"));
  for (std::string line; std::getline(sums, line);) {
    if (line.find(garden + ".zip") == std::string::npos) kept << line << "\n";
  }
  for (const fs::directory_entry& pack : fs::directory_iterator(InstalledPacksFolder())) {
    const std::string name = pack.path().filename().string();
    if (name != "SHA256SUMS" && name != garden + ".zip")
      fs::create_symlink(pack.path(), fs::path(folder) / name);
  }
}

// The spinner alone, turning back into the download icon, would tell her nothing.
TEST_F(GardenButton, AFetchSheAskedForThatFailsSaysSo) {
  const TemporaryFolder source;
  ShareAllPacksButTheGarden(source.Path("packs"));
  options.beforeStart = [&] {
    Settings().installedPacksDelivered = false;
    Settings().packSource = source.Path("packs");
  };
  Open();
  Wait(1);
  EXPECT_EQ(Top(), RoomsScreen::kScreenName) << "the fetch that the rooms began alone fails quietly";
  ASSERT_TRUE(Shown("btnGarden"));
  EXPECT_TRUE(Shown("DownloadBadge/DowloadICon"));

  TapWhenReady("btnGarden");
  Until("NewCCInternetError");
  TapWhenReady("btnOk");
  Until(RoomsScreen::kScreenName);
  EXPECT_TRUE(Shown("DownloadBadge/DowloadICon"));
  EXPECT_FALSE(Shown("DownloadBadge/ProgressIcon"));
}

TEST_F(GardenButton, APressWaitsForTheLionAndForAFetchAlreadyOnItsWay) {
  Open();
  Wait(1);
  Screen().isGardenPackRequested = true;
  RoomLion::Instance->ButtonsClickable = false;
  TakeHeard();
  Screen().OnClickToyGarden(Get("btnGarden"));
  EXPECT_FALSE(Heard("click")) << "not even the click while the lion is busy";

  RoomLion::Instance->ButtonsClickable = true;
  Screen().OnClickToyGarden(Get("btnGarden"));
  Step();
  EXPECT_TRUE(Heard("click"));
  EXPECT_EQ(Top(), RoomsScreen::kScreenName) << "nothing more while the fetch runs";
}

TEST_F(GardenButton, OnceTheGardenHasBeenOpenedTheDownloadBadgesStayHidden) {
  options.beforeStart = [] { kGardenVisited.Set(1); };
  Open();
  Object& screen = Get(RoomsScreen::kScreenName);
  screen.SetActive(false);
  screen.SetActive(true);
  EXPECT_FALSE(Shown("DownloadBadge"));
  Screen().DownloadComplete(true);
  EXPECT_FALSE(Shown("AlertIcon")) << "nothing is new";
}

}  // namespace
}  // namespace tovin

namespace tovin {
namespace {

// The way into the garden, as far as the rooms go: the white cover grows over them in 0.3 s, then they close,
// and the music stays silent for the garden.
TEST_F(GardenButton, OpeningTheGardenCoversTheRoomsInWhiteAndKeepsTheMusicSilent) {
  Open();
  Wait(1);
  Screen().SpawnnewCCScreen();
  EXPECT_EQ(kGardenVisited.Get(), 1);
  Object& cover = Get("Whitetransition");
  Wait(0.15f);
  EXPECT_NEAR(cover.scale.x, 25, 2);
  Wait(0.2f);
  EXPECT_NE(Top(), RoomsScreen::kScreenName);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(BgMusicController::_instance->_Music->volume, 0);
}

}  // namespace
}  // namespace tovin
