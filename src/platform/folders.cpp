/*
 * Works out folder paths from environment variables or from one given folder, and keeps the chosen
 * three in one shared value. The functions that join a name to them look at that value on each
 * call, so UseFolders has to come first; until then they throw, while DataFolder just returns an
 * empty string. The lookups of settings and applications read the environment alone and work
 * without it.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/library.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "platform/files.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "tovins-letters";

UserFolders current;
std::string& pretendedPacksFolder = PerRun<std::string>();

std::string Within(const std::string& folder, std::string_view name) {
  // Without this a forgotten session would scatter files over the working folder.
  if (folder.empty()) throw std::logic_error("The user's folders are not known: no PlatformSession is open");
  return name.empty() ? folder : JoinPath(folder, name);
}

std::string Home() {
  // An empty HOME counts as unset; the root keeps the result absolute.
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/";
}

// The convention says to ignore a relative path.
std::string XdgFolder(const char* variable, std::string_view belowHome) {
  // With XDG_CACHE_HOME=/tmp/c the result is /tmp/c; when it is unset, empty or just c, the result
  // is .cache under Home().
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : JoinPath(Home(), belowHome);
}

std::string ConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

// A line XDG_PICTURES_DIR="$HOME/Photos" gives /home/ada/Photos when HOME is /home/ada: the quotes
// go first, then $HOME is filled in. A file that is missing or has no such line leads to Pictures
// under Home().
std::string DesktopPicturesFolder() {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  const std::string list =
      ReadFile(JoinPath(ConfigFolder(), "user-dirs.dirs"), kLargestSettingsBytes).value_or("");
  for (const std::string& line : SplitList(list, '\n')) {
    if (line.starts_with(kKey)) return Replace(Replace(line.substr(kKey.size()), "\"", ""), "$HOME", Home());
  }
  return JoinPath(Home(), "Pictures");
}

}  // namespace

std::string DataPath(std::string_view name) { return Within(current.data, name); }
const std::string& DataFolder() { return current.data; }
std::string CachePath(std::string_view name) { return Within(current.cache, name); }
std::string PicturesPath(std::string_view name) { return Within(current.pictures, name); }

std::string InstalledPacksFolder() {
  return pretendedPacksFolder.empty() ? JoinPath(ShippedFolder(), "packs") : pretendedPacksFolder;
}

void PretendPacksInstalledIn(std::string folder) { pretendedPacksFolder = std::move(folder); }

UserFolders UserFolders::OfDesktop() {
  return {.data = JoinPath(XdgFolder("XDG_DATA_HOME", ".local/share"), kFolderName),
          .cache = JoinPath(XdgFolder("XDG_CACHE_HOME", ".cache"), kFolderName),
          .pictures = JoinPath(DesktopPicturesFolder(), "Tovin's Letters")};
}

UserFolders UserFolders::Inside(const std::string& folder) {
  // Made absolute so that a later change of working folder does not move the data.
  const std::string data = fs::absolute(folder);
  return {.data = data, .cache = JoinPath(data, "cache"), .pictures = JoinPath(data, "pictures")};
}

void UseFolders(UserFolders folders) { current = std::move(folders); }

std::vector<std::string> ApplicationFolders() {
  constexpr const char* kSharedByDefault = "/usr/local/share:/usr/share";
  constexpr const char* kApplications = "applications";
  std::vector<std::string> folders = {JoinPath(XdgFolder("XDG_DATA_HOME", ".local/share"), kApplications)};
  const char* shared = std::getenv("XDG_DATA_DIRS");
  for (const std::string& folder : SplitList(shared && *shared ? shared : kSharedByDefault, ':')) {
    // Relative entries are dropped: /opt/share:share adds only /opt/share/applications.
    if (folder.starts_with('/')) folders.push_back(JoinPath(folder, kApplications));
  }
  return folders;
}

std::string DefaultSettingsFile() { return fs::path(ConfigFolder()) / kFolderName / "settings.conf"; }

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "tovin-XXXXXX") {
  // mkdtemp writes the name it chose over the six X's in path_, so path_ is the real folder from
  // here on.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make the temporary folder " + path_);
}

TemporaryFolder::~TemporaryFolder() { RemovePath(path_); }

std::string TemporaryFolder::Path(std::string_view name) const { return Within(path_, name); }

}  // namespace tovin
