// Chooses among the installed fonts. It reads fontconfig's cached list and opens a file only on first use.
#include <fontconfig/fontconfig.h>
#include <unicode/uscript.h>

#include <map>
#include <memory>
#include <tuple>

#include "engine/text/typeface.h"

namespace tovin {
namespace {

// One face of a family. `characters` belongs to fontconfig's own list and is not freed here.
// `typeface` stays null until Choose first picks the face.
struct InstalledFont {
  std::string family;
  std::string file;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  FcCharSet* characters = nullptr;
  std::unique_ptr<Typeface> typeface;
};

// The first value of a property, or an empty string where the pattern has none.
std::string Property(FcPattern* pattern, const char* name) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern, name, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
}

// No font set gives an empty list. A numeric property that a pattern lacks keeps the default from
// InstalledFont, so a font that states no weight counts as regular.
std::vector<InstalledFont> ListFonts() {
  std::vector<InstalledFont> fonts;
  const FcFontSet* set = FcConfigGetFonts(nullptr, FcSetSystem);
  for (int i = 0; set && i < set->nfont; ++i) {
    FcPattern* pattern = set->fonts[i];
    InstalledFont font{Property(pattern, FC_FAMILY), Property(pattern, FC_FILE)};
    FcBool outlines = FcFalse;
    FcPatternGetBool(pattern, FC_OUTLINE, 0, &outlines);
    FcPatternGetInteger(pattern, FC_INDEX, 0, &font.index);
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &font.weight);
    FcPatternGetInteger(pattern, FC_SLANT, 0, &font.slant);
    FcPatternGetCharSet(pattern, FC_CHARSET, 0, &font.characters);
    // Bitmap fonts are left out, and so are fonts without a character set, which Choose needs for
    // its coverage test.
    if (outlines && font.characters) fonts.push_back(std::move(font));
  }
  return fonts;
}

// Listed once, on the first call, so a font installed while the program runs is not seen.
std::vector<InstalledFont>& InstalledFonts() {
  static std::vector<InstalledFont> fonts = ListFonts();
  return fonts;
}

// The family made for the character's script. Andika's few Greek letters, say, are only for phonetics.
std::string HomeFamily(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  // `status` is not looked at, since a failed lookup gives the invalid code, which goes to Andika.
  // Digits and most punctuation are common to many scripts and go there too.
  switch (const UScriptCode script = uscript_getScript(character, &status)) {
    case USCRIPT_INVALID_CODE:
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED:
    case USCRIPT_LATIN:
    case USCRIPT_CYRILLIC: return "Andika";
    case USCRIPT_GREEK: return "Noto Sans";
    case USCRIPT_THAI: return "Noto Serif Thai";  // It has the loops that children learn.
    default: return std::string("Noto Sans ") + uscript_getName(script);
  }
}

// The order of preference, 0 being best. Where the wanted font has no name, the home family leads.
int FamilyRank(const std::string& family, const Font& wanted, const std::string& home) {
  if (family == wanted.Name()) return 0;
  if (family == home) return 1;
  return family.starts_with("Noto Sans") ? 2 : family.starts_with("Noto") ? 3 : 4;
}

const Typeface* Choose(char32_t character, const Font& wanted, bool bold, bool italic) {
  const std::string home = HomeFamily(character);
  // Lower is better. The plainest family name and then the file settle ties, whatever the list's order.
  const auto cost = [&](const InstalledFont& font) {
    // Tuples compare from the left, so family outweighs weight, and weight outweighs slant: a
    // regular face of the wanted family beats a bold one of another. Where bold (200) is asked
    // for, a semibold face (180) is 20 off and a regular one (80) is 120 off.
    return std::tuple(FamilyRank(font.family, wanted, home),
                      std::abs(font.weight - (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR)),
                      (font.slant != FC_SLANT_ROMAN) != italic, font.family.size(),
                      std::string_view(font.file));
  };
  InstalledFont* best = nullptr;
  for (InstalledFont& font : InstalledFonts()) {
    // Coverage comes before cost, so a wanted font that lacks the character is passed over for
    // this character alone.
    if (FcCharSetHasChar(font.characters, character) && (!best || cost(font) < cost(*best))) best = &font;
  }
  if (!best) return nullptr;
  // Later picks of this face get the same Typeface, and GlyphAtlas relies on that, as its keys
  // hold the pointer.
  if (!best->typeface) best->typeface = std::make_unique<Typeface>(best->file, best->index);
  return best->typeface.get();
}

}  // namespace

const Typeface* Typeface::For(char32_t character, const Font& font, bool bold, bool italic) {
  static std::map<std::tuple<char32_t, bool, bool, std::string>, const Typeface*> chosen;
  // try_emplace puts in a null first, and a null from Choose stays there, so a character that no
  // font has is not searched for again. The language is not in the key because Choose does not
  // look at it.
  const auto [entry, isNew] = chosen.try_emplace({character, bold, italic, font.Name()});
  if (isNew) entry->second = Choose(character, font, bold, italic);
  return entry->second;
}

bool Font::IsInstalled() const {
  for (const InstalledFont& font : InstalledFonts()) {
    if (font.family == family_) return true;
  }
  return false;
}

}  // namespace tovin
