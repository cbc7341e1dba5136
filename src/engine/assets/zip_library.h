#pragma once

#include <cstdint>

#include "engine/assets/library.h"

struct zip;

namespace tovin {

// The files of a zip archive, unpacked as they are read. An entry whose path could lead out of a folder
// (absolute, or through "..") is left out, so a listed path is safe to extract to.
class ZipLibrary : public Library {
 public:
  // Logs why and gives none if the file is missing or is not an archive.
  static std::unique_ptr<ZipLibrary> Open(const std::string& file);
  ZipLibrary(const ZipLibrary&) = delete;
  ~ZipLibrary() override;

  std::string Name() const override { return file_; }
  bool Has(std::string_view path) const override;
  // A damaged entry is logged and gives nothing.
  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List() const override;
  // The path in the case that the archive gives it; empty if there is no such file.
  std::string Spelling(std::string_view path) const;

 private:
  ZipLibrary(std::string file, zip* archive);

  std::string file_;
  zip* archive_;
  std::map<std::string, std::uint64_t> entriesByLowerPath_;
};

}  // namespace tovin
