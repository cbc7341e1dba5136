/*
 * Turns the SVG of each alphabet word into a square PNG in the language's pack. FindSvg fetches
 * the drawing from the emoji set or from a file, its text becomes part of the cache key, and the
 * PNG is drawn only when the cache has none for that key.
 */
#include "content/languages/word_pictures.h"

#include <fmt/core.h>

#include "content/core/pictures.h"
#include "content/core/xml_check.h"
#include "content/steps/emoji.h"

namespace tovin::tool {
namespace {

constexpr int kPictureSize = 256;

// A path directly under "emoji" is looked up in the set by file name and never on disk. A miss of
// either kind reaches the throw at the end, which points to the word's place.
std::string FindSvg(const PictureWord& word, const FileSet& emoji) {
  if (word.picture.parent_path() == "emoji") {
    if (const auto found = emoji.find(word.picture.filename()); found != emoji.end()) return found->second;
  } else if (is_regular_file(word.picture)) {
    std::string svg = ReadFile(word.picture);
    CheckXml(svg, word.picture);
    return svg;
  }
  throw SourceError(word.place, word.picture.parent_path() == "emoji"
                                    ? NoSuchPicture(word.picture.native(), emoji)
                                    : fmt::format("there is no picture '{}'", word.picture.native()));
}

}  // namespace

void AddWordPictures(const Language& language, const FileSet& emoji, const Cache& cache, Outputs& outputs) {
  if (language.alphabet.borrowed) return;
  for (const AlphabetLetter& letter : language.alphabet.letters) {
    for (const PictureWord& word : letter.words) {
      const std::string svg = FindSvg(word, emoji);
      // The key holds the size and the whole SVG, so a change to either draws the picture again.
      const std::string description = fmt::format("picture {}\n{}", kPictureSize, svg);
      std::optional<std::string> png = cache.Find(description);
      if (!png) cache.Store(description, png.emplace(SvgToPng(svg, kPictureSize, kPictureSize, word.place)));
      outputs.Add(language.Pack(), "images/" + word.id + ".bytes", std::move(*png), word.place);
    }
  }
}

}  // namespace tovin::tool
