// The letter picker of coloring, from the home screen.
#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/curtain.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/assets/library.h"
#include "engine/core/strings.h"
#include "engine/input/selection.h"
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "games/coloring/gallery/gallery_folder.h"
#include "games/coloring/picker/letter_drawings.h"
#include "games/coloring/screen/letter_coloring_manager.h"
#include "localisation/letters/characters_manager.h"
#include "platform/delivery/pack.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/action_game_test.h"

namespace tovin {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kPicker = "SelectColoringLetter";

class ColoringPicker : public ActionGameTest {
 protected:
  ColoringPicker() { options.returning = true; }

  void OpenPicker() {
    OpenFunMode("LetterColoringButton", kPicker);
    Until([this] { return !Cells().empty(); });
  }
  Names Cells() {
    Names names;
    for (const Ref<Object>& cell : Get("Content").Children()) {
      if (cell->IsActive()) names.push_back(cell->name);
    }
    return names;
  }
  // The English letters that the pack has drawings of.
  static Names Drawn() {
    const Pack& pack = *AssetBundleManager::Bundle(AssetBundleManager::LetterColoringModeBundleName);
    Names letters;
    for (const std::string& letter : CharactersManager::char_upper_en) {
      if (letter_drawings::Has(pack, letter)) letters.push_back(letter);
    }
    return letters;
  }
  std::string PictureOn(const std::string& cell, const char* part) {
    return Get("Content/" + cell).FindBelow(part)->Get<Image>()->sprite.Path();
  }
};

// Each letter lies on a card, the cards in turn, the fourth leaning like the first.
TEST_F(ColoringPicker, EachDrawnLetterLiesOnItsCardThreeToARowLeaningInTurn) {
  OpenPicker();
  const Names letters = Drawn();
  ASSERT_FALSE(letters.empty());
  ASSERT_EQ(Cells(), letters);
  const float tilts[] = {4, -4, 7};
  for (size_t i = 0; i < letters.size(); ++i) {
    SCOPED_TRACE(letters[i]);
    EXPECT_EQ(Get("Content/" + letters[i]).rotation, tilts[i % 3]);
    EXPECT_TRUE(PictureOn(letters[i], "Letter").ends_with("thumbnails/" + letters[i]));
    EXPECT_TRUE(Contains(PictureOn(letters[i], "Bg"), "backgrounds/card_"));
  }
  if (letters.size() > 6) {
    EXPECT_EQ(PictureOn(letters[6], "Bg"), PictureOn(letters[0], "Bg")) << "six cards, in turn";
  }
}

// The chosen letter goes to the coloring screen behind the curtain; a second tap in the lock changes nothing.
TEST_F(ColoringPicker, ALetterIsHandedToTheColoringScreenBehindTheCurtainAndOnlyOnce) {
  OpenPicker();
  const Names letters = Cells();
  const std::string chosen = letters[std::min<size_t>(2, letters.size() - 1)];
  Tap("Content/" + chosen);
  Tap("Content/" + letters.front());
  Until([] { return Curtain::IsShowing(); });
  EXPECT_TRUE(Session::currentModeIsLetterColoring);
  EXPECT_EQ(std::ranges::count(Stack(), kPicker), 0);
  Until("LetterColoring");
  EXPECT_EQ(Get("LetterColoring").Get<LetterColoringManager>()->CurrentLetter(), chosen);
  EXPECT_TRUE(Get("LetterColoring").Find("SafeArea/" + chosen));
}

// Left from the first letter goes to the gallery's button when it shows, else to the back button.
TEST_F(ColoringPicker, TheArrowKeysLeaveTheFirstLetterForTheButtonsBeside) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  // "first" and "last" stand for the first and last letters.
  const auto walk = [this](const std::vector<std::pair<const char*, std::string>>& steps) {
    OpenPicker();
    Wait(1);
    const auto named = [this](const std::string& name) {
      return name == "first" ? Cells().front() : name == "last" ? Cells().back() : name;
    };
    ASSERT_TRUE(Selection::Current());
    EXPECT_EQ(Selection::Current()->name, named("first"));
    for (const auto& [key, selected] : steps) {
      PressKey(key);
      Step();
      ASSERT_TRUE(Selection::Current());
      EXPECT_EQ(Selection::Current()->name, named(selected)) << key;
    }
  };
  Start();
  walk({{"Left", "Back"}, {"Right", "first"}, {"Up", "Back"}, {"Up", "last"}});
  Stop();
  options.beforeStart = [] {
    KeyboardMode::isKeyBoardHelpShowingOnLaunch = false;
    WriteFile(JoinPath(gallery_folder::Folder(), "1.jpg"), Bitmap(880, 610).EncodeJpg());
  };
  Start();
  walk({{"Left", "ArtGallery"}, {"Left", "Back"}, {"Right", "ArtGallery"}, {"Right", "first"}});
}

// A finger still on the cards as the picker closes, a new window size and a pause leave nothing stuck.
TEST_F(ColoringPicker, AHeldFingerAResizeAndAPauseLeaveItWorking) {
  OpenPicker();
  const Vec2 card = CentreOf("Content/" + Cells().front());
  Down(card);
  Move(card + Vec2{0, -80});
  PressKey("Escape");
  Until("MainScreen");
  Up();
  OpenPicker();
  Resize(2340, 1080);
  Pause();
  Wait(1);
  Resume();
  Resize(1024, 768);
  TapWhenReady("Content/" + Cells().front());
  Until("LetterColoring");
}

TEST(LetterDrawings, ALetterHasADrawingOnlyWhenThePackHoldsIt) {
  TemporaryFolder folder;
  WriteFile(folder.Path("art/letters/A.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  WriteFile(folder.Path("art/thumbnails/B.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  const FolderLibrary pack(folder.Path());
  EXPECT_TRUE(letter_drawings::Has(pack, "A"));
  EXPECT_FALSE(letter_drawings::Has(pack, "B"));
}

}  // namespace
}  // namespace tovin
