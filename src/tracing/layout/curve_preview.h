#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace tovin {

class BaseCurve;

// A development aid: draws every kind of curve through the positions of its object's children.
class CurvePreview : public Component {
 public:
  // Set it to have the curves drawn again.
  bool dirty = true;
  float tension = 0.5f;

  static void Describe(Schema& schema);

 protected:
  void OnActivate() override { dirty = true; }
  void OnDestroy() override { RemoveLines(); }

 private:
  void OnFrame() override;
  // Answers the number of divisions drawn.
  int AddLine(std::string name, const BaseCurve& curve, Colour colour);
  void RemoveLines();

  // They stand at the top of the scene, since a child would count as a control point.
  std::vector<Ref<Object>> lines_;
};

}  // namespace tovin
