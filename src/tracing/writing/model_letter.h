#pragma once

#include <memory>
#include <string>

#include "engine/render/graphic.h"
#include "engine/render/texture.h"
#include "tracing/writing/writing_rules.h"

namespace tovin {

class Library;
class Svg;
struct Coverage;

// The letter to be copied. Its shape comes from a drawing or a picture and is shown in `colour`, with edges
// made for the display's own pixels.
class ModelLetter : public Graphic {
 public:
  const Library* letterAssetBundle = nullptr;

  // What cannot be loaded is logged.
  void LoadLetterFunction(const std::string& letter);
  bool ShowsPicture() const { return static_cast<bool>(picture_); }

  void Draw(Painter& painter) override;
  Depiction Depict() const override;

 private:
  void OnCreate() override;
  void LoadDrawing(ModelSource source);
  bool LoadPicture(const std::string& loadName);
  Coverage Shape(Vec2 pixels) const;

  std::string actualLetterName;
  std::shared_ptr<Svg> drawing_;
  std::vector<std::string> nodes_;
  Rect area_;  // Of the drawing.
  Texture picture_;
  Texture shown_;
  float shownDensity_ = 0;
};

}  // namespace tovin
