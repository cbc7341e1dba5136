/*
 * Takes stock of a data folder as a FolderState and tells what one such state has lost against an
 * earlier one. Inspect first points the program's folders at the given folder, since documents are
 * then looked up by bare name, and switches them again when done. It walks the files, sorting them
 * by name into pictures, leftovers and problems, then follows the index to count the records of
 * each child. Losses works on two finished states and touches no files.
 */
#include "playtest/kills/data_folder.h"

#include <algorithm>
#include <filesystem>

#include "engine/render/bitmap.h"
#include "engine/video/video_decoder.h"
#include "platform/folders.h"
#include "profiles/store/documents.h"
#include "profiles/store/profile_keys.h"

namespace tovin::kills {
namespace {

namespace fs = std::filesystem;

// Stands for the document itself among a child's sections, so that losing it counts as a loss.
constexpr const char* kDocument = "(document)";

bool EndsWithAny(const std::string& name, std::initializer_list<std::string_view> endings) {
  return std::ranges::any_of(endings, [&](std::string_view ending) { return name.ends_with(ending); });
}

// Counts everything below the node but not the node itself: two children, one of them with three
// of its own, make 5.
int RecordsIn(XmlNode node) {
  int count = 0;
  for (const XmlNode child : node.Children()) count += 1 + RecordsIn(child);
  return count;
}

std::map<std::string, int> SectionsOf(const XmlDocument& document) {
  std::map<std::string, int> sections;
  // An unreadable document has no sections, not even its own entry, which Losses then sees fall
  // from 1 to 0.
  if (!document) return sections;
  sections[kDocument] = 1;
  for (const XmlNode section : document.Root().Children()) {
    if (section.Name() != kEntriesContainer) sections[section.Name()] = RecordsIn(section);
  }
  return sections;
}

// Its header is whole, and its first picture decodes.
bool Plays(const fs::path& path) {
  constexpr double kMostOpeningSeconds = 5;
  VideoDecoder video(path);
  video.AwaitPicture(0, kMostOpeningSeconds);
  return video.Current() == VideoDecoder::State::Ready;
}

// The order of the tests matters: "a.png.unfinished" is a leftover and "a.damaged.png" a problem,
// and neither is tried as a picture. Documents are checked only directly in the data path, because
// they are looked up by name alone.
void InspectFile(const fs::path& path, const std::string& relative, FolderState& state) {
  const std::string name = path.filename();
  if (name.ends_with(".unfinished")) {
    state.unfinished.insert(relative);
  } else if (name.find(".damaged") != std::string::npos) {
    state.problems.push_back(relative + " was found damaged and set aside");
  } else if (EndsWithAny(name, {".png", ".jpg"})) {
    if (Bitmap::Load(path)) {
      state.pictures.insert(relative);
    } else {
      state.problems.push_back(relative + " does not open");
    }
  } else if (name.ends_with(".mp4")) {
    if (Plays(path)) {
      state.pictures.insert(relative);
    } else {
      state.problems.push_back(relative + " does not play");
    }
  } else if (path.parent_path() == fs::path(DataPath()) && name.ends_with(".xml") && !PeekDocument(name)) {
    state.problems.push_back(relative + " cannot be understood");
  }
}

}  // namespace

FolderState Inspect(const std::string& folder) {
  UseFolders(UserFolders::Inside(folder));
  FolderState state;
  std::error_code error;
  // With an error code, a folder that cannot be read ends the walk instead of throwing, and what
  // was found so far is kept.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_regular_file()) InspectFile(entry->path(), fs::relative(entry->path(), folder), state);
  }
  const XmlDocument index = PeekDocument(kIndexFile);
  for (const XmlNode child : index.Root().Children(kIndexEntry)) {
    const std::string name = child.Get("Name");
    // A child in the index gets an entry even if her document cannot be read, so Losses can tell a
    // lost document from a lost child.
    state.children[name] = SectionsOf(PeekDocument(ProfileFile(name)));
  }
  UseFolders({});
  return state;
}

std::vector<std::string> Losses(const FolderState& before, const FolderState& after) {
  std::vector<std::string> losses;
  for (const std::string& problem : after.problems) {
    // Problems are matched by their whole text, so one that was there before is not blamed on the
    // latest kill.
    if (std::ranges::find(before.problems, problem) == before.problems.end()) losses.push_back(problem);
  }
  for (const auto& [child, sections] : before.children) {
    const auto found = after.children.find(child);
    if (found == after.children.end()) {
      losses.push_back(child + " is no longer among the children");
      continue;
    }
    for (const auto& [section, records] : sections) {
      const auto now = found->second.find(section);
      // A section that has vanished counts as 0 records. From 12 to 9 is a loss, from 12 to 15 is
      // not, and an empty section may vanish unnoticed.
      const int left = now == found->second.end() ? 0 : now->second;
      if (left < records)
        losses.push_back(child + "'s " + section + " went from " + std::to_string(records) + " records to " +
                         std::to_string(left));
    }
  }
  // A picture that no longer opens has left this set too, so it is reported both as a problem and
  // as gone. One missing from the cache is no loss, though one that does not open there is still a
  // problem.
  for (const std::string& picture : before.pictures) {
    if (!after.pictures.contains(picture) && !picture.starts_with("cache/"))
      losses.push_back(picture + " is gone");
  }
  return losses;
}

}  // namespace tovin::kills
