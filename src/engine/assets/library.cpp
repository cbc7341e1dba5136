/*
 * Finds and reads asset files whatever the case of their names, and lets go of cached things that
 * nothing else uses. A folder library indexes its files once, when it is made, and answers lookups
 * from that index. Cache slots are stamped from one count shared by all libraries, so a
 * `CacheMark` passed later to `ForgetCachedSince` picks out what was cached in between.
 */
#include "engine/assets/library.h"

#include <malloc.h>

#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/assets/plain_file.h"
#include "engine/assets/stand_ins.h"
#include "engine/core/strings.h"

namespace tovin {

namespace fs = std::filesystem;

namespace {

// Every library alive, for ForgetCachedSince. The built-in resources outlive a run, and so do their caches
// and this count of what was put in them.
struct Libraries {
  std::mutex mutex;
  std::vector<const Library*> alive;
  long cached = 0;
};

Libraries& AllLibraries() {
  // Never deleted, so that libraries destroyed while the program exits can still take themselves
  // off the list.
  static auto& libraries = *new Libraries;
  return libraries;
}

}  // namespace

Library::Library() {
  Libraries& libraries = AllLibraries();
  const std::scoped_lock lock(libraries.mutex);
  libraries.alive.push_back(this);
}

// A copy shares the cached values and keeps their stamps, and has to be listed itself so that its
// slots are counted as holders too.
Library::Library(const Library& other) : Tracked(other), cache_(other.cache_) {
  Libraries& libraries = AllLibraries();
  const std::scoped_lock lock(libraries.mutex);
  libraries.alive.push_back(this);
}

Library::~Library() {
  Libraries& libraries = AllLibraries();
  const std::scoped_lock lock(libraries.mutex);
  std::erase(libraries.alive, this);
}

std::shared_ptr<void>& Library::CacheSlot(const std::string& key) const {
  const auto [slot, added] = cache_.try_emplace(key);
  // Only a new slot is stamped; asking again for an old key does not make it look recent. The
  // value of a new slot is empty until the caller fills it.
  if (added) {
    Libraries& libraries = AllLibraries();
    const std::scoped_lock lock(libraries.mutex);
    slot->second.cached = ++libraries.cached;
  }
  return slot->second.value;
}

long Library::CacheMark() {
  Libraries& libraries = AllLibraries();
  const std::scoped_lock lock(libraries.mutex);
  return libraries.cached;
}

int Library::ForgetCachedSince(long mark) {
  Libraries& libraries = AllLibraries();
  const std::scoped_lock lock(libraries.mutex);
  // How many slots hold each value cached since the mark: a picture sits under its name and its file's.
  std::unordered_map<const void*, long> slots;
  // The first round picks the values stamped after the mark, the second counts all slots that hold
  // them, older ones included. Counting needs the full set first, since a value may sit in an
  // older slot that comes up earlier.
  for (const Library* library : libraries.alive) {
    for (const auto& [key, slot] : library->cache_) {
      if (slot.cached > mark) slots.try_emplace(slot.value.get(), 0);
    }
  }
  for (const Library* library : libraries.alive) {
    for (const auto& [key, slot] : library->cache_) {
      if (const auto found = slots.find(slot.value.get()); found != slots.end()) ++found->second;
    }
  }
  int forgotten = 0;
  // What one thing kept held another (a rig its pictures): that goes in the next pass.
  for (int pass = 1; pass > 0; forgotten += pass) {
    pass = 0;
    // Passes repeat until one lets nothing go. The total is of slots, so a picture under two names
    // counts twice.
    for (const Library* library : libraries.alive) pass += library->ForgetUnheldSince(mark, slots);
  }
  // What was let go lies in small blocks all over the heap, which the allocator would keep for itself.
  if (forgotten > 0) malloc_trim(0);
  return forgotten;
}

int Library::ForgetUnheldSince(long mark, std::unordered_map<const void*, long>& slots) const {
  return static_cast<int>(std::erase_if(cache_, [&](const auto& entry) {
    const Slot& slot = entry.second;
    if (slot.cached <= mark) return false;
    long& holding = slots.at(slot.value.get());
    // More owners than slots means that something outside the caches uses the value. With two
    // slots, a use count of 3 keeps both. At 2 the first goes and `holding` drops to 1, which
    // matches the one owner left, so the second goes too. Slots left empty go as well.
    if (slot.value && slot.value.use_count() > holding) return false;
    --holding;
    return true;
  }));
}

std::vector<std::string> Library::Matching(std::string_view prefix, std::string_view suffix) const {
  // The match is made against paths in lower case, which is how a folder library lists them.
  const std::string start = ToLower(prefix);
  const std::string end = ToLower(suffix);
  std::vector<std::string> paths = List();
  std::erase_if(paths,
                [&](const std::string& path) { return !path.starts_with(start) || !path.ends_with(end); });
  return paths;
}

FolderLibrary::FolderLibrary(std::string folder) : folder_(std::move(folder)) {
  // The slash is part of the length cut off below, which leaves paths relative to the folder.
  if (!folder_.ends_with('/')) folder_ += '/';
  std::error_code error;
  // With an error code in place of exceptions, a folder that does not exist gives an empty
  // library.
  for (fs::recursive_directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    if (std::error_code ignored; !entry->is_regular_file(ignored)) continue;
    const std::string path = entry->path().native().substr(folder_.size());
    // Where two names differ by case alone, the first one met is kept.
    filesByLowerPath_.emplace(ToLower(path), path);
  }
}

bool FolderLibrary::Has(std::string_view path) const { return filesByLowerPath_.contains(ToLower(path)); }

std::optional<std::string> FolderLibrary::Read(std::string_view path) const {
  const auto found = filesByLowerPath_.find(ToLower(path));
  if (found == filesByLowerPath_.end()) return std::nullopt;
  // The file is opened by its spelling on disk, since the lower-case key need not name a file. One
  // that cannot be read in full comes back as absent, even though `Has` knows it.
  FileRead file = ReadPlainFile(folder_ + found->second, kLargestContentBytes);
  if (file.state != ReadState::Read) return std::nullopt;
  return std::move(file.bytes);
}

std::vector<std::string> FolderLibrary::List() const {
  std::vector<std::string> paths;
  for (const auto& [lowerPath, path] : filesByLowerPath_) paths.push_back(lowerPath);
  return paths;
}

std::string ShippedFolder() {
  std::error_code error;
  // Two levels up from the program: /opt/game/bin/run gives /opt/game.
  const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
  const fs::path installed = prefix / "share/tovins-letters";
  return fs::is_directory(installed, error) ? installed : prefix;
}

const Library& Resources() {
  static const auto& resources = *new FolderLibrary(ShippedFolder() + "/resources");
  return resources;
}

std::optional<Resource> FindResource(const Library& library, std::string_view kind, std::string_view name,
                                     std::initializer_list<std::string_view> endings) {
  for (const Library* place : {&library, &Resources(), standInResources}) {
    if (!place) break;
    for (const std::string_view ending : endings) {
      std::string path = std::string(kind).append("/").append(name).append(ending);
      if (place->Has(path)) return Resource{place, std::move(path)};
    }
  }
  return std::nullopt;
}

}  // namespace tovin
