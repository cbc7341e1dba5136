#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class LetterHolder;

// The line that is being drawn out of a letter, and those that join the pairs found.
class MatchLines : public Component {
 public:
  // Off: the line is a plain stretched box that points at the finger.
  bool lineRendererUsed = true;

  static void Describe(Schema& schema);

  // The points are in the world. The first call of a press makes the line.
  void DrawALine(Vec2 StartPoint, Vec2 Endpoint, LetterHolder& from);
  void DropLine() { Destroy(current_); }
  void FinishLine(LetterHolder& from, LetterHolder& to);
  void RedrawLinePositions();
  void Clear();

 private:
  struct Finished {
    Ref<Object> line;
    Ref<LetterHolder> from;
    Ref<LetterHolder> to;
  };

  void DrawBox(Vec2 span, LetterHolder& from);

  Sprite changeTexture;  // The look of a finished line.
  Ref<Object> current_;
  std::vector<Finished> finished_;
};

// Runs through the frames of the picture strip on its object's Line.
class MatchLineStrip : public Component {
 public:
  static void Describe(Schema& schema);

 private:
  void OnFrame() override;

  int _uvTieX = 1;
  int _uvTieY = 1;
  int _fps = 10;
};

}  // namespace tovin
