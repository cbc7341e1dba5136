// The letter picker of coloring, its gallery and the picture popup, played from the home screen.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/curtain.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "engine/input/selection.h"
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "games/coloring/gallery/gallery_folder.h"
#include "games/coloring/screen/letter_coloring_manager.h"
#include "games/coloring/screen/right_color_panel.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kButton = "LetterColoringButton";
constexpr const char* kPicker = "SelectColoringLetter";
constexpr const char* kGallery = "GalleryPopUp";
constexpr const char* kPopup = "GallerySharePopUp";
constexpr const char* kGate = "GrownUPScreen";
constexpr const char* kColoring = "LetterColoring";

class ColoringGallery : public ActionGameTest {
 protected:
  ColoringGallery() { options.returning = true; }

  // As the coloring screen leaves it after Next.
  static std::string SavePicture(const std::string& name, Rgba colour = {90, 160, 240, 255}) {
    const std::string path = JoinPath(gallery_folder::Folder(), name);
    EXPECT_TRUE(WriteFile(
        path, Bitmap(gallery_folder::kPictureWidth, gallery_folder::kPictureHeight, colour).EncodeJpg()));
    return path;
  }
  void OpenPicker(const std::string& language = "EN") { OpenFunMode(kButton, kPicker, language); }
  void OpenGallery(const std::string& language = "EN") {
    OpenPicker(language);
    TapWhenReady("ArtGallery");
    Until(kGallery);
  }
  void OpenPicture(const std::string& cell) {
    Until([&] { return IsTappable("Content/" + cell); });
    TapWhenReady("Content/" + cell);
    Until(kPopup);
  }
  // Shown in the order they lie in the grid.
  Names Cells() {
    Names names;
    for (const Ref<Object>& cell : Get("Content").Children()) {
      if (cell->IsActive()) names.push_back(cell->name);
    }
    return names;
  }
  static Names& Requests() { return Device::Current().outwardRequests; }
  // From the picker: a stroke in the sky with each paint, then Next, until the picture is in the gallery.
  void ColourAndSave(const std::string& letter) {
    OpenPicker();
    TapWhenReady("Content/" + letter);
    Until(kColoring);
    Until([this] { return !Curtain::IsShowing() && InputAllowed() && Panel().CurrentSelectedMode; });
    Wait(0.5f);
    const Rect picture = RectOf(Get(Root().Get<LetterColoringManager>()->CurrentBackground()));
    const std::pair<const char*, const char*> paints[] = {{"CrayonColorMode", "Sky"},
                                                          {"PatternColorMode", "Stars"},
                                                          {"WaterColorMode", "Blue"},
                                                          {"GlitterColorMode", "Aqua"}};
    float across = 0.3f;
    for (const auto& [mode, colour] : paints) {
      TapWhenReady(mode);
      Until([] { return Panel().AllowModeClick && Panel().AllowColorClick; });
      TapWhenReady(std::string(colour) + "/GameObject");  // Its picture, which takes its taps.
      Until([] { return Panel().AllowColorClick; });
      // High in the sky, clear of the letter, the sun and the clouds.
      const Vec2 start{picture.min.x + picture.size.x * across, picture.min.y + picture.size.y * 0.06f};
      DragAlong({start, start + Vec2{40, 0}, start + Vec2{40, 6}, start + Vec2{0, 6}}, 0.4f);
      across += 0.05f;
    }
    TapWhenReady("NextButton");
    Until([] { return gallery_folder::HasPictures(); }, 15);
    UntilHeard("coloring image going to gellery", 15);
  }
  static Object& Root() { return *StackManager::popupStack.back(); }
  static RightColorPanel& Panel() { return *Root().Get<RightColorPanel>(); }
};

TEST_F(ColoringGallery, ItsPackIsFetchedWithItsProgressShownAndThenThePickerOpens) {
  OpenAfterFetchingItsPack(kButton, "ProgressIconLetterColoringMode", kPicker);
  EXPECT_TRUE(Heard("select_letter_EN"));
  EXPECT_FALSE(IsVisible("ArtGallery"));
}

// A letter coloured with every paint is saved, is still in the gallery after a restart, and a grown-up shares
// and prints it through the gate; the popup stays open for the next.
TEST_F(ColoringGallery, AColouredLetterIsFoundAfterARestartAndSharedAndPrintedThroughTheGate) {
  InEveryLanguage([this](const std::string& language) {
    StartIn(*this, language);
    if (!LanguageTraits::HasLetterColoring()) {
      TapWhenReady("FunModesButton");
      Until("FunModesScreen");
      EXPECT_FALSE(IsVisible(kButton)) << "coloring is offered in English-like languages only";
      return;
    }
    // Each language colours into an empty gallery and shares into an empty folder.
    RemovePath(gallery_folder::Folder());
    RemovePath(PicturesPath());
    ColourAndSave("A");
    const Names saved = gallery_folder::Pictures();
    ASSERT_EQ(saved.size(), 1u);
    Stop();

    StartIn(*this, language);
    OpenGallery(language);
    OpenPicture(gallery_folder::CellName(saved.front()));
    Until([this] { return static_cast<bool>(Get("RawTexture").Get<Image>()->sprite); });
    Requests().clear();

    TapWhenReady("Share");
    Until(kGate);
    AnswerGate();
    Until(kPopup);
    EXPECT_EQ(Requests(), Names{"xdg-open " + PicturesPath("Tovin's Letters 1.jpg")});
    EXPECT_EQ(ReadFile(PicturesPath("Tovin's Letters 1.jpg")), ReadFile(saved.front()));

    Wait(1);
    TapWhenReady("Print");
    Until(kGate);
    AnswerGate();
    Until(kPopup);
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests().back(),
              "lp -t Tovin's Letters LetterColoring -o landscape -o fit-to-page " + saved.front());
  });
}

TEST_F(ColoringGallery, PicturesComeNewestFirstFourToARowAndWhatDoesNotDecodeIsLeftOut) {
  options.beforeStart = [] {
    for (int number = 1; number <= 6; ++number) SavePicture(std::to_string(number) + ".jpg");
    WriteFile(JoinPath(gallery_folder::Folder(), "7.jpg"), "half a picture");
    SavePicture("8.jpg", {20, 20, 20, 255});
    WriteFile(JoinPath(gallery_folder::Folder(), "9.jpg"), Bitmap(100, 60).EncodeJpg());
    // Nothing that is not a plain file is opened: a FIFO would never give its bytes.
    MakeFolder(JoinPath(gallery_folder::Folder(), "10.jpg"));
    mkfifo(JoinPath(gallery_folder::Folder(), "11.jpg").c_str(), 0600);
    symlink("/dev/zero", JoinPath(gallery_folder::Folder(), "12.jpg").c_str());
  };
  Start();
  OpenGallery();
  Until([this] { return Cells().size() == 7; });
  EXPECT_EQ(Cells(), (Names{"8", "6", "5", "4", "3", "2", "1"}));
  const auto centreOf = [this](const char* cell) { return RectOf(Get(cell)).Centre(); };
  EXPECT_EQ(centreOf("Content/8").y, centreOf("Content/4").y);
  EXPECT_EQ(centreOf("Content/8").x, centreOf("Content/3").x) << "the fifth begins the second row";
  EXPECT_NE(centreOf("Content/8").y, centreOf("Content/3").y);
}

// A gallery just begun shows its pictures larger, above a friend and an empty frame; a fuller one as before.
TEST_F(ColoringGallery, AFewPicturesShowLargeAboveAnInvitation) {
  const struct {
    int pictures;
    bool few;
  } cases[] = {{1, true}, {3, true}, {4, false}};
  const std::pair<int, int> shapes[] = {{1136, 640}, {2340, 1080}};
  for (const auto& [width, height] : shapes) {
    for (const auto& [pictures, few] : cases) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + ", " + std::to_string(pictures));
      options.width = width;
      options.height = height;
      options.beforeStart = [pictures] {
        std::filesystem::remove_all(gallery_folder::Folder());
        for (int number = 1; number <= pictures; ++number) SavePicture(std::to_string(number) + ".jpg");
      };
      Start();
      OpenGallery();
      Until([&] { return std::ssize(Cells()) == pictures; });
      Wait(0.5f);
      EXPECT_EQ(IsVisible("Invitation/Friend"), few);
      EXPECT_EQ(IsVisible("Invitation/Frame"), few);
      const Rect cell = RectOf(Get("Content/1"));
      const Rect paper = RectOf(Get("Scroll View"));
      EXPECT_EQ(cell.size.x > paper.size.x / 4, few) << "larger than a quarter of the row";
      EXPECT_TRUE(paper.Contains(cell.min) && paper.Contains(cell.Max()));
      if (few) {
        EXPECT_LE(cell.Max().y, RectOf(Get("Invitation/Frame")).min.y) << "above the invitation";
      }
      Stop();
    }
  }
}

TEST_F(ColoringGallery, TheGalleryButtonShowsOnlyOnceThereIsAPicture) {
  const auto galleryShown = [this] {
    OpenPicker();
    Wait(0.5f);
    const bool shown = IsVisible("ArtGallery");
    TapWhenReady("Back");
    Until("MainScreen");
    return shown;
  };
  Start();
  EXPECT_FALSE(galleryShown()) << "no folder";
  MakeFolder(gallery_folder::Folder());
  EXPECT_FALSE(galleryShown()) << "an empty folder";
  SavePicture("1.jpg");
  EXPECT_TRUE(galleryShown());
}

// Without a right answer nothing leaves the game, and the popup is as it was.
TEST_F(ColoringGallery, ShareAndPrintDoNothingUntilTheGateIsAnswered) {
  options.beforeStart = [] { SavePicture("1.jpg"); };
  Start();
  OpenGallery();
  OpenPicture("1");
  Requests().clear();
  for (const char* button : {"Share", "Print"}) {
    Wait(1);
    TapWhenReady(button);
    Until(kGate);
    PressKey("Escape");
    Until(kPopup);
  }
  Wait(2);
  EXPECT_EQ(Requests(), Names{});
}

// The back key closes the popup, then the gallery, at any moment, even while the gallery is still filling.
TEST_F(ColoringGallery, BackLeavesThePopupAndThenTheGalleryForTheHomeScreen) {
  options.beforeStart = [] {
    for (int number = 1; number <= 12; ++number) SavePicture(std::to_string(number) + ".jpg");
  };
  Start();
  OpenGallery();
  PressKey("Escape");
  Until("MainScreen");
  OpenGallery();
  OpenPicture("12");
  PressKey("Escape");
  Until(kGallery);
  PressKey("Escape");
  Until("MainScreen");
  EXPECT_EQ(Stack(), Names{"MainScreen"});
}

TEST_F(ColoringGallery, RepeatedTapsOpenOneGalleryAndOnePicture) {
  options.beforeStart = [] { SavePicture("1.jpg"); };
  Start();
  OpenPicker();
  TapWhenReady("ArtGallery");
  Tap("ArtGallery");
  Until(kGallery);
  Until([this] { return IsTappable("Content/1"); });
  Tap("Content/1");
  Tap("Content/1");
  Until(kPopup);
  Wait(2);
  EXPECT_EQ(Stack(), (Names{"MainScreen", kGallery, kPopup}));
}

// A finger still on the grid as the gallery closes, a new window size and a pause leave nothing stuck.
TEST_F(ColoringGallery, AHeldFingerAResizeAndAPauseLeaveItWorking) {
  options.beforeStart = [] {
    for (int number = 1; number <= 10; ++number) SavePicture(std::to_string(number) + ".jpg");
  };
  Start();
  OpenGallery();
  Until([this] { return IsTappable("Content/10"); });
  Down(CentreOf("Content/10"));
  Move(CentreOf("Content/10") + Vec2{0, -60});
  PressKey("Escape");
  Until("MainScreen");
  Up();
  OpenGallery();
  Resize(2340, 1080);
  Pause();
  Wait(1);
  Resume();
  OpenPicture("7");
  Resize(1024, 768);
  EXPECT_TRUE(IsTappable("Share"));
  PressKey("Escape");
  Until(kGallery);
  PressKey("Escape");
  Until("MainScreen");
}

// Nine pictures in rows of 4, 4 and 1: down from the second of the second row has no cell to go to.
TEST_F(ColoringGallery, TheArrowKeysCrossTheGridAndLeaveItForTheBackButton) {
  options.keyboard = true;
  options.beforeStart = [] {
    KeyboardMode::isKeyBoardHelpShowingOnLaunch = false;
    for (int number = 1; number <= 9; ++number) SavePicture(std::to_string(number) + ".jpg");
  };
  Start();
  OpenGallery();
  Until([this] { return Cells().size() == 9; });
  Wait(1);
  ASSERT_TRUE(Selection::Current());
  EXPECT_EQ(Selection::Current()->name, "9");
  const std::pair<const char*, const char*> steps[] = {{"Right", "8"}, {"Down", "4"},    {"Down", "Back"},
                                                       {"Down", "9"},  {"Left", "Back"}, {"Up", "1"}};
  for (const auto& [key, selected] : steps) {
    PressKey(key);
    Step();
    ASSERT_TRUE(Selection::Current());
    EXPECT_EQ(Selection::Current()->name, selected) << key;
  }
}

}  // namespace
}  // namespace tovin
