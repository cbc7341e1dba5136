/*
 * Places a picture's template, renders its drawing onto the template's objects, and fills the
 * region map used for painting. Both loaders go through Load, which places the template and finds
 * the drawing, and then PopulateSprite, which does the rendering. The background has to be loaded
 * before the letter: it empties the region colours, sets the map, and leaves in mainBGImage the
 * object against which PasteLetter measures the letter.
 */
#include "games/coloring/picture/svg_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/library.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/render/svg.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "games/coloring/picture/drag_input_controller.h"
#include "games/coloring/picture/individual_color_painter.h"
#include "games/coloring/picture/letter_coloring.h"
#include "games/coloring/picture/picture_drawing.h"

namespace tovin {
namespace {

// Round a part's ink, so that the soft edge of its outline is not cut off.
constexpr Vec2 kPartMargin{2, 2};
// Rasters follow the display between these, so that edges stay crisp on a large one and a small one is
// not made needlessly coarse.
constexpr float kFewestTexelsPerUnit = 1;
constexpr float kMostTexelsPerUnit = 3;

// Display pixels to a unit of the object, as it is shown now.
float ShownTexelsPerUnit(const Object& object) {
  // The length of the transformed x axis is the number of display pixels that one unit covers,
  // with the scales of the object, its parents and the camera all included.
  const Matrix toScreen = MainCamera().WorldToScreenMatrix() * object.WorldMatrix();
  return std::clamp(toScreen.xAxis.Length(), kFewestTexelsPerUnit, kMostTexelsPerUnit);
}

int Texels(float units, float texelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(units * texelsPerUnit)));
}

// Given an id, it draws that element alone; without one the list is empty, as for the whole page
// that becomes the region map.
Texture RenderArea(const Svg& drawing, const Rect& area, float texelsPerUnit, const std::string& id = {}) {
  const int width = Texels(area.size.x, texelsPerUnit);
  const int height = Texels(area.size.y, texelsPerUnit);
  return Texture(
      drawing.Render(area, width, height, id.empty() ? std::vector<std::string>{} : std::vector{id}),
      kShownFilter);
}

// The text of the pack's drawing named `fileName`, wherever it lies in the pack.
std::optional<SvgTextAsset> FindDrawing(const Library& pack, const std::string& fileName) {
  for (const std::string& path : pack.List()) {
    // The pack lists its paths in lower case.
    if (path.substr(path.rfind('/') + 1) != ToLower(fileName)) continue;
    // A path that cannot be read is passed over and the search goes on. The asset keeps the name
    // as it was asked for, not the pack's lower case one, since PopulateSprite finds the placed
    // picture by it.
    if (std::optional<std::string> text = pack.Read(path)) return SvgTextAsset{fileName, std::move(*text)};
  }
  return std::nullopt;
}

// Cuts at the first dot, so a picture's own name must not contain one: "A.svg" gives "A", the name
// its placed template bears.
std::string NameBeforeDot(const std::string& name) { return name.substr(0, name.find('.')); }

}  // namespace

TOVIN_COMPONENT(SvgHandler);

bool SvgHandler::isBlackColor(float r, float g, float b, float /*a*/) { return r == 0 && g == 0 && b == 0; }

// Done again at every load, so a component added since the last one is found. Either may be null,
// and the code that uses them tests for it.
void SvgHandler::FindSiblings() {
  letterColoring = Self().Get<LetterColoring>();
  dragInputController = Self().Get<DragInputController>();
}

void SvgHandler::SetPicturePlace(Vec2 place, float scale) {
  picturePlace_ = place;
  pictureScale_ = scale;
}

void SvgHandler::LoadSVG(const std::string& nameOfSVG, const Library* modebundle) {
  Load(nameOfSVG, modebundle, true);
}

void SvgHandler::LoadLetterSVG(const std::string& nameOfSVG, const Library* modebundle) {
  Load(nameOfSVG, modebundle, false);
}

Object& SvgHandler::PicturesParent() const {
  const Ref<Object> safeArea = Self().Find("SafeArea");
  return safeArea ? *safeArea : Self();
}

Ref<Object> SvgHandler::PictureNamed(const std::string& name) const {
  // The newest, should an older one of the same name still be on its way out.
  const std::vector<Ref<Object>> pictures = PicturesParent().Children();
  const auto found = std::find_if(pictures.rbegin(), pictures.rend(),
                                  [&](const Ref<Object>& picture) { return picture->name == name; });
  return found == pictures.rend() ? nullptr : *found;
}

Ref<Object> SvgHandler::PlaceTemplate(const std::string& name, const Library* modebundle) {
  // The pack must not be null here; Load has already returned in that case.
  const Template picture(kTemplateFolder + name, *modebundle);
  Ref<Object> placed = picture ? picture.InstantiateAs(name, &PicturesParent()) : nullptr;
  if (!placed) {
    // An empty stand-in, so that what waits for the picture goes on without it.
    LogWarning("The coloring pack has no template for the picture \"{}\"", name);
    placed = &Object::Create(name, &PicturesParent());
    placed->Add<FadeGroup>();
    return nullptr;
  }
  placed->scale = {pictureScale_, pictureScale_};
  placed->SetLocalPosition(picturePlace_);
  return placed;
}

void SvgHandler::Load(const std::string& nameOfSVG, const Library* modebundle, bool isBG) {
  FindSiblings();
  // Comes before the checks that may end the load, so a background that fails to load still leaves
  // no colours of the previous one. A letter does not empty the set; its new colours are numbered
  // after the background's.
  if (isBG && letterColoring) letterColoring->EmptyColorSet();
  if (!modebundle) return;
  const Ref<Object> placed = PlaceTemplate(nameOfSVG, modebundle);
  if (!placed) return;
  if (isBG) mainBGImage = placed->Get<Image>();
  const std::optional<SvgTextAsset> drawing = FindDrawing(*modebundle, nameOfSVG + svgExtension);
  if (!drawing) {
    LogWarning("The coloring pack has no drawing \"{}{}\"", nameOfSVG, svgExtension);
    return;
  }
  PopulateSprite(*drawing, isBG);
}

void SvgHandler::PopulateSprite(const SvgTextAsset& svgTextAsset, bool isBG) {
  FindSiblings();
  const std::string name = NameBeforeDot(svgTextAsset.name);
  const Ref<Object> picture = PictureNamed(name);
  // A background is drawn on the template's own object, a letter on the child named "Letter".
  const Ref<Object> frame = picture && !isBG ? picture->Find("Letter") : picture;
  const std::optional<PictureDrawing> read = ReadPictureDrawing(svgTextAsset.text);
  if (!frame || !read) {
    LogWarning("The coloring picture \"{}\" cannot be shown", name);
    return;
  }
  // Two renderings of one drawing are needed: this one keeps the fills, for the region map, and
  // the whitened one is what the parts show. It is a member because PasteLetter renders from it
  // again.
  RootSceneInfo = Svg::Parse(read->text, svgTextAsset.name);
  const std::shared_ptr<Svg> whitened = Svg::Parse(read->whitened, svgTextAsset.name);
  if (!RootSceneInfo || !whitened) return;

  const Rect page = RootSceneInfo->Page();
  texelsPerUnit_ = ShownTexelsPerUnit(*frame);
  // One unit of the frame is now one unit of the drawing, which the placing of the parts below
  // relies on.
  frame->SetSize(page.size);

  for (size_t i = 0; i < read->groups.size(); ++i) {
    const PictureGroup& group = read->groups[i];
    // Background groups are matched by their id, letter groups by their place: the first is
    // "Prop_0". Parts go by place in both, so the template's objects must follow the drawing's
    // order.
    const std::string groupName = isBG ? group.id : "Prop_" + std::to_string(i);
    const Ref<Object> parts = frame->Find(groupName + "/" + propChild);
    for (size_t j = 0; j < group.parts.size() && parts; ++j) {
      const PicturePart& part = group.parts[j];
      const Ref<Object> holder = parts->Find("SubProp_" + std::to_string(j));
      std::optional<Rect> bounds = whitened->Bounds(part.id);
      if (!holder || !bounds) continue;
      bounds = bounds->Grown(kPartMargin);
      // Over exactly its part of the drawing, whatever the template says.
      holder->SetAnchors({0.5f, 0.5f});
      holder->pivot = {0.5f, 0.5f};
      // The frame's origin is the centre of the page, so with the page's centre at x = 200 a part
      // centred at x = 260 lies at x = 60 in the frame.
      holder->SetWorldPosition(frame->ToWorld(bounds->Centre() - page.Centre()));
      holder->SetSize(bounds->size);
      const Texture raster = RenderArea(*whitened, *bounds, texelsPerUnit_, part.id);
      // Black parts, and those whose paint could not be read, are plain artwork: they get an image
      // and no painter.
      if (!part.regionColour || !letterColoring) {
        holder->GetOrAdd<Image>().sprite = Sprite(raster, name + "#" + part.id);
        continue;
      }
      // The colour must be in the set before its index is asked for on the painter's behalf.
      letterColoring->PopulateColorSet(*part.regionColour);
      IndividualColorPainter& painter = holder->GetOrAdd<IndividualColorPainter>();
      painter.SetMyUniqueID(letterColoring->GetUniqueColorIndex(*part.regionColour));
      painter.SetMyUniqueTexture(raster, texelsPerUnit_);
    }
  }

  if (!letterColoring) return;
  if (isBG) {
    if (dragInputController) dragInputController->SetSizeOfRect(page.size.x, page.size.y, frame);
    // The page is rendered in its own colours at the same density as the parts.
    letterColoring->SetMainTexture(RenderArea(*RootSceneInfo, page, texelsPerUnit_).Pixels(), texelsPerUnit_);
  } else {
    PasteLetter(*frame, page);
  }
}

// Uses RootSceneInfo, which PopulateSprite has just set to the letter's drawing.
void SvgHandler::PasteLetter(const Object& letter, const Rect& page) {
  if (!mainBGImage || !letterColoring) return;
  const Object& background = mainBGImage->Self();
  // Made again over whole texels of the map, so that the letter lies in the map exactly where it is shown.
  const Vec2 corner = letterColoring->MapTexelAt(background, letter.ToWorld(-letter.Size() / 2));
  const Vec2 far = letterColoring->MapTexelAt(background, letter.ToWorld(letter.Size() / 2));
  // Rounding outwards covers every texel the letter touches: from 10.3 to 20.6 the raster starts
  // at 10, ends at 21 and is 11 texels wide.
  const int firstX = static_cast<int>(std::floor(corner.x)), firstY = static_cast<int>(std::floor(corner.y));
  const int endX = static_cast<int>(std::ceil(far.x)), endY = static_cast<int>(std::ceil(far.y));
  if (endX <= firstX || endY <= firstY) return;
  // Widens the rendered area to match the rounding. With a page 20.6 units wide over those 10.3
  // texels, a texel is 2 units, so the area starts 0.6 units before the page and is 22 units wide.
  const Vec2 unitsPerTexel = page.size / (far - corner);
  const Rect area{page.min + (Vec2(firstX, firstY) - corner) * unitsPerTexel,
                  Vec2(endX - firstX, endY - firstY) * unitsPerTexel};
  letterColoring->ModifyMainTexture(RootSceneInfo->Render(area, endX - firstX, endY - firstY), firstX,
                                    firstY);
}

}  // namespace tovin
