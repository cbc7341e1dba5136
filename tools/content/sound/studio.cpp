#include "content/sound/studio.h"

#include <fmt/core.h>

#include "content/core/jobs.h"
#include "content/sound/codec.h"
#include "content/sound/speaker.h"

namespace tovin::tool {
namespace {

// Part of every cached clip's description. Raise it when a change to the tool changes how a recipe sounds.
constexpr int kEdition = 10;
// And of every cached loop's besides, so that a change to how loops join remakes only them.
constexpr int kLoopEdition = 1;
// Every layer is brought to this before its own gain, so that gains mean the same whatever the source.
constexpr float kLayerLoudness = -24;
constexpr float kSilentPeak = 1e-4f;

void RequireSound(const Audio& audio, const Place& place) {
  if (Peak(audio) < kSilentPeak) throw SourceError(place, "makes no sound");
}

// Follows the steps of recipes.
struct Mixer {
  const SoundBook& book;
  const Speaker& speaker;
  Scratch& scratch;
  int channels;

  Audio Source(const Recipe& recipe, const Step& step) const {
    if (const auto* speech = std::get_if<Speech>(&step.what)) return speaker.Say(*speech, channels);
    if (const auto* score = std::get_if<Score>(&step.what)) return Perform(*score, channels, scratch);
    if (const auto* recording = std::get_if<Step::Recording>(&step.what)) {
      return Sox({recording->file}, {}, channels, scratch, step.place);
    }
    if (const auto* synth = std::get_if<Step::Synth>(&step.what)) {
      Arguments effects = synth->arguments;
      effects.insert(effects.begin(), "synth");
      // Some of sox's sweeps sit far off centre, which would use up all the headroom.
      effects.insert(effects.end(), {"gain", "-6", "highpass", "20"});
      return Sox({"-r", std::to_string(kSampleRate), "-n"}, effects, channels, scratch, step.place);
    }
    return Mix(book.Used(recipe, step));
  }

  Audio Layer(const Recipe& recipe, const Step& step) const {
    Audio layer = Source(recipe, step);
    // A loop's length counts from its first sample, and a score may begin with a rest.
    const bool keepsTime = recipe.loopSeconds > 0 || std::holds_alternative<Score>(step.what);
    RequireSound(layer, step.place);
    TrimSilence(layer, keepsTime);
    ApplyEffects(layer, step.effects, scratch, step.place);
    RequireSound(layer, step.place);
    if (!step.effects.empty()) TrimSilence(layer, true);
    Amplify(layer, kLayerLoudness + step.gain - Loudness(layer));
    return layer;
  }

  Audio Mix(const Recipe& recipe) const {
    Audio mix{channels};
    float next = 0;
    for (const Step& step : recipe.steps) {
      if (const auto* pause = std::get_if<Step::Pause>(&step.what)) {
        next += pause->seconds;
      } else if (std::holds_alternative<Step::Then>(step.what)) {
        MixIn(mix, {channels}, next);
        ApplyEffects(mix, step.effects, scratch, step.place);
        TrimSilence(mix, true);
        next = mix.Seconds();
      } else {
        const Audio layer = Layer(recipe, step);
        MixIn(mix, layer, step.at.value_or(next));
        next = step.at.value_or(next) + layer.Seconds();
      }
    }
    RequireSound(mix, recipe.place);
    if (recipe.loopSeconds > 0) {
      FoldIntoLoop(mix, recipe.loopSeconds);
    } else {
      TrimSilence(mix);
    }
    return mix;
  }
};

void CollectSpeech(const SoundBook& book, const Recipe& recipe, std::vector<Speech>& speeches) {
  for (const Step& step : recipe.steps) {
    if (const auto* speech = std::get_if<Speech>(&step.what)) speeches.push_back(*speech);
    if (std::holds_alternative<Step::Use>(step.what)) CollectSpeech(book, book.Used(recipe, step), speeches);
  }
}

// The recipes of the clips still wanted, by description: those that sound alike are made once.
using Orders = std::map<std::string, std::vector<const Recipe*>>;

void DeliverCached(Orders& orders, const Cache& cache, Outputs& outputs) {
  std::erase_if(orders, [&](const auto& order) {
    const std::optional<std::string> clip = cache.Find(order.first);
    if (!clip) return false;
    for (const Recipe* recipe : order.second) {
      outputs.Add(recipe->pack, "sounds/" + recipe->name + ".opus", *clip, recipe->place);
    }
    return true;
  });
}

void Record(const Orders& orders, const SoundBook& book, const Cache& cache) {
  std::vector<Speech> speeches;
  for (const auto& [description, recipes] : orders) CollectSpeech(book, *recipes.front(), speeches);
  Scratch takes;
  const Speaker speaker(speeches, takes);
  std::vector<Job> jobs;
  for (const auto& order : orders) {
    jobs.push_back([&] {
      const Recipe& recipe = *order.second.front();
      Scratch scratch;
      Audio audio = Mixer{book, speaker, scratch, recipe.kind.channels}.Mix(recipe);
      Master(audio, recipe.kind.loudness);
      const auto encode = recipe.loopSeconds > 0 ? EncodeOpusLoop : EncodeOpus;
      cache.Store(order.first, encode(audio, recipe.kind.name, scratch, recipe.place));
    });
  }
  RunJobs(jobs);
}

}  // namespace

void MakeSounds(const SoundBook& book, const Cache& cache, Outputs& outputs) {
  Orders orders;
  for (const auto& [key, recipe] : book.All()) {
    const std::string loop = recipe.loopSeconds > 0 ? fmt::format(" loop {}", kLoopEdition) : "";
    orders[fmt::format("sound {}{}\n{}", kEdition, loop, book.Describe(recipe))].push_back(&recipe);
  }
  DeliverCached(orders, cache, outputs);
  if (orders.empty()) return;
  const Cache::Turn turn(cache);
  DeliverCached(orders, cache, outputs);
  Record(orders, book, cache);
  DeliverCached(orders, cache, outputs);
  if (!orders.empty()) throw std::runtime_error("the cache was emptied during the build");
}

}  // namespace tovin::tool
