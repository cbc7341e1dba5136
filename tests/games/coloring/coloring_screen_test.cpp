#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/navigation/curtain.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/game_pack_loader.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "games/coloring/gallery/gallery_folder.h"
#include "games/coloring/picture/individual_color_painter.h"
#include "games/coloring/picture/letter_coloring.h"
#include "games/coloring/screen/letter_coloring_audio_manager.h"
#include "games/coloring/screen/letter_coloring_manager.h"
#include "games/coloring/screen/right_color_panel.h"
#include "home/launch/pack_road.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr const char* kScreen = "LetterColoring";
constexpr const char* kPicker = "SelectColoringLetter";
constexpr const char* kPack = "mode_lettercoloring";
constexpr int kTile = 144;
constexpr int kJpgTolerance = 48;
// A stroke point this far inside a part's shape paints it and no other part.
constexpr int kInside = 8;

const Rgba kWhite{255, 255, 255, 255};

class ColoringScreen : public ActionGameTest {
 protected:
  // From the home screen's fun modes, through the picker.
  void OpenFromHome(const std::string& letter, const std::string& language = "EN") {
    OpenFunMode("LetterColoringButton", kPicker, language);
    TapWhenReady(letter);
    UntilColoring();
  }
  // As the picker does, for what no picker offers: the letter, the curtain, and the screen from the pack.
  void OpenAsThePickerDoes(const std::string& letter, const std::string& language = "EN") {
    if (!Running()) StartIn(*this, language);
    Until("MainScreen");
    GamePackLoader::LoadGamePack(AssetBundleManager::LetterColoringModeBundleName);
    Until([] { return AssetBundleManager::Bundle(kPack) != nullptr; });
    StackManager::close();
    Session::isLetterColoringModeLoaded = false;
    Session::currentModeIsLetterColoring = true;
    Curtain::Lower();
    const Ref<Object> screen =
        StackManager::SpawnScreen(PackRoad::Screen(kPack, kScreen), StackManager::staticUICanvas());
    screen->name = kScreen;
    screen->Get<LetterColoringManager>()->BeginOn(letter);
    UntilColoring();
  }
  // Until the curtain has gone and the panel has chosen its first paint.
  void UntilColoring() {
    Until(kScreen);
    Until([this] {
      return !Curtain::IsShowing() && InputAllowed() && Panel().CurrentSelectedMode && Panel().AllowModeClick;
    });
    Wait(0.5f);
  }
  static Object& Root() { return *StackManager::popupStack.back(); }
  static LetterColoringManager& Screen() { return *Root().Get<LetterColoringManager>(); }
  static RightColorPanel& Panel() { return *Root().Get<RightColorPanel>(); }
  static Brush TheBrush() { return Root().Get<LetterColoring>()->CurrentBrush(); }
  bool NextUsable() const { return Get("NextButton").Get<Button>()->interactable; }

  static std::vector<Ref<IndividualColorPainter>> Painters() {
    return Root().GetAllInChildren<IndividualColorPainter>();
  }
  // What each painter shows now, to see later which changed.
  static std::vector<Bitmap> Rasters() {
    std::vector<Bitmap> rasters;
    for (const Ref<IndividualColorPainter>& painter : Painters())
      rasters.push_back(painter->MyTexture().Pixels());
    return rasters;
  }
  // A pixel of the window well inside the painter's shape, and the texel under it.
  struct Spot {
    Vec2 world;
    Vec2 pixel;
    int tx, ty;
  };
  Spot InsideOf(const IndividualColorPainter& painter) const {
    const std::optional<Spot> spot = RoomInside(painter);
    if (!spot) ADD_FAILURE() << "no room inside " << painter.Self().Path();
    return spot.value_or(Spot{});
  }
  // Whether a stroke at the room inside the part would land on its own region, not on what covers it.
  bool Paintable(const IndividualColorPainter& painter) const {
    const std::optional<Spot> spot = RoomInside(painter);
    const Ref<LetterColoring> coloring = Root().Get<LetterColoring>();
    if (!spot || !coloring) return false;
    const Vec2 texel = coloring->MapTexelAt(Get(Screen().CurrentBackground()), spot->world);
    const Rgba under = coloring->GetColorFromTexture(static_cast<int>(std::floor(texel.x)),
                                                     static_cast<int>(std::floor(texel.y)));
    return coloring->GetUniqueColorIndex(under) == painter.MyUniqueID();
  }
  std::optional<Spot> RoomInside(const IndividualColorPainter& painter) const {
    const Bitmap& raster = painter.MyTexture().Pixels();
    const Object& part = painter.Self();
    const Vec2 perTexel = part.Size() / Vec2(raster.Width(), raster.Height());
    const auto inside = [&](int x, int y) {
      for (int dy = -kInside; dy <= kInside; dy += kInside)
        for (int dx = -kInside; dx <= kInside; dx += kInside)
          if (!raster.Contains(x + dx, y + dy) || raster.At(x + dx, y + dy).a < 255) return false;
      return true;
    };
    for (int y = raster.Height() / 2, step = 0; step < raster.Height();
         ++step, y += (step % 2 ? step : -step)) {
      for (int x = 0; x < raster.Width(); ++x) {
        if (!inside(x, y)) continue;
        const Vec2 local = Vec2(x + 0.5f, y + 0.5f) * perTexel - part.Size() / 2;
        return Spot{part.ToWorld(local), PixelOf(part.ToWorld(local)), x, y};
      }
    }
    return std::nullopt;
  }
  // A short scribble around the spot.
  void Scribble(const Spot& spot) {
    DragAlong({spot.pixel, spot.pixel + Vec2(3, 2), spot.pixel + Vec2(-2, 3), spot.pixel}, 0.3f);
    Wait(0.2f);
  }
  // Paints `painter` with the chosen brush, and checks that the paint kept to its region and shows the brush:
  // the water colour's own colour, or the tile's texel. Gives where it painted.
  Spot PaintAndCheck(const IndividualColorPainter& painter) {
    const std::vector<Ref<IndividualColorPainter>> painters = Painters();
    const std::vector<Bitmap> before = Rasters();
    const Spot spot = InsideOf(painter);
    Scribble(spot);
    const std::vector<Bitmap> after = Rasters();
    for (size_t i = 0; i < painters.size(); ++i) {
      // A part of the same region takes paint only where the disc reaches it.
      if (painters[i]->MyUniqueID() != painter.MyUniqueID()) {
        EXPECT_EQ(after[i], before[i]) << painters[i]->Self().Path();
      } else if (painters[i] == &painter) {
        EXPECT_NE(after[i], before[i]);
      }
    }
    const Rgba painted = painter.MyTexture().Pixels().At(spot.tx, spot.ty);
    if (TheBrush().type != 0) {
      EXPECT_EQ(painted, TheBrush().colour);
    } else {
      EXPECT_EQ(TheBrush().tile.size(), size_t(kTile * kTile));
      EXPECT_EQ(painted, TheBrush().tile[spot.tx % kTile + spot.ty % kTile * kTile]);
    }
    return spot;
  }
  void ChoosePaint(const std::string& mode, const std::string& colour) {
    TapWhenReady(mode);
    Until([] { return Panel().AllowModeClick && Panel().AllowColorClick; });
    TapWhenReady(colour + "/GameObject");  // The colour's picture, which may have risen out of its place.
    Until([] { return Panel().AllowColorClick; });
  }
  // The whole of a letter: every paint, Next, the saved picture, the next letter, and the handle home.
  void ColourSaveAndGoOn();
  static std::vector<std::string> GalleryFiles() { return ListFiles(gallery_folder::Folder()); }
};

TEST_F(ColoringScreen, ALetterColouredWithEveryPaintGoesToTheGalleryAndTheNextLetterComes) {
  options.width = 1024;
  options.height = 768;
  InEveryLanguage([this](const std::string& language) {
    StartIn(*this, language);
    if (!LanguageTraits::HasLetterColoring()) {
      TapWhenReady("FunModesButton");
      Until("FunModesScreen");
      EXPECT_FALSE(IsVisible("LetterColoringButton")) << "coloring is offered in English-like languages only";
      return;
    }
    ColourSaveAndGoOn();
  });
}

void ColoringScreen::ColourSaveAndGoOn() {
  // Each language that colours starts from an empty gallery.
  RemovePath(gallery_folder::Folder());
  OpenFromHome("A");
  // English says the word at once; another language says the letter and its "is for" first.
  UntilHeard(Root().Get<LetterColoringAudioManager>()->clip_LetterPhonic.Name(), 5);
  // The ninth crayon was chosen as play began, and stands out of its column.
  ASSERT_EQ(Panel().CurrentSelectedMode->name, "CrayonColorMode");
  const Object& ninth = Panel().CurrentSelectedMode->Child(8);
  EXPECT_EQ(Panel().PressedIndex, 8);
  EXPECT_EQ(ninth.At("GameObject").anchoredPosition, Vec2(-21, 40));
  EXPECT_NE(Panel().CurrentSelectedMode->Child(7).At("GameObject").anchoredPosition.y, 0);
  EXPECT_FALSE(NextUsable());
  Tap("NextButton");
  EXPECT_FALSE(Screen().IsSaving());

  struct Paint {
    const char* mode;
    const char* colour;
  };
  const std::vector<Ref<IndividualColorPainter>> painters = Painters();
  ASSERT_GE(painters.size(), 4u);
  size_t part = 0;
  std::optional<Spot> watered;
  for (const Paint& paint : {Paint{"CrayonColorMode", "Sky"}, Paint{"PatternColorMode", "Stars"},
                             Paint{"WaterColorMode", "Blue"}, Paint{"GlitterColorMode", "Gold"}}) {
    SCOPED_TRACE(paint.mode);
    ChoosePaint(paint.mode, paint.colour);
    // A stem or a ray is too thin to scribble in, and the letter stands over the middle of a hill.
    for (size_t tried = 0; tried < painters.size() && !Paintable(*painters[part]); ++tried)
      part = (part + 1) % painters.size();
    const Spot spot = PaintAndCheck(*painters[part]);
    if (TheBrush().type != 0) watered = spot;
    part = (part + painters.size() / 4) % painters.size();
    EXPECT_TRUE(NextUsable());
  }
  EXPECT_TRUE(Heard("color bruse sound 4"));
  TakeHeard();
  Scribble(InsideOf(*painters.back()));
  EXPECT_TRUE(Heard("color bruse sound 1"));

  // Where the water colour went, in the picture's own pixels.
  ASSERT_TRUE(watered);
  const Object& background = Get(Screen().CurrentBackground());
  const Vec2 inPicture =
      (background.ToLocal(watered->world) + background.Size() / 2) * (880 / background.Size().x);
  const std::vector<std::string> letters = Screen().Letters();

  Tap("NextButton");
  Step();
  Tap("NextButton");
  UntilHeard("coloring image going to gellery", 15);
  Until([this] { return !Screen().IsSaving(); });
  const std::vector<std::string> saved = GalleryFiles();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved.front(), "1.jpg");
  const std::optional<Bitmap> picture = Bitmap::Load(JoinPath(gallery_folder::Folder(), saved.front()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 880);
  EXPECT_EQ(picture->Height(), 610);
  const Rgba shown = picture->At(static_cast<int>(inPicture.x), static_cast<int>(inPicture.y));
  for (const auto& [saved, painted] : {std::pair{shown.r, TheBrush().colour.r},
                                       {shown.g, TheBrush().colour.g},
                                       {shown.b, TheBrush().colour.b}})
    EXPECT_NEAR(saved, painted, kJpgTolerance);

  EXPECT_EQ(Screen().CurrentLetter(), letters[1 % letters.size()]);
  // Dead again, once the gallery button has gone.
  Until([this] { return !NextUsable(); }, 2);
  LeaveByHandle(kScreen);
}

// A paint chosen while the last colour still pops out paints with its own colour, not the last one's.
TEST_F(ColoringScreen, APaintChosenDuringAColoursPopOutStillSetsItsBrush) {
  options.width = 1024;
  options.height = 768;
  OpenAsThePickerDoes("A");
  // The last crayon's pop-out runs down the column, one crayon at a time.
  Tap("Brown");
  Step();
  ASSERT_FALSE(Panel().AllowColorClick);
  Tap("WaterColorMode");
  Until([] { return Panel().AllowModeClick && Panel().AllowColorClick; });
  EXPECT_EQ(TheBrush().type, 1);
  EXPECT_EQ(TheBrush().colour, Rgba::Of(*Colour::Parse("#FF7EB6")));
  EXPECT_EQ(Panel().CurrentSelectedMode->Child(Panel().PressedIndex).name, "Pink");
}

// A crayon is chosen where it is drawn, risen above the chosen one or popped out of the column, and every one
// can be brought into sight by scrolling, in every window shape. Chosen from the bottom up, each tap lands on
// crayons that have risen.
TEST_F(ColoringScreen, EachCrayonIsChosenWhereItIsDrawnInEveryShape) {
  constexpr float kScrollStep = 120;
  for (const auto& [width, height] : {std::pair{1136, 640}, {1024, 768}, {2340, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Stop();
    options.width = width;
    options.height = height;
    OpenFromHome("A");
    const Object& list = *Panel().CurrentSelectedMode;
    const Rect view = RectOf(*list.Parent());
    const auto inSight = [&](const Rect& shown) {
      return shown.min.y >= view.min.y && shown.Max().y <= view.Max().y;
    };
    for (int i = list.ChildCount() - 1; i >= 0; --i) {
      const Object& crayon = list.Child(i);
      SCOPED_TRACE(crayon.name);
      const Object& picture = crayon.At("GameObject");
      for (int scrolls = 0; scrolls < 8 && !inSight(RectOf(picture)); ++scrolls) {
        const float towards = RectOf(picture).min.y < view.min.y ? 1 : -1;
        // Down the column, clear of the paints' buttons beside it.
        const Vec2 from{RectOf(picture).Centre().x, view.Centre().y};
        Drag(from, from + Vec2(0, towards * kScrollStep));
        Wait(1);
      }
      ASSERT_TRUE(inSight(RectOf(picture)));
      Tap(RectOf(picture).Centre());
      Until([] { return Panel().AllowColorClick; });
      EXPECT_EQ(list.Child(Panel().PressedIndex).name, crayon.name);
      Wait(0.5f);
    }
  }
}

// The screen never waits for a picture that cannot come: a letter that the picker does not offer, and a
// language whose letters have no drawings, start on the first letter that has one.
TEST_F(ColoringScreen, ALetterOrAnAlphabetWithoutDrawingsStartsOnTheFirstDrawnLetter) {
  for (const auto& [language, letter] : {std::pair{"EN", "?"}, {"RU", "Б"}}) {
    SCOPED_TRACE(language);
    Stop();
    OpenAsThePickerDoes(letter, language);
    ASSERT_FALSE(Screen().Letters().empty());
    EXPECT_EQ(Screen().CurrentLetter(), Screen().Letters().front());
    EXPECT_TRUE(Get("SafeArea").Find(Screen().CurrentLetter()));
    Scribble(InsideOf(*Painters().front()));
    EXPECT_TRUE(NextUsable());
  }
}

// However the child leaves, in the middle of a stroke or of the cheer, the curtain opens on a fresh home
// screen with nothing of the screen left, and nothing of it is heard meanwhile. The handle is hidden during
// the cheer.
TEST_F(ColoringScreen, LeavingInTheMiddleOfAStrokeOrOfTheCheerReachesHome) {
  enum class Moment { Stroke, Cheer };
  enum class Way { Handle, BackTwice };
  constexpr int kOtherFinger = 1;
  for (const auto& [moment, way] : {std::pair{Moment::Stroke, Way::Handle},
                                    {Moment::Stroke, Way::BackTwice},
                                    {Moment::Cheer, Way::BackTwice}}) {
    SCOPED_TRACE(moment == Moment::Stroke ? "stroke" : "cheer");
    OpenAsThePickerDoes("A");
    const Spot spot = InsideOf(*Painters().front());
    Down(spot.pixel);
    Move(spot.pixel + Vec2(4, 4));
    if (moment == Moment::Cheer) {
      Up();
      Wait(0.2f);
      Tap("NextButton");
      Wait(1);
      EXPECT_FALSE(IsTappable("Close_Right"));
    }
    if (way == Way::BackTwice) {
      PressBackTwice();
    } else {
      // A second finger takes the handle home while the first still paints.
      const Vec2 knob = CentreOf("Close_Right");
      Down(knob, kOtherFinger);
      for (float x = knob.x; x > WindowSize().x * 0.05f; x -= 20) Move({x, knob.y}, kOtherFinger);
      Up(kOtherFinger);
    }
    TakeHeard();
    if (moment == Moment::Stroke) Up();
    ExpectHome(kScreen);
    EXPECT_FALSE(Heard("goal completed happy kids voice"));
    EXPECT_FALSE(Heard("coloring image going to gellery"));
  }
}

// The easel and the picture on it stand whole in the window and clear of the panel in every shape, and the
// brush still paints under the finger once the page has been fitted again.
TEST_F(ColoringScreen, ThePictureStandsWholeBesideThePanelInEveryShape) {
  OpenAsThePickerDoes("B");
  struct Shape {
    int width, height;
    const char* colour;  // Another each time, so that the same spot painted again shows it.
  };
  for (const auto& [width, height, colour] :
       {Shape{1024, 768, "Brown"}, Shape{2340, 1080, "Violet"}, Shape{1136, 640, "Blue"}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Resize(width, height);
    Wait(0.2f);
    const Rect window{{}, WindowSize()};
    const Rect panel = RectOf(Get("Panel"));
    for (const Object* shown : {&Get("Easel"), &Get(Screen().CurrentBackground())}) {
      const Rect place = RectOf(*shown);
      EXPECT_GE(place.min.x, window.min.x) << shown->name;
      EXPECT_GE(place.min.y, window.min.y) << shown->name;
      EXPECT_LE(place.Max().x, panel.min.x) << shown->name;
      EXPECT_LE(place.Max().y, window.Max().y) << shown->name;
    }
    ChoosePaint("WaterColorMode", colour);
    PaintAndCheck(*Painters().front());
  }
}

// A new window size and a pause in the middle of the cheer hold it up, and it still ends on the next letter.
TEST_F(ColoringScreen, AResizeAndAPauseDuringTheCheerStillBringTheNextLetter) {
  OpenAsThePickerDoes("A");
  Scribble(InsideOf(*Painters().front()));
  Tap("NextButton");
  Wait(1);
  Resize(2340, 1080);
  Wait(1);
  Pause();
  Wait(2);
  Resume();
  Resize(1136, 640);
  Until([this] { return !Screen().IsSaving() && !NextUsable(); }, 15);
  EXPECT_EQ(GalleryFiles().size(), 1u);
  EXPECT_TRUE(Get("SafeArea").Find(Screen().CurrentLetter()));
  Scribble(InsideOf(*Painters().front()));
  EXPECT_TRUE(NextUsable());
}

// A name that something else already has, a folder or a link, is passed over. A save that fails is not
// cheered: the picture comes back to be coloured on and saved again, and the home screen tells the grown-up
// what failed, not that the device is full.
TEST_F(ColoringScreen, APictureGoesUnderAFreeNameAndOneThatCannotBeSavedIsNeitherCheeredNorLost) {
  OpenFromHome("A");
  const std::string gallery = gallery_folder::Folder();
  MakeFolder(JoinPath(gallery, "1.jpg"));
  std::filesystem::create_symlink("/nowhere", JoinPath(gallery, "2.jpg"));
  Scribble(InsideOf(*Painters().front()));
  Tap("NextButton");
  UntilHeard("coloring image going to gellery", 15);
  Until([this] { return !Screen().IsSaving(); });
  EXPECT_EQ(GalleryFiles(), std::vector<std::string>{"3.jpg"});
  EXPECT_TRUE(FolderExists(JoinPath(gallery, "1.jpg")));

  const std::string letter = Screen().CurrentLetter();
  Until([this] { return !NextUsable(); }, 2);
  Scribble(InsideOf(*Painters().front()));
  {
    const FailingWrites fullDisk(WriteStep::Write, ".jpg");
    TakeHeard();
    Tap("NextButton");
    Until([this] { return !Screen().IsSaving(); }, 5);
  }
  EXPECT_FALSE(Heard("goal completed happy kids voice"));
  EXPECT_FALSE(Heard("coloring image going to gellery"));
  EXPECT_EQ(Screen().CurrentLetter(), letter) << "the picture stays";
  EXPECT_TRUE(IsTappable("Close_Right"));
  ASSERT_TRUE(NextUsable());
  TapWhenReady("NextButton");
  UntilHeard("coloring image going to gellery", 15);
  EXPECT_EQ(GalleryFiles(), (std::vector<std::string>{"3.jpg", "4.jpg"}));

  Until([this] { return !Screen().IsSaving(); });
  LeaveByHandle(kScreen);
  Until("AlertForUnsavedPicture", 5);
  TapWhenReady("btnOk");
  Until("MainScreen");
  Wait(2);
  EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"}) << "the device is not said to be full";
}

}  // namespace
}  // namespace tovin
