/*
 * Gathers files in memory by pack and puts them on disk in one go. Add locks and refuses clashing
 * names; Find and Write take no lock, so they must wait until the adding threads are done. Write
 * mirrors the built-in files into one folder, zips the other packs, and mirrors the archives with
 * their checksums into another.
 */
#include "content/core/outputs.h"

#include <fmt/core.h>

#include "content/core/hash.h"
#include "content/core/jobs.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

namespace fs = std::filesystem;

void RemoveOthers(const Path& folder, const std::string& prefix, const FileSet& wanted) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // Rebuilds the path as the file set spells it, such as `art/` + `sun.svg`.
    const std::string path = prefix + entry.path().filename().string();
    if (entry.is_directory()) {
      RemoveOthers(entry, path + "/", wanted);
      // Checked after the recursion, so nested folders that have become empty vanish from the
      // inside out.
      if (fs::is_empty(entry)) fs::remove(entry);
    } else if (!wanted.contains(path)) {
      fs::remove(entry);
    }
  }
}

void Mirror(const FileSet& files, const Path& folder) {
  fs::create_directories(folder);
  // Removing first clears the way: an old file called `art` would block the folder that
  // `art/sun.svg` needs.
  RemoveOthers(folder, "", files);
  for (const auto& [path, bytes] : files) {
    const Path file = folder / path;
    if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
  }
}

}  // namespace

void Outputs::Add(const std::string& pack, const std::string& path, std::string bytes, const Place& origin) {
  const std::string name = Path(path).replace_extension();
  const std::scoped_lock lock(mutex_);
  // The key is the pack and the lower-case name without its ending. `Art/Sun.svg` and
  // `art/sun.png` both become `art/sun`, so the second one throws, naming the origin of the first.
  const auto [first, isNew] = origins_.try_emplace({pack, ToLower(name)}, origin);
  if (!isNew)
    throw SourceError(origin, fmt::format("'{}' is also made by {}", name, first->second.ToString()));
  packs_[pack][path] = std::move(bytes);
}

const std::string* Outputs::Find(const std::string& pack, const std::string& path) const {
  const auto files = packs_.find(pack);
  if (files == packs_.end()) return nullptr;
  const auto file = files->second.find(path);
  return file == files->second.end() ? nullptr : &file->second;
}

void Outputs::Write(const Path& buildFolder) {
  FileSet archives;
  // Looking up kBuiltIn creates an empty set if nothing was added, so the folder is still cleared
  // of old files. It happens here, before any job runs.
  std::vector<Job> jobs = {
      [&files = packs_[kBuiltIn], &buildFolder] { Mirror(files, buildFolder / "resources"); }};
  for (const auto& pack : packs_) {
    if (pack.first == kBuiltIn) continue;
    // The archive's entry is made on this thread while the job is being built, so each job fills
    // its own string and none inserts into the shared set.
    jobs.push_back([&archive = archives[pack.first + ".zip"], &pack] { archive = Zip(pack.second); });
  }
  RunJobs(jobs);

  // Packs that are made once the game is built, such as the filmed story, are kept among the others.
  if (const Path late = buildFolder / "late-packs"; fs::is_directory(late)) {
    // Read before the sums are made, so that these packs are listed too. One with the name of a
    // pack zipped above replaces it.
    for (const fs::directory_entry& entry : fs::directory_iterator(late)) {
      if (entry.path().extension() == ".zip")
        archives[entry.path().filename().string()] = ReadFile(entry.path());
    }
  }
  std::string sums;
  for (const auto& [name, bytes] : archives) sums += fmt::format("{}  {}\n", Sha256(bytes), name);
  // Added after the loop, so the list does not include itself. Its lines have the form that
  // `sha256sum -c` reads.
  archives["SHA256SUMS"] = sums;
  Mirror(archives, buildFolder / "packs");
}

}  // namespace tovin::tool
