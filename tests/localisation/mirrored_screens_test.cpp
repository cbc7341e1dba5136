#include "app/navigation/stack_manager.h"
#include "engine/input/selection.h"
#include "support/language_test.h"

namespace tovin {
namespace {

class MirroredScreens : public GameTest {
 protected:
  void StartInArabic() {
    options.keyboard = true;
    StartIn(*this, "AR");
    Wait(5);
    if (Top() != "MainScreen") StackManager::close();  // The keys' own help.
    Until("MainScreen");
  }

  // Whether the object is drawn the way round it was made.
  bool ReadsForwards(std::string_view name) const { return Get(name).WorldScale().x > 0; }
  std::string Selected() const { return Selection::Current() ? Selection::Current()->name : ""; }
};

TEST_F(MirroredScreens, InArabicTheExtraGamesLineUpFromTheRightAndStayReadable) {
  StartInArabic();
  TapWhenReady("Box9");
  Until("FunModesScreen");
  Wait(1);
  const char* const row[] = {"LetterWritingButton", "UppercaseLowercaseAndObjectsButton", "BingoButton"};
  for (int i = 0; i < std::ssize(row); ++i) {
    SCOPED_TRACE(row[i]);
    EXPECT_TRUE(ReadsForwards(row[i]));
    if (i > 0) {
      EXPECT_LT(CentreOf(row[i]).x, CentreOf(row[i - 1]).x);
    }
  }
  ASSERT_EQ(Selected(), row[0]);
  PressKey("Left");
  EXPECT_EQ(Selected(), row[1]) << "the arrow moves to the neighbour that is seen on that side";
  TapWhenReady(row[2]);
  Until("BingoMode");
}

TEST_F(MirroredScreens, InArabicTheAlbumsTabsBeginOnTheRight) {
  StartInArabic();
  TapWhenReady("btnSticker");
  Until("StickerShowcase");
  Wait(1);
  EXPECT_GT(CentreOf("Btn-Toy").x, CentreOf("Btn-Sticker").x);
  EXPECT_GT(CentreOf("Btn-Stamp").x, CentreOf("Btn-Certificate").x);
  EXPECT_TRUE(ReadsForwards("Btn-Sticker/Icon"));
  TapWhenReady("Btn-Stamp");
  Wait(1.5f);
  EXPECT_TRUE(IsVisible("Leaf/Stamp"));
  EXPECT_FALSE(IsVisible("Leaf/Toy"));
}

}  // namespace
}  // namespace tovin
