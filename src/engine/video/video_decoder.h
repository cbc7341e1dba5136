// Reads a video file on a thread of its own, a little ahead of the clock that plays it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace tovin {

class SampleSource;

struct VideoFrame {
  double time = 0;  // Seconds from the start of the video.
  Bitmap picture;   // Row 0 at the bottom, as textures have it.
};

class VideoDecoder {
 public:
  enum class State { Opening, Ready, Failed };

  // Opening starts at once, on the decoder's thread: nothing here waits for the file.
  explicit VideoDecoder(std::string path);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Ready once the file is open and its first picture decoded. Failed is final, and Error says why.
  State Current() const;
  std::string Error() const;
  // In seconds, from the file's own header; 0 until Ready.
  double Length() const;

  // Waits, for at most `seconds`, until the picture due at `clock` is decoded, or the file is open when it
  // is not yet. A decoder that keeps ahead is never waited for; one that falls behind, as on a virtual
  // clock that runs as fast as it can, is, and so every run shows the same pictures.
  void AwaitPicture(double clock, double seconds);
  // The latest picture due at `clock`, if a newer one than last time is due; the ones it passes over are
  // dropped. Also lets the decoder read further ahead.
  std::optional<VideoFrame> TakeFrameDue(double clock);
  // Every picture has been taken and the file read to its end.
  bool PictureEnded() const;
  // The sound, 48 kHz stereo, to be read as it is played. Without a sound device, call DropSoundBefore.
  std::shared_ptr<SampleSource> Sound() const;
  bool HasSound() const;
  // Throws away the sound up to `clock`, which nobody is going to hear.
  void DropSoundBefore(double clock);
  // Seconds of sound read from Sound() so far: the clock as the listener hears it.
  double SoundPlayed() const;

  // What the decoder's thread and the sound share with the game.
  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace tovin
