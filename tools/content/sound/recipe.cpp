/*
 * Reads a file of recipes into steps that are parsed but not yet performed. An unindented line
 * names a sound and may hold its first step; the indented lines below it belong to the same sound.
 * ReadBody takes the kind and loop lines for the recipe itself and hands the others to ParseStep.
 * The kind is settled last, because without a kind line it is guessed from the finished steps.
 */
#include "content/sound/recipe.h"

#include <fmt/core.h>

#include "content/sound/options.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr float kLongestSeconds = 600;
constexpr std::string_view kEffectsFollow = "=>";

Score ReadScore(std::string_view name, const Place& place) {
  const Path file = place.file.parent_path() / name;
  if (!is_regular_file(file))
    throw SourceError(place, fmt::format("there is no score '{}' beside this file", name));
  return {ReadFile(file), {file}};
}

Step ParseStep(std::string_view text, const Place& place) {
  Step step{Step::Then{}, place};
  // The effects are split off first, so that the verbs below never see them as part of their own
  // text.
  if (const size_t arrow = text.find(kEffectsFollow); arrow != text.npos) {
    step.effects = SplitWords(text.substr(arrow + kEffectsFollow.size()), place);
    text = Trim(text.substr(0, arrow));
  }
  std::string verb = TakeWord(text);
  // These prefixes may come in either order: "at 1.5 gain -6 play harp c" sets both, then leaves
  // "play" as the verb.
  for (; verb == "at" || verb == "gain"; verb = TakeWord(text)) {
    if (verb == "at") step.at = TakeNumber(text, 0, kLongestSeconds, place);
    if (verb == "gain") step.gain = TakeNumber(text, -60, 24, place);
  }
  if (verb == "say") {
    const Voice voice = CharacterVoice(TakeWord(text), place);
    step.what = ParseSpeech(voice, text, place);
  } else if (verb == "play") {
    step.what = ParsePhrase(text, place);
  } else if (verb == "score") {
    step.what = ReadScore(text, place);
  } else if (verb == "synth") {
    step.what = Step::Synth{SplitWords(text, place)};
  } else if (verb == "use") {
    step.what = Step::Use{std::string(text)};
  } else if (verb == "pause") {
    step.what = Step::Pause{TakeNumber(text, 0, kLongestSeconds, place)};
  } else if (verb == "then") {
    // The step keeps the Then it was created with; the words after the verb are themselves the
    // effects, with no arrow.
    step.effects = SplitWords(text, place);
  } else {
    throw SourceError(
        place, fmt::format("'{}' is not say, play, score, synth, use, pause, then, kind or loop", verb));
  }
  return step;
}

SoundKind KindNamed(std::string_view name, const Place& place) {
  for (const SoundKind& kind : kSoundKinds) {
    if (kind.name == name) return kind;
  }
  throw SourceError(place, fmt::format("'{}' is not speech, effect, music or ambience", name));
}

// The first speech or whole-file score decides. A phrase from "play" carries its recipe's line
// number, so alone it leaves the sound an effect.
SoundKind LikelyKind(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (std::holds_alternative<Speech>(step.what)) return kSpeech;
    const Score* score = std::get_if<Score>(&step.what);
    if (score && score->place.line == 0) return kMusic;
  }
  return kEffect;
}

void ReadBody(const std::vector<Line>& body, Recipe& recipe) {
  std::optional<SoundKind> kind;
  for (const Line& line : body) {
    std::string_view rest = line.text;
    const std::string verb = TakeWord(rest);
    if (verb == "kind") {
      kind = KindNamed(rest, line.place);
    } else if (verb == "loop") {
      // The least is above 0, so a loopSeconds of 0 means that there was no loop line.
      recipe.loopSeconds = TakeNumber(rest, 0.05f, kLongestSeconds, line.place);
    } else if (!verb.empty()) {
      // ParseStep gets the whole line, as it takes the verb itself. An empty line, such as a name
      // with nothing after it, adds no step.
      recipe.steps.push_back(ParseStep(line.text, line.place));
    }
  }
  recipe.kind = kind.value_or(LikelyKind(recipe.steps));
}

}  // namespace

std::vector<Recipe> ReadRecipes(const Path& file, const std::string& pack) {
  std::vector<Recipe> recipes;
  const std::vector<Line> lines = ReadLines(file);
  for (auto line = lines.begin(); line != lines.end();) {
    const auto [name, firstStep] = SplitAssignment(*line);
    // The loop below consumes indented lines, so one can only turn up here at the top of the file.
    if (line->indented || name.starts_with('/') || Contains(name, "..")) {
      throw SourceError(line->place, "expected a sound's name at the start of the line");
    }
    Recipe& recipe = recipes.emplace_back(Recipe{pack, name, line->place});
    std::vector<Line> body = {{line->place, firstStep}};
    while (++line != lines.end() && line->indented) body.push_back(*line);
    ReadBody(body, recipe);
  }
  return recipes;
}

}  // namespace tovin::tool
