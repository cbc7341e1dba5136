// Where things are kept. The user's folders are those of the open PlatformSession.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovin {

// With a name, the path of that name inside the folder.
std::string DataPath(std::string_view name = "");      // Profiles, preferences, drawings, fetched packs.
std::string CachePath(std::string_view name = "");     // What may be thrown away between runs.
std::string PicturesPath(std::string_view name = "");  // Where a grown-up finds shared pictures.
// The data folder of the open session, or "" while none is open.
const std::string& DataFolder();

// Found beside the running program, in a build folder as well as in an installed copy.
std::string InstalledPacksFolder();
// For tests: until the run ends, the packs installed with the game are those in `folder`.
void PretendPacksInstalledIn(std::string folder);

struct UserFolders {
  std::string data;
  std::string cache;
  std::string pictures;

  // As the XDG conventions place them.
  static UserFolders OfDesktop();
  // Everything inside one folder, so that a run leaves no trace elsewhere.
  static UserFolders Inside(const std::string& folder);
};

void UseFolders(UserFolders folders);
std::string DefaultSettingsFile();
// Where the desktop's applications are described, as the XDG conventions say, the user's own first.
std::vector<std::string> ApplicationFolders();

// A new, empty folder that is removed with its contents when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string Path(std::string_view name = "") const;

 private:
  std::string path_;
};

}  // namespace tovin
