#pragma once

#include <map>

#include "content/sound/recipe.h"

namespace tovin::tool {

// The recipes of every clip in the game, by pack and name.
class SoundBook {
 public:
  using Recipes = std::map<std::pair<std::string, std::string>, Recipe>;

  void Add(Recipe recipe);
  // Takes the place of the steps of the recipe with this name, if there is one; so add recordings last.
  void AddRecording(const std::string& pack, const std::string& name, const Path& file);

  const Recipes& All() const { return recipes_; }
  // What a `use` step means: a sound of the user's own pack, or else a built-in one.
  const Recipe& Used(const Recipe& user, const Step& step) const;
  // Everything that decides how the clip sounds, and nothing else. Throws if it uses itself or an unknown
  // sound.
  std::string Describe(const Recipe& recipe, int depth = 0) const;

 private:
  Recipes recipes_;
};

bool IsRecording(const Path& file);

}  // namespace tovin::tool
