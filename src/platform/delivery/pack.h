#pragma once

#include "engine/assets/zip_library.h"

namespace tovin {

// A loaded content pack. It lasts for the rest of the run, so a plain pointer may be kept.
//   Template("Screen", *pack)   Sprite::Load(*pack, "fish")   AudioClip::Find(*pack, "splash")
class Pack : public Library {
 public:
  Pack(std::string packName, std::unique_ptr<ZipLibrary> archive)
      : name(std::move(packName)), archive_(std::move(archive)) {}

  const std::string name;  // Such as "sound_de".

  std::string Name() const override { return name; }
  bool Has(std::string_view path) const override { return archive_->Has(path); }
  std::optional<std::string> Read(std::string_view path) const override { return archive_->Read(path); }
  std::vector<std::string> List() const override { return archive_->List(); }
  std::string Spelling(std::string_view path) const { return archive_->Spelling(path); }

 private:
  std::unique_ptr<ZipLibrary> archive_;
};

}  // namespace tovin
