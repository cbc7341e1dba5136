// Draws strips of frames from the rigs' animations. It reads the sources, so an edit needs no build.
#include <fmt/core.h>
#include <fnmatch.h>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/strings.h"
#include "sheet.h"

namespace tovin::tool {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Usage: frames OUT.png RIG[,RIG...] PATTERN... [OPTION...]
Draws a row of frames for each animation or motion whose name or file matches a pattern:
  frames clap.png tovin Clapping
  frames all.png tovin,pella 'dance*' '*/travel.anim'
Options:
  frames=10     cells in a row
  zoom=0.5      pixels for one unit of the rig
  view=-175,-35,350,400   left, bottom, width and height of what a cell shows
  contact       one cell for each animation instead of a row
)";

// The files below any folder called `kind`, by their path below it.
std::map<std::string, fs::path> FilesOfKind(const fs::path& root, const std::string& kind) {
  std::map<std::string, fs::path> files;
  std::error_code missing;
  // A root that cannot be opened gives the end iterator instead of throwing, and so an empty map.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missing)) {
    // The slash in front lets a kind's folder directly below the root match too:
    // "/rigs/tovin/clap.anim" has "/rigs/" at 0, and cutting 0 + 4 + 2 characters leaves
    // "tovin/clap.anim".
    const std::string path = "/" + entry.path().lexically_relative(root).generic_string();
    const size_t at = path.find("/" + kind + "/");
    if (entry.is_regular_file() && at != path.npos) files[path.substr(at + kind.size() + 2)] = entry.path();
  }
  return files;
}

rig::Sources ReadSources(const fs::path& assets) {
  rig::Sources sources;
  for (const auto& [name, path] : FilesOfKind(assets, "rigs")) {
    std::ifstream file(path);
    sources[name].assign(std::istreambuf_iterator<char>(file), {});
  }
  return sources;
}

PictureFiles FindPictures(const std::vector<fs::path>& roots) {
  PictureFiles pictures;
  for (const fs::path& root : roots) {
    for (const auto& [name, path] : FilesOfKind(root, "art")) {
      // Keys are lower case and have no extension. Roots are read in order, so a later root's
      // picture replaces an earlier one's of the same key.
      pictures[ToLower(fs::path(name).replace_extension().string())] = path;
    }
  }
  return pictures;
}

// False if the word is not an option.
bool ReadOption(const std::string& word, SheetLayout& layout) {
  Rect& view = layout.view;
  // The assignment is also the answer, true.
  if (word == "contact") return layout.oneEach = true;
  return std::sscanf(word.c_str(), "frames=%d", &layout.frames) == 1 ||
         std::sscanf(word.c_str(), "zoom=%f", &layout.zoom) == 1 ||
         std::sscanf(word.c_str(), "view=%f,%f,%f,%f", &view.min.x, &view.min.y, &view.size.x,
                     &view.size.y) == 4;
}

bool Matches(const std::string& pattern, const rig::Clip& clip) {
  // Drops the last colon and what follows it; a place without a colon stays whole.
  const std::string file = clip.place.substr(0, clip.place.rfind(':'));
  return fnmatch(pattern.c_str(), clip.name.c_str(), 0) == 0 ||
         fnmatch(pattern.c_str(), file.c_str(), 0) == 0;
}

int Run(const std::vector<std::string>& words) {
  SheetLayout layout;
  std::vector<std::string> patterns;
  // The first two words are the picture to write and the rigs. With fewer words no pattern is
  // gathered, so the usage check below returns before either is read.
  for (size_t i = 2; i < words.size(); ++i) {
    if (!ReadOption(words[i], layout)) patterns.push_back(words[i]);
  }
  if (patterns.empty() || layout.frames < 1) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }

  // The program lies one folder below the build folder, and the assets lie beside that:
  // /x/build/bin/frames reads /x/assets.
  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path assets = build.parent_path() / "assets";
  const rig::Sources sources = ReadSources(assets);
  // Rows point into the rigs, which must outlive DrawSheet. Held by pointer, they stay where they
  // are when this vector grows.
  std::vector<std::unique_ptr<rig::Rig>> rigs;
  std::vector<SheetRow> rows;
  // A set, so that a problem met more than once is printed once.
  std::set<std::string> problems;
  for (const std::string& name : SplitList(words[1])) {
    const rig::Rig& rig = *rigs.emplace_back(rig::Rig::Read(sources, name));
    problems.insert(rig.errors.begin(), rig.errors.end());
    problems.insert(rig.repeats.begin(), rig.repeats.end());
    for (const std::string& pattern : patterns) {
      // The count shows whether this pattern added a row for this rig. A clip that two patterns
      // match gets two rows.
      const size_t before = rows.size();
      for (const auto& [clipName, clip] : rig.clips) {
        if (Matches(pattern, clip)) rows.push_back({&rig, &clip});
      }
      if (rows.size() == before) problems.insert(fmt::format("nothing of {} matches \"{}\"", name, pattern));
    }
  }
  if (!rows.empty()) {
    for (const std::string& problem :
         DrawSheet(rows, layout, FindPictures({build / "resources", assets}), words[0])) {
      problems.insert(problem);
    }
  }
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  // 1 can come with a picture drawn, as one unmatched pattern is enough for it; 2 is kept for
  // wrong usage.
  return problems.empty() ? 0 : 1;
}

}  // namespace
}  // namespace tovin::tool

int main(int argc, char** argv) { return tovin::tool::Run({argv + 1, argv + argc}); }
