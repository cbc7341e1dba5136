#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace tovin {

// A read-only set of files: the built-in resources or a pack. Paths such as "art/kit/disc.svg" are
// matched without regard to case.
class Library : public Tracked {
 public:
  Library();
  Library(const Library& other);
  Library& operator=(const Library&) = default;
  virtual ~Library();

  // For messages.
  virtual std::string Name() const = 0;
  virtual bool Has(std::string_view path) const = 0;
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  // Every path, in lower case and sorted.
  virtual std::vector<std::string> List() const = 0;

  // The paths that begin and end so.
  std::vector<std::string> Matching(std::string_view prefix, std::string_view suffix = {}) const;
  // A place to keep, for as long as the library lives, what was made from one of its files. What is kept
  // there should share its ownership with the handles given out, so that the cache can tell whether anything
  // else still holds it.
  std::shared_ptr<void>& CacheSlot(const std::string& key) const;
  void ForgetCached(const std::string& key) const { cache_.erase(key); }

  // For a screen that comes now and then, such as a reward between rounds: note CacheMark as it comes and,
  // once it has gone, ForgetCachedSince lets every library go of what was cached after the mark and is held
  // by nothing but the cache, to be read again when next asked for. What was cached before, and what is
  // still in use, stay. Gives the number let go.
  static long CacheMark();
  static int ForgetCachedSince(long mark);

 private:
  struct Slot {
    std::shared_ptr<void> value;
    long cached = 0;
  };
  // `slots` counts the slots that hold each value, and loses those let go.
  int ForgetUnheldSince(long mark, std::unordered_map<const void*, long>& slots) const;

  mutable std::map<std::string, Slot> cache_;
};

// The files below a folder, as they were when it was opened. A missing folder is an empty library.
class FolderLibrary : public Library {
 public:
  explicit FolderLibrary(std::string folder);

  std::string Name() const override { return folder_; }
  bool Has(std::string_view path) const override;
  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List() const override;

 private:
  std::string folder_;
  std::map<std::string, std::string> filesByLowerPath_;
};

// The folder that holds "resources" and "packs", in a build tree or an installation.
std::string ShippedFolder();
// The built-in resources.
const Library& Resources();

// One file of a library.
struct Resource {
  const Library* library;
  std::string path;

  std::string Read() const { return library->Read(path).value_or(""); }
};

// Looks for "<kind>/<name><ending>" in `library` and then in the built-in resources.
std::optional<Resource> FindResource(const Library& library, std::string_view kind, std::string_view name,
                                     std::initializer_list<std::string_view> endings);

}  // namespace tovin
