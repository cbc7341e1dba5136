#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tovin {

class DragInputController;
class Image;
class LetterColoring;
class Library;
class Svg;

// A drawing of the coloring pack, as read from its ".svg" asset.
struct SvgTextAsset {
  std::string name;  // Such as "A.svg" or "BG 01.svg".
  std::string text;
};

// Turns the background and the letter of the coloring screen into what the brush needs. Each picture N of
// the pack is a drawing "N.svg" and a template "pictures/N" whose objects mirror the drawing's groups
// (docs/coloring.md). Loading one places the template under "SafeArea", renders each part of the drawing
// onto its object at the size the picture is shown, gives each part that is not black a painter bound to
// its fill colour's region, and builds the region map: the background's, then the letter pasted into it.
class SvgHandler : public Component {
 public:
  static constexpr const char* svgExtension = ".svg";
  static constexpr const char* prefabExtension = ".prefab";
  static constexpr const char* propChild = "PropChild";
  static constexpr const char* kTemplateFolder = "pictures/";

  // The background named nameOfSVG; it empties the region map first.
  void LoadSVG(const std::string& nameOfSVG, const Library* modebundle);
  void LoadLetterSVG(const std::string& nameOfSVG, const Library* modebundle);
  // Processes a loaded drawing, whose template is already in place, as the background or as the letter.
  void PopulateSprite(const SvgTextAsset& svgTextAsset, bool isBG);
  // The test that tells artwork from regions: alpha is not looked at.
  static bool isBlackColor(float r, float g, float b, float a);

  // The texels to a unit at which the last picture was made.
  float TexelsPerUnit() const { return texelsPerUnit_; }
  // Where a picture stands under "SafeArea", and at what scale, from its next load on: the screen's layout
  // keeps it clear of the panel.
  void SetPicturePlace(Vec2 place, float scale);

 private:
  // The screen's other parts, wherever they were added.
  void FindSiblings();
  Object& PicturesParent() const;
  Ref<Object> PictureNamed(const std::string& name) const;
  // Places the picture's template under "SafeArea". Without a template it places an empty stand-in of the
  // picture's name and gives none.
  Ref<Object> PlaceTemplate(const std::string& name, const Library* modebundle);
  void Load(const std::string& nameOfSVG, const Library* modebundle, bool isBG);
  void PasteLetter(const Object& letter, const Rect& page);

  std::shared_ptr<Svg> RootSceneInfo;
  Ref<Image> mainBGImage;
  Ref<LetterColoring> letterColoring;
  Ref<DragInputController> dragInputController;
  float texelsPerUnit_ = 1;
  Vec2 picturePlace_{-100, 0};
  float pictureScale_ = 1;
};

}  // namespace tovin
