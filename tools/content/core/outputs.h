#pragma once

#include <map>
#include <mutex>
#include <string>

#include "content/core/source.h"
#include "content/core/zip_writer.h"

namespace tovin::tool {

// Stands in place of a pack's name for the resources that ship inside the game.
inline const std::string kBuiltIn;

// Everything that one run makes. Steps add to it from any thread; nothing is written unless all succeed.
class Outputs {
 public:
  // The game finds a file whatever its case and ending, so two that differ only in those are an error.
  void Add(const std::string& pack, const std::string& path, std::string bytes, const Place& origin);

  // What was added under that path, if anything; once every step is done.
  const std::string* Find(const std::string& pack, const std::string& path) const;

  // Makes `resources` and `packs` in the build folder hold just these files, touching only those that differ.
  void Write(const Path& buildFolder);

 private:
  std::mutex mutex_;
  std::map<std::string, FileSet> packs_;
  std::map<std::pair<std::string, std::string>, Place> origins_;
};

}  // namespace tovin::tool
