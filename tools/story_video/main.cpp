// story_video: films the makers' story in the game itself and puts it in its pack beside the others.
//   story_video <project folder> <build folder>
// The film is kept in the user's cache under a digest of all it is made from, so it is made again only when
// the storyboard, the voices or the game's resources change.
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "content/core/hash.h"
#include "content/core/source.h"
#include "content/core/zip_writer.h"
#include "engine/core/strings.h"
#include "story_video/film.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;
using tool::Path;

// Raise it when the filming itself changes in a way that the inputs do not show.
constexpr int kFilmVersion = 3;
constexpr const char* kPack = "vteducation";
constexpr const char* kSums = "SHA256SUMS";

Path CacheFolder(const Path& buildFolder) {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
    return Path(cache) / "tovins-letters/story-video";
  if (const char* home = std::getenv("HOME"); home && *home)
    return Path(home) / ".cache/tovins-letters/story-video";
  return buildFolder / "cache/story-video";
}

// A file that only a language other than the film's reads: its words or its sound pack. Work on one language
// changes these on nearly every build, and must not film the story again.
bool OnlyAnotherLanguageReads(const std::string& name) {
  constexpr std::string_view kWords = "resources/data/Locales/strings-";
  constexpr std::string_view kSounds = "sound_";
  if (name.starts_with(kWords)) return name != fmt::format("{}{}.xml", kWords, ToUpper(kFilmLanguage));
  return name.starts_with(kSounds) && name != fmt::format("{}{}.zip", kSounds, kFilmLanguage);
}

// Everything the film is made of: the storyboard, and every resource and pack that the game shows in the
// film's language.
std::string Digest(const std::string& storyboard, const Path& build) {
  std::string all = fmt::format("film {}\n{}\n", kFilmVersion, storyboard);
  std::map<std::string, Path> resources;
  for (const auto& entry : fs::recursive_directory_iterator(build / "resources")) {
    const std::string name = fs::relative(entry.path(), build).string();
    if (entry.is_regular_file() && !OnlyAnotherLanguageReads(name)) resources[name] = entry.path();
  }
  for (const auto& [name, file] : resources)
    all += fmt::format("{} {}\n", name, tool::Sha256(tool::ReadFile(file)));
  std::istringstream sums(tool::ReadFile(build / "packs" / kSums));
  for (std::string sum, pack; sums >> sum >> pack;) {
    if (pack != std::string(kPack) + ".zip" && !OnlyAnotherLanguageReads(pack))
      all += sum + "  " + pack + "\n";
  }
  return tool::Sha256(all);
}

std::string FilmOrCached(const std::string& storyboard, const Path& build) {
  const Path cached = CacheFolder(build) / (Digest(storyboard, build) + ".mp4");
  if (fs::exists(cached)) return tool::ReadFile(cached);
  const auto begun = std::chrono::steady_clock::now();
  const Path draft = build / "story-video.mp4";
  ShootFilm(storyboard, draft.string());
  fmt::print("story video: filmed in {:.0f} s\n",
             std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
  const std::string film = tool::ReadFile(draft);
  fs::create_directories(cached.parent_path());
  const Path partial = cached.string() + ".part" + std::to_string(getpid());
  tool::WriteFile(partial, film);
  fs::rename(partial, cached);
  fs::remove(draft);
  return film;
}

void WriteIfChanged(const Path& file, const std::string& bytes) {
  if (!fs::exists(file) || tool::ReadFile(file) != bytes) tool::WriteFile(file, bytes);
}

// The content tool keeps what is in late-packs among the packs it writes; this run adds it to them now.
void Publish(const std::string& archive, const Path& build) {
  const std::string name = std::string(kPack) + ".zip";
  fs::create_directories(build / "late-packs");
  WriteIfChanged(build / "late-packs" / name, archive);
  WriteIfChanged(build / "packs" / name, archive);

  std::map<std::string, std::string> sums;
  std::istringstream lines(tool::ReadFile(build / "packs" / kSums));
  for (std::string sum, file; lines >> sum >> file;) sums[file] = sum;
  sums[name] = tool::Sha256(archive);
  std::string text;
  for (const auto& [file, sum] : sums) text += fmt::format("{}  {}\n", sum, file);
  WriteIfChanged(build / "packs" / kSums, text);
}

}  // namespace
}  // namespace tovin

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: story_video <project folder> <build folder>\n");
    return 2;
  }
  try {
    const tovin::tool::Path project = argv[1];
    const tovin::tool::Path build = argv[2];
    const std::string storyboard = tovin::tool::ReadFile(project / "tools/story_video/storyboard.txt");
    const std::string film = tovin::FilmOrCached(storyboard, build);
    tovin::Publish(tovin::tool::Zip({{std::string("data/") + tovin::kPack + ".mp4", film}}), build);
  } catch (const std::exception& error) {
    fmt::print(stderr, "story_video: {}\n", error.what());
    return 1;
  }
}
