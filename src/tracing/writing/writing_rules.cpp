/*
 * Decides which alphabet is written and where each letter's model comes from. In the languages
 * listed here every letter is a picture; elsewhere an accented letter borrows the drawing of its
 * plain one, and the node list picks out its own marks. Letters with no drawing fall back to a
 * picture under their own name. ModelPictureSize then fits a picture into the room there is.
 */
#include "tracing/writing/writing_rules.h"

#include <algorithm>

#include "app/common/letter_case.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/ui_language.h"
#include "tracing/chooser/letter_select.h"
#include "tracing/common/traced_letters.h"

namespace tovin {
namespace {

constexpr std::string_view kPictureLanguages[] = {"BN", "HI", "KN", "ML", "MR", "NE", "PA", "TE",
                                                  "GU", "RU", "UK", "PL", "RO", "VI", "ES", "HU"};
constexpr std::string_view kSharpS = "B1";
constexpr std::pair<std::string_view, std::string_view> kDrawingOf[] = {
    {"Ä", "A"}, {"Å", "A"}, {"Ă", "A"}, {"ß", kSharpS}, {"Ç", "C"}, {"Ğ", "G"},
    {"İ", "I"}, {"Ö", "O"}, {"Ñ", "N"}, {"Ş", "S"},     {"Ü", "U"}};
constexpr std::pair<std::string_view, float> kHeightOf[] = {{"Y", -30}, {"Q", -30}, {"P", -30},
                                                            {"J", -30}, {"G", -30}, {"Ç", -30},
                                                            {"Ş", -30}, {"Ğ", -15}, {"Å", 15}};
constexpr Vec2 kLargestPicture{330, 400};

bool IsPlainLetter(std::string_view name) {
  return name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// A plain letter's drawing also holds the marks of all its accented forms.
std::vector<std::string> NodesOf(const std::string& letter, std::string_view drawing) {
  // No nodes means the whole drawing.
  if (drawing == kSharpS) return {};
  // For example, Ö loads the drawing O and asks for Letter, Letter1, Ö and ö. Names that the
  // drawing lacks are passed over by the loader.
  if (!IsPlainLetter(letter)) return {"Letter", "Letter1", letter, CaseConversion::CustomLower(letter)};
  // O must leave out the marks of Ö, so it names the base nodes. B is nobody's base and is shown
  // whole.
  if (std::ranges::any_of(kDrawingOf, [&](const auto& row) { return row.second == letter; }))
    return {"Letter", "Letter1"};
  return {};
}

}  // namespace

const std::vector<Letter>& WrittenAlphabet() {
  if (LetterSelect::NonSVGLatinLanguage()) return TracedAlphabet();
  return CharactersManager::Letters(LetterCase::Capital, uiLanguage);
}

bool WritesFromPictures(std::string_view language) {
  return std::ranges::count(kPictureLanguages, language) > 0;
}

ModelSource ModelSource::Of(const std::string& letter, std::string_view language) {
  ModelSource source;
  source.loadName = letter;
  if (WritesFromPictures(language)) return source;
  // A letter that is not in the table keeps its own name.
  for (const auto& [accented, drawing] : kDrawingOf) {
    if (accented == letter) source.loadName = drawing;
  }
  source.isDrawing = IsPlainLetter(source.loadName) || source.loadName == kSharpS || source.loadName == "b1";
  if (!source.isDrawing) return source;

  source.nodes = NodesOf(letter, source.loadName);
  for (const auto& [name, y] : kHeightOf) {
    if (name == letter) source.y = y;
  }
  // Ç is moved and centred on its ink; Y is moved but keeps its page, being plain; Ä is not moved
  // and keeps its page too.
  source.centredOnInk = source.y != 0 && !IsPlainLetter(letter);
  return source;
}

// Shrinks to fit and never enlarges: 660 by 400 has room for 0.5 and 1, so the width decides and
// gives 330 by 200, while 300 by 200 stays as it is.
Vec2 ModelPictureSize(Vec2 pixels) {
  const Vec2 room = kLargestPicture / pixels;
  if (room.x >= 1 && room.y >= 1) return pixels;
  // Multiplying first keeps the limiting side exact.
  const Vec2 size =
      room.x < room.y ? pixels * kLargestPicture.x / pixels.x : pixels * kLargestPicture.y / pixels.y;
  return {std::floor(size.x), std::floor(size.y)};
}

}  // namespace tovin
