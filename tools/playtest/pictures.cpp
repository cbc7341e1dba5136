// The driver's camera.
#include "engine/render/renderer.h"
#include "platform/files.h"
#include "playtest/driver_state.h"

namespace tovin {
namespace {

constexpr int kMostStripFrames = 48;

void SavePicture(const Bitmap& picture, const std::string& pngFile) {
  if (picture.Empty()) throw DriverError("nothing could be drawn");
  if (!WriteFile(pngFile, picture.EncodePng())) throw DriverError("cannot write " + pngFile);
}

}  // namespace

void Driver::Draw() { DrawSceneOffScreen(); }

void Driver::Shot(const std::string& pngFile) { SavePicture(CaptureFrame(), pngFile); }

void Driver::Strip(const std::string& pngFile, int frames, float seconds) {
  // At least two, since the times below divide by frames - 1; the upper bound limits a bitmap that
  // is as wide as all the frames side by side.
  if (frames < 2 || frames > kMostStripFrames) {
    throw DriverError("a strip has from 2 to " + std::to_string(kMostStripFrames) + " frames");
  }
  const int width = WindowSize().x;
  Bitmap strip(width * frames, WindowSize().y);
  int stepped = 0;
  for (int frame = 0; frame < frames; ++frame) {
    // Counted from the start of the strip, with only the difference stepped, so that rounding does
    // not add up. Five frames over 2 seconds fall at 0, 0.5, 1, 1.5 and 2.
    const int due = FramesIn(seconds * frame / (frames - 1));
    Step(due - stepped);
    stepped = due;
    strip.Paste(CaptureFrame(), width * frame, 0);
  }
  SavePicture(strip, pngFile);
}

}  // namespace tovin
