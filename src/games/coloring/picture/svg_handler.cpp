#include "games/coloring/picture/svg_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/library.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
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

constexpr Vec2 kPicturePlace{-100, 0};
// Rasters follow the display between these, so that edges stay crisp on a large one and a small one is
// not made needlessly coarse.
constexpr float kFewestTexelsPerUnit = 1;
constexpr float kMostTexelsPerUnit = 3;

// Display pixels to a unit of the object, as it is shown now.
float ShownTexelsPerUnit(const Object& object) {
  const Matrix toScreen = MainCamera().WorldToScreenMatrix() * object.WorldMatrix();
  return std::clamp(toScreen.xAxis.Length(), kFewestTexelsPerUnit, kMostTexelsPerUnit);
}

int Texels(float units, float texelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(units * texelsPerUnit)));
}

Texture RenderArea(const Svg& drawing, const Rect& area, float texelsPerUnit, const std::string& id = {}) {
  const int width = Texels(area.size.x, texelsPerUnit);
  const int height = Texels(area.size.y, texelsPerUnit);
  return Texture(
      drawing.Render(area, width, height, id.empty() ? std::vector<std::string>{} : std::vector{id}),
      Filter::Point);
}

// The text of the pack's drawing named `fileName`, wherever it lies in the pack.
std::optional<SvgTextAsset> FindDrawing(const Library& pack, const std::string& fileName) {
  for (const std::string& path : pack.List()) {
    // The pack lists its paths in lower case.
    if (path.substr(path.rfind('/') + 1) != ToLower(fileName)) continue;
    if (std::optional<std::string> text = pack.Read(path)) return SvgTextAsset{fileName, std::move(*text)};
  }
  return std::nullopt;
}

std::string NameBeforeDot(const std::string& name) { return name.substr(0, name.find('.')); }

}  // namespace

TOVIN_COMPONENT(SvgHandler);

bool SvgHandler::isBlackColor(float r, float g, float b, float /*a*/) { return r == 0 && g == 0 && b == 0; }

void SvgHandler::OnCreate() {
  letterColoring = Self().Get<LetterColoring>();
  dragInputController = Self().Get<DragInputController>();
}

void SvgHandler::LoadSVG(const std::string& nameOfSVG, const Library* modebundle) {
  Load(nameOfSVG, modebundle, true);
}

void SvgHandler::LoadLetterSVG(const std::string& nameOfSVG, const Library* modebundle) {
  Load(nameOfSVG, modebundle, false);
}

Ref<Object> SvgHandler::PlaceTemplate(const std::string& name, const Library* modebundle) {
  const Template picture(kTemplateFolder + name, *modebundle);
  if (!picture) {
    LogWarning("The coloring pack has no template for the picture \"{}\"", name);
    return nullptr;
  }
  const Ref<Object> safeArea = Self().Find("SafeArea");
  const Ref<Object> placed = picture.InstantiateAs(name, safeArea ? safeArea : Ref<Object>(&Self()));
  if (!placed) return nullptr;
  placed->scale = {1, 1};
  placed->anchoredPosition = kPicturePlace;
  return placed;
}

void SvgHandler::Load(const std::string& nameOfSVG, const Library* modebundle, bool isBG) {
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
  const std::string name = NameBeforeDot(svgTextAsset.name);
  const Ref<Object> safeArea = Self().Find("SafeArea");
  const Ref<Object> picture = (safeArea ? *safeArea : Self()).Find(name);
  const Ref<Object> frame = picture && !isBG ? picture->Find("Letter") : picture;
  const std::optional<PictureDrawing> read = ReadPictureDrawing(svgTextAsset.text);
  if (!frame || !read) {
    LogWarning("The coloring picture \"{}\" cannot be shown", name);
    return;
  }
  RootSceneInfo = Svg::Parse(read->text, svgTextAsset.name);
  const std::shared_ptr<Svg> whitened = Svg::Parse(read->whitened, svgTextAsset.name);
  if (!RootSceneInfo || !whitened) return;

  const Rect page = RootSceneInfo->Page();
  texelsPerUnit_ = ShownTexelsPerUnit(*frame);
  frame->SetSize(page.size);
  const Texture mainSVGTexture = RenderArea(*RootSceneInfo, page, texelsPerUnit_);

  for (size_t i = 0; i < read->groups.size(); ++i) {
    const PictureGroup& group = read->groups[i];
    const std::string groupName = isBG ? group.id : "Prop_" + std::to_string(i);
    const Ref<Object> parts = frame->Find(groupName + "/" + propChild);
    for (size_t j = 0; j < group.parts.size() && parts; ++j) {
      const PicturePart& part = group.parts[j];
      const Ref<Object> holder = parts->Find("SubProp_" + std::to_string(j));
      const std::optional<Rect> bounds = whitened->Bounds(part.id);
      if (!holder || !bounds) continue;
      // Over exactly its part of the drawing, whatever the template says.
      holder->SetAnchors({0.5f, 0.5f});
      holder->pivot = {0.5f, 0.5f};
      holder->SetWorldPosition(frame->ToWorld(bounds->Centre() - page.Centre()));
      holder->SetSize(bounds->size);
      const Texture raster = RenderArea(*whitened, *bounds, texelsPerUnit_, part.id);
      holder->GetOrAdd<Image>().sprite = Sprite(raster, name + "#" + part.id);
      if (!part.regionColour) continue;
      if (!letterColoring) continue;
      letterColoring->PopulateColorSet(*part.regionColour);
      IndividualColorPainter& painter = holder->GetOrAdd<IndividualColorPainter>();
      painter.SetMyUniqueID(letterColoring->GetUniqueColorIndex(*part.regionColour));
      painter.SetMyUniqueTexture(raster, texelsPerUnit_);
    }
  }

  if (!letterColoring) return;
  if (isBG) {
    if (dragInputController) dragInputController->SetSizeOfRect(page.size.x, page.size.y, frame);
    letterColoring->SetMainTexture(mainSVGTexture.Pixels(), texelsPerUnit_);
  } else {
    letterColoring->ModifyMainTexture(mainSVGTexture.Pixels(), frame->anchoredPosition.x,
                                      frame->anchoredPosition.y);
  }
}

}  // namespace tovin
