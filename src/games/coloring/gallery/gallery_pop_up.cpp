/*
 * Fills a scrolling grid with small copies of the saved pictures and opens the tapped one in a
 * popup of its own. The first frame puts the screen on the stack and starts LoadGallery, which
 * adds the cells over several frames. The layout of a small gallery and the keyboard links wait
 * until the last cell is in, since both depend on the final count. selectables holds the cells in
 * the order shown, and the steps after loading work from it.
 */
#include "games/coloring/gallery/gallery_pop_up.h"

#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "content/asset_bundle_manager.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll_view.h"
#include "games/coloring/gallery/gallery_folder.h"
#include "games/coloring/gallery/gallery_share_pop_up.h"
#include "games/coloring/gallery/keyboard_grid.h"
#include "platform/delivery/pack.h"

namespace tovin {
namespace {

constexpr int kColumns = 4;
constexpr float kFirstWait = 0.1f;
constexpr float kContinueDelay = 0.5f;
// Decoding is the slow part, so a long gallery fills in a picture a frame rather than stall one frame.
constexpr int kPicturesPerFrame = 1;
constexpr const char* kPopup = "GallerySharePopUp";
// A gallery of no more than this many pictures is just begun: its cells grow, and the invitation shows.
constexpr int kFewPictures = 3;
constexpr float kFewCellScale = 1.35f;
constexpr float kFewSpacing = 40;

}  // namespace

TOVIN_COMPONENT(GalleryPopUp);

// selectables and assetBundle are not listed here because the code fills them at run time.
void GalleryPopUp::Describe(Schema& schema) {
  schema.Field("explicitKeyboardNavigation", &GalleryPopUp::explicitKeyboardNavigation)
      .Field("DummyLetter", &GalleryPopUp::DummyLetter)
      .Field("closeButton", &GalleryPopUp::closeButton)
      .Field("scrollRect", &GalleryPopUp::scrollRect)
      .Field("Content", &GalleryPopUp::Content)
      .Field("invitation", &GalleryPopUp::invitation)
      .Handler("CloseButtonClicked", &GalleryPopUp::CloseButtonClicked);
}

void GalleryPopUp::OnCreate() {
  assetBundle = AssetBundleManager::Bundle(AssetBundleManager::LetterColoringModeBundleName);
}

void GalleryPopUp::OnFirstFrame() {
  StackManager::Push(Self());
  Start(&GalleryPopUp::LoadGallery);
}

Routine GalleryPopUp::LoadGallery() {
  co_await Seconds(kFirstWait);
  const std::vector<std::string> files = gallery_folder::Pictures();
  Log("files.Length: {}", files.size());
  int decodedThisFrame = 0;
  for (const std::string& file : files) {
    // The first picture is decoded at once, and each later one waits for a new frame. The counter
    // restarts at 1 because the picture about to be decoded already belongs to that frame. A file
    // that fails to decode uses up its turn too.
    if (decodedThisFrame++ == kPicturesPerFrame) {
      co_await NextFrame();
      decodedThisFrame = 1;
    }
    if (const Ref<Object> cell = AddCell(file)) selectables.push_back(cell->Get<Selectable>());
  }
  // Only now is it known how many rows there are.
  const int count = static_cast<int>(selectables.size());
  // The count is of cells made, not files found, so pictures that failed to decode do not keep a
  // gallery from looking just begun. An empty gallery gets the invitation too.
  if (count <= kFewPictures) ShowJustBegun();
  for (int i = 0; i < count; ++i) {
    keyboard_grid::ScrollTo(selectables[i]->Self(), Content, scrollRect, keyboard_grid::RowOf(i, kColumns),
                            keyboard_grid::RowCount(count, kColumns));
  }
  if (KeyboardMode::IsOn()) SetupNavigation();
}

Ref<Object> GalleryPopUp::AddCell(const std::string& file) {
  const std::optional<Bitmap> picture = gallery_folder::Decode(file);
  if (!picture) {
    LogError("The gallery leaves out \"{}\", which is not one of its pictures", file);
    return nullptr;
  }
  // The texture is made from the small copy, 33,440 pixels in place of 536,800, and the full
  // bitmap is freed when this method returns.
  const Texture texture(gallery_folder::Shrunk(*picture, gallery_folder::kThumbnailShrink));
  Object& cell = DummyLetter->Copy(Content);
  cell.name = gallery_folder::CellName(file);
  cell.FindBelow("img")->Get<Image>()->sprite = Sprite(texture, cell.name);
  cell.SetActive(true);
  const Ref<Object> cellRef = cell;
  // The handler outlives this call, so it captures copies of the texture and the path, not
  // references to them.
  cell.Get<Button>()->onClick.Add(this,
                                  [this, cellRef, texture, file] { LetterClicked(cellRef, texture, file); });
  return cell;
}

// The cells must grow before the padding is worked out, because the last line uses their new
// height. Without an invitation the cells still grow, but the padding stays as it was.
void GalleryPopUp::ShowJustBegun() {
  GridLayout& grid = *Content->Get<GridLayout>();
  grid.cellSize *= kFewCellScale;
  grid.spacing.x = kFewSpacing;
  if (!invitation) return;
  invitation->SetActive(true);
  // The pictures rest in the middle of the paper above the invitation.
  const Rect view = scrollRect->View().WorldBounds();
  // World units per local unit: bounds are measured in the world, while the grid's padding is in
  // local units. The max keeps a view with no height yet from dividing by zero.
  const float scale = view.size.y / std::max(1.f, scrollRect->View().Size().y);
  const float above = (view.Max().y - invitation->WorldBounds().Max().y) / scale;
  // Half of the space left above the invitation goes on top: with 500 free and a cell 300 high,
  // the padding is 100. A larger padding already set is kept, also when the cell is taller than
  // the space.
  grid.padding.top = std::max(grid.padding.top, (above - grid.cellSize.y) / 2);
}

void GalleryPopUp::SetupNavigation() {
  // front() and back() below need at least one cell. With a single picture, both are the same
  // cell.
  if (selectables.empty()) return;
  const Ref<Selectable> close = closeButton;
  keyboard_grid::Link(selectables, kColumns, close, close);
  close->SetLinks(selectables.back(), selectables.front(), selectables.back(), selectables.front());
  keyboard_grid::Offer(*explicitKeyboardNavigation, selectables, {close});
}

void GalleryPopUp::LetterClicked(Ref<Object> letterObj, Texture texture, std::string file) {
  PressThen(letterObj, kContinueDelay, [this, texture, file] { OpenPicture(texture, file); });
}

// The picture and its path are set after the popup is spawned, and the popup waits for its texture
// before it draws. If the file has gone since the grid was filled, the small copy is shown, and
// the popup checks the path again before sharing or printing.
void GalleryPopUp::OpenPicture(Texture texture, std::string file) {
  if (!assetBundle) return;
  const Ref<Object> popup =
      StackManager::SpawnScreen(Template(kPopup, *assetBundle), StackManager::staticUICanvas());
  if (!popup) return;
  popup->name = kPopup;
  GallerySharePopUp& shown = *popup->Get<GallerySharePopUp>();
  // The cell keeps a small copy; the popup shows the whole picture if it is still there.
  const std::optional<Bitmap> whole = gallery_folder::Decode(file);
  shown.texture = whole ? Texture(*whole) : texture;
  shown.ArtGalleryImagePath = file;
}

void GalleryPopUp::CloseButtonClicked(Ref<Object> button) {
  PressThen(button, kContinueDelay, StackManager::close);
}

}  // namespace tovin
