#include <cstdlib>

#include "parents/promotion/spot_ads_controller.h"
#include "parents/promotion_fixture.h"

namespace tovin {
namespace {

// Apps are installed when the desktop has an entry of their package's id.
class SpotAdsTest : public PromotionTest {
 protected:
  SpotAdsTest() {
    const char* old = getenv("XDG_DATA_HOME");
    oldDataHome_ = old ? old : "";
    setenv("XDG_DATA_HOME", folder_.Path("share").c_str(), 1);
    WriteFile(Entry("com.example.abcgarden"), "[Desktop Entry]\nName=ABC Garden\n");
    WriteFile(Entry("calm-evenings"), "[Desktop Entry]\nName=Calm Evenings\n");
  }
  ~SpotAdsTest() override {
    if (oldDataHome_.empty()) {
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_DATA_HOME", oldDataHome_.c_str(), 1);
    }
  }
  std::string Entry(const std::string& id) { return folder_.Path("share/applications/" + id + ".desktop"); }

  std::string oldDataHome_;
};

TEST_F(SpotAdsTest, AnInstalledAppIsStartedAndAnyOtherHasItsStorePageOpened) {
  // Its package would reach an installed entry by way of the folder above.
  makerData += "app.odd = Odd | kids | ../applications/com.example.abcgarden | https://example.com/odd | |\n";
  makerData += "app.bare = Bare | kids | org.example.bare | | |\n";
  Start();
  Until("MainScreen");
  SpotAdsController& apps = SpotAdsController::Instance();
  RemovePath(Entry("calm-evenings"));  // Removed while the game runs: it still counts, but cannot start.
  const struct {
    const char* key;
    bool installed;
    std::string opened;  // Empty: nothing.
  } cases[] = {
      {"abc", true, "gio launch " + Entry("com.example.abcgarden")},
      {"count", false, "xdg-open https://example.com/count"},  // Its web page, where it has one.
      {"bare", false,
       "xdg-open "
       "market://details?id=org.example.bare&referrer=utm_source%3DSA%26utm_campaign%3Dtovinsletters"},
      {"calm", true, "xdg-open https://example.net/calm"},
      {"odd", false, "xdg-open https://example.com/odd"},
      {"Abc", false, ""},  // Keys are matched exactly.
      {"", false, ""},
  };
  for (const auto& [key, installed, opened] : cases) {
    SCOPED_TRACE(key);
    EXPECT_EQ(apps.isApplicationInstall(key), installed);
    apps.OpenApplicationInDevice(key);
    EXPECT_EQ(Requests(), opened.empty() ? Names{} : Names{opened});
    Requests().clear();
  }
}

TEST_F(SpotAdsTest, TheTableKeepsTheFileOrderAndEachGroupItsOwnApps) {
  Start();
  Until("MainScreen");
  const auto keys = [](std::string_view group) {
    Names found;
    for (const auto* app : SpotAdsController::Instance().AppsOf(group)) found.push_back(app->ApplicationName);
    return found;
  };
  EXPECT_EQ(keys(""), (Names{"abc", "count", "calm", "band"}));
  EXPECT_EQ(keys("kids"), (Names{"abc", "count"}));
  EXPECT_EQ(keys("family"), (Names{"count", "band"}));
  EXPECT_EQ(keys("parents"), (Names{"calm"}));
}

}  // namespace
}  // namespace tovin
