#include "tracing/classic/board/letter_graphics.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Points lie 2 pixels apart, far closer than the brush needs.
constexpr int kPointsToADab = 4;

}  // namespace

// One of the letter's three layers, which differ only in the shape that LetterLayer draws.
TOVIN_COMPONENT(LetterModel);
// One of the letter's three layers, which differ only in the shape that LetterLayer draws.
TOVIN_COMPONENT(LetterOutline);
// One of the letter's three layers, which differ only in the shape that LetterLayer draws.
TOVIN_COMPONENT(LetterInk);

void LetterLayer::Show(std::shared_ptr<const PreparedLetter> letter, float density) {
  letter_ = std::move(letter);
  density_ = density;
  texture_ = {};
}

void LetterLayer::Draw(Painter& painter) {
  if (!letter_) return;
  Refresh();
  painter.Draw(texture_, Self().LocalRect(), colour);
}

void LetterLayer::UploadRows(const Coverage& shape, int first, int end) {
  if (!texture_) texture_ = Texture::AlphaOnly(shape.width, shape.height);
  first = std::max(first, 0);
  end = std::min(end, shape.height);
  if (first < end) texture_.WriteAlpha(0, first, shape.width, end - first, shape.Row(first));
}

void LetterModel::Refresh() {
  if (!texture_) Upload(Coverage::OfStrokes(letter_->strokeMask, letter_->StrokeCount(), density_));
}

void LetterOutline::Refresh() {
  if (!texture_) Upload(Coverage::OfPicture(letter_->outline.Pixels(), density_));
}

void LetterInk::Refresh() {
  if (!texture_) shapes_.clear();
  if (!texture_ || progress.strokes != inked_.strokes || progress.points < inked_.points) {
    inked_ = {progress.strokes, 0};
    Upload(ink_ = Shape(progress.strokes));
  } else if (std::ssize(shapes_) <= letter_->StrokeCount()) {
    Shape(std::ssize(shapes_));  // One a frame, while the letter is still springing up.
  }
  if (progress != inked_) BrushOn();
}

const Coverage& LetterInk::Shape(int strokes) {
  while (std::ssize(shapes_) <= strokes) {
    shapes_.push_back(Coverage::OfStrokes(letter_->strokeMask, std::ssize(shapes_), density_));
  }
  return shapes_[strokes];
}

void LetterInk::BrushOn() {
  const LetterStroke& stroke = letter_->layout.strokes[progress.strokes];
  const Coverage& shape = Shape(progress.strokes + 1);
  const float radius = stroke.eraseRadius * density_;
  float lowest = shape.height;
  float highest = 0;
  for (int index = inked_.points; index < progress.points; ++index) {
    if (index % kPointsToADab != 0 && index != progress.points - 1) continue;
    const Vec2 centre = letter_->layout.ToTexture(stroke.points[index]) * density_;
    ink_.Reveal(shape, centre, radius);
    lowest = std::min(lowest, centre.y);
    highest = std::max(highest, centre.y);
  }
  UploadRows(ink_, lowest - radius - 1, highest + radius + 2);
  inked_ = progress;
}

}  // namespace tovin
