/*
 * Loads the model of one letter and draws it as a tinted mask. ModelSource decides between a
 * drawing from the letter bundle and a picture in the tracing locale, and loading either one drops
 * the other. The mask is made on the first Draw after a load and kept until the display's density
 * changes. A failed drawing leaves nothing to show, but a failed picture leaves the letter before
 * it in place.
 */
#include "tracing/writing/model_letter.h"

#include <algorithm>

#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "content/sprite_getter.h"
#include "engine/render/painter.h"
#include "engine/render/svg.h"
#include "engine/scene/schema.h"
#include "localisation/ui_language.h"
#include "tracing/classic/board/coverage.h"

namespace tovin {
namespace {

// The box that holds the named nodes. It starts as a point at the page's centre, so the centre is
// always inside, and a node without bounds counts as the whole page.
Rect InkOf(const Svg& drawing, const std::vector<std::string>& nodes) {
  Vec2 low = drawing.Page().Centre();
  Vec2 high = low;
  for (const std::string& node : nodes) {
    const Rect ink = drawing.Bounds(node).value_or(drawing.Page());
    low = {std::min(low.x, ink.min.x), std::min(low.y, ink.min.y)};
    high = {std::max(high.x, ink.Max().x), std::max(high.y, ink.Max().y)};
  }
  return Rect{low, high - low}.Grown(Vec2::All(1));
}

}  // namespace

TOVIN_COMPONENT(ModelLetter);
TOVIN_COMPONENT_FORMERLY(ModelLetter, LW_LoadLetter);

void ModelLetter::OnCreate() {
  letterAssetBundle = AssetBundleManager::Bundle(AssetBundleManager::LetterWritingModeBundleName);
  if (!letterAssetBundle) LogError("Failed to load letter asset bundle. ");
}

void ModelLetter::LoadLetterFunction(const std::string& letter) {
  const ModelSource source = ModelSource::Of(letter, uiLanguage);
  if (source.isDrawing) {
    LoadDrawing(source);
  } else if (!LoadPicture(source.loadName)) {
    return;
  }
  actualLetterName = letter;
  // Draw makes the mask again when it finds this empty; without it the old letter would stay on
  // the screen.
  shown_ = {};
}

void ModelLetter::LoadDrawing(ModelSource source) {
  const std::string file = "art/" + source.loadName + ".svg";
  const auto text = letterAssetBundle ? letterAssetBundle->Read(file) : std::nullopt;
  if (!text) LogError("The model letter {} is missing", file);
  picture_ = {};
  drawing_ = text ? Svg::Parse(*text, file) : nullptr;
  if (!drawing_) return;

  nodes_.clear();
  for (const std::string& node : source.nodes) {
    if (drawing_->Has(node)) {
      nodes_.push_back(node);
    } else {
      Log("Node not found: {}", node);
    }
  }
  // An empty list would mean the whole drawing, so when none of the wanted nodes exist the drawing
  // is dropped instead.
  if (nodes_.empty() && !source.nodes.empty()) return drawing_.reset();
  // The object takes the size of this area, so a box around the ink centres the letter with its
  // accent, where the page would centre the bare letter.
  area_ = source.centredOnInk ? InkOf(*drawing_, nodes_) : drawing_->Page();
  Self().SetSize(area_.size);
  Self().anchoredPosition = {0, source.y};
}

bool ModelLetter::LoadPicture(const std::string& loadName) {
  const Texture picture = SpriteGetter::Gettexture2D(loadName, Session::tracingLocale);
  if (!picture) {
    LogError("The model letter {} ({}) is missing", loadName, Session::tracingLocale);
    return false;
  }
  picture_ = picture;
  drawing_.reset();
  Self().SetSize(ModelPictureSize(picture.Size()));
  Self().anchoredPosition = {};
  return true;
}

Coverage ModelLetter::Shape(Vec2 pixels) const {
  // The width alone sets the scale, as the object was given the picture's proportions when it was
  // loaded.
  if (picture_) return Coverage::OfMask(picture_.Pixels(), pixels.x / picture_.Size().x);
  return Coverage::OfPicture(drawing_->Render(area_, std::ceil(pixels.x), std::ceil(pixels.y), nodes_), 1);
}

void ModelLetter::Draw(Painter& painter) {
  if (!drawing_ && !picture_) return;
  const float density = painter.PixelsPerUnit();
  if (!shown_ || density != shownDensity_) {
    const Coverage shape = Shape(Self().Size() * density);
    shown_ = Texture::AlphaOnly(shape.width, shape.height);
    shown_.WriteAlpha(0, 0, shape.width, shape.height, shape.bytes.data());
    shownDensity_ = density;
  }
  painter.Draw(shown_, Self().LocalRect(), colour);
}

Depiction ModelLetter::Depict() const {
  return drawing_ || picture_ ? Depiction{"picture", actualLetterName} : Depiction();
}

}  // namespace tovin
