/*
 * Checks the rules behind the coloring screen on plain lists and numbers, with no window opened
 * and no pack loaded. Letters are first filtered to those with a drawing, and places are then
 * counted within that filtered list. Backgrounds and paint tiles are picked out of a pack's list
 * of paths in the same way, by folder and file name.
 */
#include "games/coloring/screen/coloring_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace tovin::coloring {
namespace {

TEST(ColoringRules, OnlyLettersWithADrawingAreShownAndAnUnknownOneStartsAtTheFirst) {
  const std::set<std::string> drawn = {"A", "B", "D"};
  const auto hasDrawing = [&](const std::string& letter) { return drawn.contains(letter); };
  const std::vector<std::string> letters = LettersWithDrawings({"A", "Ä", "B", "C", "D"}, hasDrawing);
  EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "D"}));
  // The place is a zero-based index into the filtered list: D is 2 here, though it was at 4 in the
  // alphabet passed in.
  EXPECT_EQ(LetterPlace(letters, "D"), 2);
  EXPECT_EQ(LetterPlace(letters, "Ä"), 0);
  // An empty list also gives 0, so the place alone does not prove that there is a letter to read.
  EXPECT_EQ(LetterPlace({}, "A"), 0);
  EXPECT_TRUE(LettersWithDrawings({"Ж"}, hasDrawing).empty());
}

TEST(ColoringRules, AfterTheLastLetterComesTheFirst) {
  EXPECT_EQ(NextLetterPlace(24, 26), 25);
  EXPECT_EQ(NextLetterPlace(25, 26), 0);
  EXPECT_EQ(NextLetterPlace(0, 1), 0);
  // A count of 0 has to give 0, a case that a bare remainder by the count could not take.
  EXPECT_EQ(NextLetterPlace(3, 0), 0);
}

TEST(ColoringRules, LetterKStandsOnBackgroundKModTheCountInThePacksOrder) {
  // Only the three art/bg pictures count. The template shares the name BG 01 but lies in another
  // folder.
  const std::vector<std::string> pack = {"art/bg/BG 01.svg",
                                         "art/letters/A.svg",
                                         "art/bg/BG 02.svg",
                                         "art/crayoncolormode/Red-pet.svg",
                                         "templates/pictures/BG 01.xml",
                                         "art/bg/BG 03.svg"};
  const std::vector<std::string> backgrounds = BackgroundPaths(pack);
  ASSERT_EQ(backgrounds.size(), 3u);
  EXPECT_EQ(PictureName(backgrounds[1]), "BG 02");
  // For letter 25 and three backgrounds, 25 % 3 = 1.
  for (const auto& [letter, background] : {std::pair{0, 0}, {2, 2}, {3, 0}, {25, 1}})
    EXPECT_EQ(BackgroundPlace(letter, 3), background) << letter;
  // No backgrounds gives no value, which differs from place 0, the first background.
  EXPECT_FALSE(BackgroundPlace(4, 0));
}

TEST(ColoringRules, ATileIsTheFirstOfItsNameInAFolderThatHoldsThePaintsName) {
  const std::vector<std::string> pack = {"art/coloring/crayon_red.svg", "art/crayoncolormode/red-pet.svg",
                                         "art/glittercolormode/red-pet.svg",
                                         "art/patterncolormode/dots-1.svg"};
  // Two folders hold red-pet.svg, so the paint's name decides between them, and letter case is
  // ignored in both folder and file name.
  EXPECT_EQ(TilePath(pack, "Red-pet", "GlitterColorMode"), "art/glittercolormode/red-pet.svg");
  EXPECT_EQ(TilePath(pack, "Red-pet", "CrayonColorMode"), "art/crayoncolormode/red-pet.svg");
  EXPECT_EQ(TilePath(pack, "Dots-1", "PatternColorMode"), "art/patterncolormode/dots-1.svg");
  EXPECT_FALSE(TilePath(pack, "Dots-pet", "PatternColorMode"));
  // The whole name has to match: Red is only the beginning of red-pet.
  EXPECT_FALSE(TilePath(pack, "Red", "CrayonColorMode"));
}

}  // namespace
}  // namespace tovin::coloring
