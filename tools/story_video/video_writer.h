// Writes an MP4 file: H.264 pictures and AAC sound, with its index first, so that playing can begin before
// the whole file is read and a file cut short is known at once.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/bitmap.h"

namespace tovin {

class VideoWriter {
 public:
  // Throws std::runtime_error when the file or an encoder cannot be opened.
  VideoWriter(const std::string& path, int width, int height, int framesPerSecond);
  ~VideoWriter();

  // Row 0 at the bottom, as the renderer gives it; of the size given above.
  void AddPicture(const Bitmap& picture);
  // The whole sound, 48 kHz interleaved stereo, and then the end of the file.
  void Finish(std::span<const float> sound);

 private:
  struct Streams;
  std::unique_ptr<Streams> streams_;
};

}  // namespace tovin
