#include "engine/assets/library.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/stand_ins.h"
#include "engine/core/strings.h"

namespace tovin {

namespace fs = std::filesystem;

std::vector<std::string> Library::Matching(std::string_view prefix, std::string_view suffix) const {
  const std::string start = ToLower(prefix);
  const std::string end = ToLower(suffix);
  std::vector<std::string> paths = List();
  std::erase_if(paths,
                [&](const std::string& path) { return !path.starts_with(start) || !path.ends_with(end); });
  return paths;
}

FolderLibrary::FolderLibrary(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.ends_with('/')) folder_ += '/';
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    if (std::error_code ignored; !entry->is_regular_file(ignored)) continue;
    const std::string path = entry->path().native().substr(folder_.size());
    filesByLowerPath_.emplace(ToLower(path), path);
  }
}

bool FolderLibrary::Has(std::string_view path) const { return filesByLowerPath_.contains(ToLower(path)); }

std::optional<std::string> FolderLibrary::Read(std::string_view path) const {
  const auto found = filesByLowerPath_.find(ToLower(path));
  if (found == filesByLowerPath_.end()) return std::nullopt;
  std::ifstream file(folder_ + found->second, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  std::string bytes(file.tellg(), '\0');
  if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::vector<std::string> FolderLibrary::List() const {
  std::vector<std::string> paths;
  for (const auto& [lowerPath, path] : filesByLowerPath_) paths.push_back(lowerPath);
  return paths;
}

std::string ShippedFolder() {
  std::error_code error;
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
