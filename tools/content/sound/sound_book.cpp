/*
 * Keeps the recipes by pack and lower-case name, finds the sound that a "use" step means, and
 * describes a recipe as text. The description follows uses into other recipes and recordings into
 * their files, so it changes when something beneath it does. Recordings enter the same map as
 * recipes with a single step.
 */
#include "content/sound/sound_book.h"

#include <fmt/core.h>

#include "content/core/hash.h"
#include "content/core/outputs.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr int kDeepestUse = 16;

// Gives the part of a step's description that depends on what it is. It holds references, so it
// must not outlive the visit.
struct Describer {
  const SoundBook& book;
  const Recipe& recipe;
  const Step& step;
  int depth;

  std::string operator()(const Speech& speech) const { return speech.Describe(); }
  std::string operator()(const Score& score) const { return score.abc; }
  std::string operator()(const Step::Synth& synth) const { return Join(synth.arguments, " "); }
  std::string operator()(const Step::Use&) const {
    // One level deeper each time, so that Describe can stop sounds that use each other in a
    // circle.
    return Sha256(book.Describe(book.Used(recipe, step), depth + 1));
  }
  // Hashes the contents, so a new take under the same file name changes the description.
  std::string operator()(const Step::Recording& recording) const { return Sha256(ReadFile(recording.file)); }
  std::string operator()(const Step::Pause& pause) const { return fmt::format("{}", pause.seconds); }
  std::string operator()(const Step::Then&) const { return ""; }
};

}  // namespace

void SoundBook::Add(Recipe recipe) {
  // The key ignores case, so "Bell" and "bell" clash within a pack. The earlier recipe stays, and
  // the error names its place.
  const auto [first, isNew] = recipes_.try_emplace({recipe.pack, ToLower(recipe.name)}, recipe);
  if (isNew) return;
  throw SourceError(recipe.place,
                    fmt::format("'{}' is also made by {}", recipe.name, first->second.place.ToString()));
}

void SoundBook::AddRecording(const std::string& pack, const std::string& name, const Path& file) {
  const Recipe recorded{pack, name, {file}, {{Step::Recording{file}, {file}}}};
  const auto found = recipes_.find({pack, ToLower(name)});
  // A recording replaces the steps of a written recipe but leaves its kind and loop as they were.
  // The place then names the recording, so a second one for that sound goes to Add and throws.
  if (found == recipes_.end() || IsRecording(found->second.place.file)) return Add(recorded);
  Recipe& recipe = found->second;
  recipe.place = recorded.place;
  recipe.steps = recorded.steps;
}

const Recipe& SoundBook::Used(const Recipe& user, const Step& step) const {
  const std::string& name = std::get<Step::Use>(step.what).name;
  // The user's own pack goes first. A sound passes over itself, so a pack's "bell" can use the
  // built-in "bell". That test compares addresses: `user` must be the recipe in the map, not a
  // copy.
  for (const std::string& pack : {user.pack, kBuiltIn}) {
    const auto found = recipes_.find({pack, ToLower(name)});
    if (found != recipes_.end() && &found->second != &user) return found->second;
  }
  throw SourceError(step.place, fmt::format("there is no other sound '{}'", name));
}

std::string SoundBook::Describe(const Recipe& recipe, int depth) const {
  if (depth > kDeepestUse) throw SourceError(recipe.place, fmt::format("'{}' uses itself", recipe.name));
  std::string text = fmt::format("{} {} {}\n", recipe.kind.name, recipe.kind.loudness, recipe.loopSeconds);
  for (const Step& step : recipe.steps) {
    // The index keeps different sorts of step apart when their texts match. -1 stands for no start
    // time, since "at" takes nothing below 0.
    text +=
        fmt::format("{} {} {} {} => {}\n", step.what.index(), step.at.value_or(-1), step.gain,
                    std::visit(Describer{*this, recipe, step, depth}, step.what), Join(step.effects, " "));
  }
  return text;
}

bool IsRecording(const Path& file) {
  const Path ending = file.extension();
  return ending == ".wav" || ending == ".flac" || ending == ".ogg";
}

}  // namespace tovin::tool
