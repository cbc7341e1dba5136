// The layers of the letter on the board. Each works out its pixels only when it is drawn.
#pragma once

#include <memory>

#include "engine/render/graphic.h"
#include "tracing/classic/board/coverage.h"
#include "tracing/classic/rules/stroke_mask.h"
#include "tracing/common/letter_files.h"

namespace tovin {

// A letter that is ready to be traced.
struct PreparedLetter : LetterFiles {
  StrokeMask strokeMask;

  int StrokeCount() const { return std::ssize(layout.strokes); }
};

// Fills its object's rectangle with a shape in one colour.
class LetterLayer : public Graphic {
 public:
  // `density` is how many pixels of the display go to one of the letter's. No letter shows nothing.
  void Show(std::shared_ptr<const PreparedLetter> letter, float density);
  void Draw(Painter& painter) override;

 protected:
  // Brings the texture up to date. It is none after Show.
  virtual void Refresh() = 0;
  void Upload(const Coverage& shape) { UploadRows(shape, 0, shape.height); }
  void UploadRows(const Coverage& shape, int first, int end);

  std::shared_ptr<const PreparedLetter> letter_;
  float density_ = 1;
  Texture texture_;
};

// The whole letter, to be traced over.
class LetterModel : public LetterLayer {
  void Refresh() override;
};

class LetterOutline : public LetterLayer {
  void Refresh() override;
};

// As much of the letter as has been traced.
class LetterInk : public LetterLayer {
 public:
  struct Progress {
    int strokes = 0;  // Finished ones.
    int points = 0;   // Of the next.
    bool operator==(const Progress&) const = default;
  };

  Progress progress;

 private:
  void Refresh() override;
  // The first so many strokes together.
  const Coverage& Shape(int strokes);
  void BrushOn();

  std::vector<Coverage> shapes_;
  Coverage ink_;
  Progress inked_;
};

}  // namespace tovin
