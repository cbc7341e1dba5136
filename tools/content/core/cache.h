#pragma once

#include <optional>

#include "content/core/source.h"

namespace tovin::tool {

// Keeps what was slow to make, under a description of everything it was made from. Any number of builds may
// share one folder, and it may be deleted at any time between builds.
class Cache {
 public:
  // While one lives, another build that asks for one waits, and then finds the work done.
  class Turn {
   public:
    explicit Turn(const Cache& cache);
    Turn(const Turn&) = delete;
    ~Turn();

   private:
    int descriptor_;
  };

  explicit Cache(Path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Find(std::string_view description) const;
  void Store(std::string_view description, std::string_view bytes) const;

 private:
  Path FileFor(std::string_view description) const;

  Path folder_;
};

}  // namespace tovin::tool
