/*
 * Checks that a toy's chained animations are found for both garden rigs, each under that rig's own
 * prefix. Check writes the rigs' files, runs CheckToyAnimations on kBench and turns a SourceError
 * into its message, so an empty answer means a pass.
 */
#include "content/steps/toy_animations.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "platform/folders.h"

namespace tovin::tool {
namespace {

// Written in the lion's form; for the rabbit the same step is looked up with Px_ in place of Tv_.
constexpr ChainLink kChain[] = {{"Toy_Garden/Tv_Seat_Idle", "Toy_Garden/Tv_Seat_Sleep"}};
constexpr std::string_view kPlays[] = {"Idle"};
constexpr ToyRoutine kBench[] = {{"Bench", kChain, kPlays}};

class ToyAnimations : public testing::Test {
 protected:
  // Fails with the tool's message, or answers "".
  std::string Check(const std::string& lion, const std::string& rabbit, bool gardenShips = true) const {
    WriteFile(folder_ / "characters/rigs/friend/common.anim", "animation Idle = idle\n");
    WriteFile(folder_ / "garden/rigs/tovin/toys.anim", lion);
    WriteFile(folder_ / "garden/rigs/pella/toys.anim", rabbit);
    if (gardenShips) WriteFile(folder_ / "garden/packs/zorurirovaz/templates/Screen-5.xml", "<object/>");
    try {
      CheckToyAnimations(FindAssets(folder_), kBench);
    } catch (const SourceError& error) {
      return error.what();
    }
    return "";
  }

  const TemporaryFolder temporary_;
  const Path folder_ = Path(temporary_.Path()) / "assets";
};

// Both ways to give an animation must count: on one line with "=", even with a remark behind it,
// and as a heading over indented lines.
constexpr std::string_view kLion =
    "animation Toy_Garden/Tv_Seat_Idle = sit   # rests\n"
    "animation Toy_Garden/Tv_Seat_Sleep\n"
    "  length 2\n";

TEST_F(ToyAnimations, PassWhenBothRigsHaveEveryStepInTheirOwnForm) {
  EXPECT_EQ(Check(std::string(kLion),
                  "animation Toy_Garden/Px_Seat_Idle = sit\nanimation Toy_Garden/Px_Seat_Sleep = sit\n"),
            "");
}

TEST_F(ToyAnimations, NameTheToyTheRigAndTheMissingAnimation) {
  const std::string error = Check(std::string(kLion), "animation Toy_Garden/Px_Seat_Idle = sit\n");
  EXPECT_TRUE(Contains(error, "Bench")) << error;
  EXPECT_TRUE(Contains(error, "\"Toy_Garden/Px_Seat_Sleep\"")) << error;
  EXPECT_TRUE(Contains(error, "pella")) << error;
  // The lion's own name does not stand in for the rabbit's, nor an indented or commented line for a heading.
  EXPECT_NE(Check(std::string(kLion), std::string(kLion)), "");
  // The rabbit is complete here, so the failure comes from the lion, whose Sleep stands only on an
  // indented line and behind a "#".
  EXPECT_NE(
      Check("animation Toy_Garden/Tv_Seat_Idle = sit\n  animation Toy_Garden/Tv_Seat_Sleep\n# animation "
            "Toy_Garden/Tv_Seat_Sleep\n",
            "animation Toy_Garden/Px_Seat_Idle = sit\nanimation Toy_Garden/Px_Seat_Sleep = sit\n"),
      "");
}

// Both rig files are empty, so only the absence of the screen template lets this pass.
TEST_F(ToyAnimations, AskNothingOfAProjectWithoutTheGarden) { EXPECT_EQ(Check("", "", false), ""); }

}  // namespace
}  // namespace tovin::tool
