#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace tovin {

// A read-only set of files: the built-in resources or a pack. Paths such as "art/kit/disc.svg" are
// matched without regard to case.
class Library : public Tracked {
 public:
  virtual ~Library() = default;

  // For messages.
  virtual std::string Name() const = 0;
  virtual bool Has(std::string_view path) const = 0;
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  // Every path, in lower case and sorted.
  virtual std::vector<std::string> List() const = 0;

  // The paths that begin and end so.
  std::vector<std::string> Matching(std::string_view prefix, std::string_view suffix = {}) const;
  // A place to keep, for as long as the library lives, what was made from one of its files.
  std::shared_ptr<void>& CacheSlot(const std::string& key) const { return cache_[key]; }
  void ForgetCached(const std::string& key) const { cache_.erase(key); }

 private:
  mutable std::map<std::string, std::shared_ptr<void>> cache_;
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
