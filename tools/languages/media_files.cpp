/*
 * Renames the files of a delivery in place, language by language. Clips take two passes, which
 * share only the parking folder on disk: the first moves them out under lower-case names, the
 * second moves them back and clears the folder. Pictures change their ending in one pass. Errors
 * from the file system are not caught here, so a run can stop halfway with its earlier moves done.
 */
#include "languages/media_files.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "localisation/language_data.h"

namespace tovin::tool {
namespace {

namespace fs = std::filesystem;

// A sorted snapshot, so that the loop over it may change the folder.
std::vector<fs::path> List(const fs::path& folder, fs::file_type type) {
  std::vector<fs::path> paths;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.status().type() == type) paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  return paths;
}

std::vector<fs::path> FilesIn(const fs::path& folder) { return List(folder, fs::file_type::regular); }
std::vector<fs::path> FoldersIn(const fs::path& folder) { return List(folder, fs::file_type::directory); }

// Unlike a rename, this crosses disks and refuses to overwrite.
void Move(const fs::path& from, const fs::path& to) {
  // Throws if the target exists, and then the source is still there, as it is removed only after a
  // full copy.
  fs::copy_file(from, to);
  fs::remove(from);
}

void ConvertPictures(const fs::path& folder) {
  for (const fs::path& file : FilesIn(folder)) {
    if (file.extension() == ".png") Move(file, fs::path(file).replace_extension(".bytes"));
    // Drops the companion of a renamed picture: a.png becomes a.bytes, and a.png.meta goes.
    if (file.string().ends_with(".png.meta")) fs::remove(file);
  }
}

}  // namespace

void AudioRenaming::moveToStreamingAudios() const {
  // Joined as strings because `soundpath` starts with a slash: the path operator would take it for
  // an absolute path and drop the project folder.
  for (const fs::path& language : FoldersIn(projectFolder + soundpath)) {
    const fs::path parked = fs::path(dataFolder + TempCopyPath) / language.filename();
    fs::create_directories(parked);
    for (const fs::path& file : FilesIn(language)) {
      const std::string name = file.filename();
      // Names already in lower case stay where they are. Of the others, only clips are moved; the
      // rest are just listed.
      if (name == ToLower(name)) continue;
      LogError("{}", name);
      if (file.extension() != ".wav") continue;
      Move(file, parked / ToLower(name));
      // Remove returns false when there is no such file, so a clip without a .meta is no error.
      if (fs::remove(file.string() + ".meta")) LogError("Deleting{}", file.string());
    }
  }
}

void AudioRenaming::moveToBundlesAudios() const {
  const fs::path parking = dataFolder + TempCopyPath;
  if (!fs::exists(parking)) return;
  for (const fs::path& parked : FoldersIn(parking)) {
    LogError("{}", parked.filename().string());
    for (const fs::path& file : FilesIn(parked)) {
      const std::string name = file.filename();
      LogError("{}", name);
      if (file.extension() == ".wav")
        Move(file, fs::path(projectFolder + soundpath) / parked.filename() / ToLower(name));
    }
    // Removes only an empty folder and throws otherwise, so whatever was not moved back is kept.
    fs::remove(parked);
  }
  fs::remove(parking);
}

void ConvertToBytes::toBytes() const {
  for (const Locale& locale : ReadLocales()) {
    const std::string code = ToUpper(locale.languageLocale);
    LogError("{}", code);
    // Only languages on the locale list are visited, and one without a folder here throws.
    // Pictures lie directly in Images, but one folder further down in Letters.
    for (const fs::path& folder : FoldersIn(projectFolder + soundpath + code)) {
      if (folder.filename() == "Images") ConvertPictures(folder);
      if (folder.filename() == "Letters") std::ranges::for_each(FoldersIn(folder), ConvertPictures);
    }
  }
}

}  // namespace tovin::tool
