/*
 * Makes the tracing files of each letter, one job to a letter, and the drawings of the writing
 * screen, and adds them to their packs. For each letter the layout is worked out first, since it
 * is both an output and part of the key under which the mask and outline are cached.
 */
#include "content/letters/letter_files.h"

#include <algorithm>

#include "content/core/jobs.h"
#include "content/letters/svg_strokes.h"
#include "content/letters/tracing_files.h"
#include "content/letters/writing_drawings.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

const std::string kWritingPack = "mode_letterwriting";
// Raise this when masks or outlines are drawn differently.
const std::string kDrawingVersion = "1";

void AddLetter(const Letter& letter, const std::string& pack, const Cache& cache, Outputs& outputs) {
  const FramedLetter framed = Frame(letter);
  const std::string layout = LayoutJson(framed);
  // Version, layout and strokes together form the key, so a change in any of them draws afresh.
  // The ending goes in front to keep the mask and the outline apart.
  const std::string shape = kDrawingVersion + layout + SvgStrokes(framed.letter, framed.letter.strokes);
  const auto addPicture = [&](const std::string& ending, std::string (*draw)(const FramedLetter&)) {
    std::optional<std::string> png = cache.Find(ending + shape);
    if (!png) cache.Store(ending + shape, png.emplace(draw(framed)));
    outputs.Add(pack, letter.list + "/" + letter.name + ending, std::move(*png), letter.place);
  };
  addPicture(".bytes", MaskPng);
  addPicture("-Border.bytes", OutlinePng);
  // Only a name made wholly of ASCII letters is lowered for the layout file: "A" gives
  // "a_layout.json", while "É" keeps its form. The pictures above keep the name as written.
  const bool ascii = std::ranges::all_of(letter.name, [](unsigned char byte) { return std::isalpha(byte); });
  const std::string fileId = ascii ? ToLower(letter.name) : letter.name;
  outputs.Add(pack, letter.list + "/" + fileId + "_layout.json", layout, letter.place);
}

}  // namespace

void AddLetterFiles(const Path& languageFolder, const std::string& pack, const Cache& cache,
                    Outputs& outputs) {
  std::vector<Job> jobs;
  for (const Letter& letter : ReadLetters(languageFolder)) {
    // The letter is copied because the list that holds it is gone when the loop ends, before the
    // jobs run. The rest is held by reference and shared by the jobs.
    jobs.push_back([&, letter] { AddLetter(letter, pack, cache, outputs); });
  }
  RunJobs(jobs);
}

void AddWritingDrawings(const Path& languagesFolder, Outputs& outputs) {
  for (const auto& [name, svg] : WritingDrawings(ReadAllLetters(languagesFolder))) {
    outputs.Add(kWritingPack, "art/" + name, svg, {languagesFolder});
  }
}

}  // namespace tovin::tool
