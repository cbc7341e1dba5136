/*
 * Reads the assets, languages and emoji, checks them, and turns them into files gathered in one
 * Outputs. Reading and the first checks run in order on the calling thread; the remaining work
 * becomes jobs that share the cache and the outputs. One last check needs the finished results.
 * Outputs::Write comes at the very end, so an exception from an earlier step skips it.
 */
#include "content/build_content.h"

#include <fmt/core.h>

#include <set>

#include "content/core/jobs.h"
#include "content/languages/alphabet.h"
#include "content/languages/language_clips.h"
#include "content/languages/language_data.h"
#include "content/languages/word_pictures.h"
#include "content/letters/letter_files.h"
#include "content/letters/stroke_file.h"
#include "content/sound/studio.h"
#include "content/steps/assets.h"
#include "content/steps/emoji.h"
#include "content/steps/series.h"
#include "content/steps/toy_animations.h"
#include "content/steps/worksheets.h"
#include "garden/toys/toy_routines.h"

namespace tovin::tool {
namespace {

SoundBook ReadSounds(const std::vector<Asset>& assets, const std::vector<Language>& languages,
                     const Cache& cache) {
  SoundBook book;
  // Recordings wait here until every recipe has been added, so the book is filled in the same
  // sequence whatever the order of the assets.
  std::vector<Asset> recordings;
  for (const Asset& asset : assets) {
    // Scores pass without an error but add nothing to the book.
    if (asset.kind != "sounds" || asset.path.extension() == ".abc") continue;
    if (IsRecording(asset.file)) {
      recordings.push_back(asset);
    } else if (asset.path.extension() == ".txt") {
      for (Recipe& recipe : ReadRecipes(asset.file, asset.pack)) book.Add(std::move(recipe));
    } else {
      throw SourceError({asset.file},
                        "is neither recipes (.txt), a score (.abc) nor a recording (.wav, .flac, .ogg)");
    }
  }
  // replace_extension changes the asset in this list, which is why the loop takes it by plain
  // reference: `bell.wav` is added as `bell`, while asset.file still names the real file.
  for (Asset& asset : recordings) book.AddRecording(asset.pack, asset.path.replace_extension(), asset.file);
  for (const Language& language : languages) AddLanguageClips(language, book, cache);
  return book;
}

// Every letter that a child may be asked to trace is written by English's strokes or the language's own.
void CheckEveryLetterHasStrokes(const Language& language, const Path& languagesFolder) {
  if (language.alphabet.borrowed) return;
  // Pairs of list and letter, such as {"capital", "A"}. A letter described in both folders counts
  // once.
  std::set<std::pair<std::string, std::string>> written;
  for (const Path& folder : {languagesFolder / "en", language.folder}) {
    for (const Letter& letter : ReadLetters(folder)) written.emplace(letter.list, letter.name);
  }
  for (const ListedLetter& listed : ListLetters(language.alphabet)) {
    // These words must equal the list names that ReadLetters returns, since the lookup below is
    // exact.
    const char* list = listed.isCapital ? "capital" : "small";
    if (!written.contains({list, listed.form})) {
      // The error points at the letter's place in the alphabet. A missing capital Ñ is reported
      // with the advice to describe it as `capital Ñ`.
      throw SourceError(listed.letter.place,
                        fmt::format("{} has no strokes: describe it as `{} {}` in the language's strokes.txt",
                                    listed.form, list, listed.form));
    }
  }
}

}  // namespace

void BuildContent(const Folders& folders) {
  const Path languagesFolder = folders.assets / "languages";
  const std::vector<Asset> assets = FindAssets(folders.assets);
  const std::vector<Language> languages = ReadLanguages(languagesFolder);
  // A mistake found here stops the build at once and is reported alone; those found inside jobs
  // are collected and reported together.
  for (const Language& language : languages) CheckEveryLetterHasStrokes(language, languagesFolder);
  CheckToyAnimations(assets, routines::AllToyRoutines());
  const FileSet emoji = ReadEmoji(folders.iconSet);
  const Cache cache(folders.cache);
  Outputs outputs;
  const SheetSources sheetSources{languagesFolder, assets, emoji, cache};
  // Added before any job starts, so if a job makes the same name, the error is raised against that
  // job's source.
  for (const auto& [name, svg] : emoji)
    outputs.Add(kBuiltIn, "art/emoji/" + name + ".svg", svg, {folders.iconSet});

  std::vector<Job> jobs = {
      [&] { MakeSounds(ReadSounds(assets, languages, cache), cache, outputs); },
      [&] { AddLanguageData(languages, languagesFolder, outputs); },
      [&] { AddWritingDrawings(languagesFolder, outputs); },
  };
  // The jobs capture by reference. `language` refers to an element of `languages`, not to a copy
  // in the loop, so the vector must stay unchanged until RunJobs returns.
  for (const Language& language : languages) {
    jobs.push_back([&] { AddLetterFiles(language.folder, language.Pack(), cache, outputs); });
    jobs.push_back([&] { AddWordPictures(language, emoji, cache, outputs); });
  }
  for (const Asset& asset : assets) {
    if (asset.path.extension() == ".series") {
      jobs.push_back([&] { AddSeries(asset.file, emoji, outputs); });
    } else if (asset.path.extension() == ".sheets") {
      // Sounds are left to the first job, and moulds get no job here.
      jobs.push_back([&] { AddWorksheets(asset, sheetSources, outputs); });
    } else if (asset.kind != "sounds" && asset.path.extension() != ".mould") {
      jobs.push_back([&] { CopyAsset(asset, outputs); });
    }
  }
  RunJobs(jobs);
  // This must follow RunJobs, which returns only when all its threads have ended, because
  // Outputs::Find takes no lock.
  for (const Language& language : languages) CheckLettersSoundApart(language, outputs);
  outputs.Write(folders.build);
}

}  // namespace tovin::tool
