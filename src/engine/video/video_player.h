#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tovin {

class Image;
class Voice;
class VideoDecoder;

// Plays a video file into the Image of its object, its sound through the mixer, by the game clock; the
// clock leans towards the sound that has been heard, so the two keep together.
//   <object name="Video" size="960,540"><Image colour="black" mode="fit"/><VideoPlayer/></object>
//   player->url = path; player->Prepare(); player->Play();
class VideoPlayer : public Component {
 public:
  // Opening a local file takes a moment; one that takes longer than this is given up.
  static constexpr float kMostPrepareSeconds = 10;

  std::string url;
  // Each is raised in the frame in which it happens.
  Event<> prepareCompleted;
  Event<> loopPointReached;  // The end.
  // Why the file cannot be played. The player is then empty again, and needs a Prepare.
  Event<const std::string&> errorReceived;

  VideoPlayer();
  ~VideoPlayer() override;
  static void Describe(Schema& schema);

  // Opens `url` afresh, on a thread of its own; whatever played stops.
  void Prepare();
  // Once prepared; asked earlier, it plays as soon as it is. Resumes from a pause.
  void Play();
  void Pause();
  void Stop();

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // Seconds of the video shown so far, and its whole length (0 until prepared).
  double clock() const { return clock_; }
  double length() const { return length_; }
  // For measuring, since Prepare: how far apart, at most, the picture shown and the sound heard were on
  // average, or without sound, a picture and the clock that showed it.
  double MostDrift() const { return mostDrift_; }

 protected:
  void OnCreate() override;
  void OnDeactivate() override;

 private:
  void OnFrame() override;
  void AwaitPrepared();
  void Advance();
  void FollowSound();
  void Show(Bitmap picture);
  void StartSound();
  void StopSound();
  void Fail(const std::string& why);

  Ref<Image> image_;
  Texture texture_;
  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<Voice> voice_;
  double clock_ = 0;
  double length_ = 0;
  double mostDrift_ = 0;
  double drift_ = 0;
  float waitedSeconds_ = 0;
  bool prepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool playWhenPrepared_ = false;
};

}  // namespace tovin
