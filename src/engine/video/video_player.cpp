#include "engine/video/video_player.h"

#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/video/video_decoder.h"

namespace tovin {
namespace {

// The clock closes this share of its distance from the sound each frame: a third of a second smooths out
// the device's buffering without letting them drift apart.
constexpr double kFollowShare = 0.05;
// Further apart than this (the sound stalled, or caught up after a stall) the clock jumps to the sound.
constexpr double kJumpSeconds = 0.25;
// The average distance between sound and picture is measured from this far in, once it has settled.
constexpr double kDriftSettleSeconds = 1;
// How long a frame may wait for a picture that the decoder has not made yet: about three frames.
constexpr double kMostPictureWaitSeconds = 0.05;

}  // namespace

TOVIN_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Schema& schema) { schema.Field("url", &VideoPlayer::url); }

void VideoPlayer::OnCreate() { image_ = Self().Get<Image>(); }

void VideoPlayer::OnDeactivate() { Stop(); }

void VideoPlayer::Prepare() {
  Stop();
  decoder_ = std::make_unique<VideoDecoder>(url);
}

void VideoPlayer::Play() {
  if (!decoder_) return;
  if (!prepared_) {
    playWhenPrepared_ = true;
    return;
  }
  playing_ = true;
  paused_ = false;
  StartSound();
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  if (voice_) voice_->paused = true;
}

void VideoPlayer::Stop() {
  StopSound();
  decoder_.reset();
  clock_ = length_ = mostDrift_ = drift_ = 0;
  waitedSeconds_ = 0;
  prepared_ = playing_ = paused_ = playWhenPrepared_ = false;
}

void VideoPlayer::OnFrame() {
  if (!decoder_) return;
  if (!prepared_) return AwaitPrepared();
  if (decoder_->Current() == VideoDecoder::State::Failed) return Fail(decoder_->Error());
  if (playing_) Advance();
}

void VideoPlayer::AwaitPrepared() {
  decoder_->AwaitPicture(0, kMostPictureWaitSeconds);
  switch (decoder_->Current()) {
    case VideoDecoder::State::Failed: return Fail(decoder_->Error());
    case VideoDecoder::State::Opening:
      if ((waitedSeconds_ += Clock::kStep) > kMostPrepareSeconds) Fail("it takes too long to open");
      return;
    case VideoDecoder::State::Ready: break;
  }
  prepared_ = true;
  length_ = decoder_->Length();
  if (std::optional<VideoFrame> first = decoder_->TakeFrameDue(0)) Show(std::move(first->picture));
  prepareCompleted();
  if (std::exchange(playWhenPrepared_, false) && decoder_) Play();
}

void VideoPlayer::Advance() {
  clock_ += Clock::kStep;
  if (voice_) {
    FollowSound();
  } else {
    decoder_->DropSoundBefore(clock_);
  }
  clock_ = std::min(clock_, length_);
  decoder_->AwaitPicture(clock_, kMostPictureWaitSeconds);
  if (std::optional<VideoFrame> due = decoder_->TakeFrameDue(clock_)) {
    if (!voice_) mostDrift_ = std::max(mostDrift_, std::abs(due->time - clock_));
    Show(std::move(due->picture));
  }
  if (!decoder_->PictureEnded()) return;
  playing_ = false;
  StopSound();
  loopPointReached();
}

void VideoPlayer::FollowSound() {
  const Mixer* mixer = DeviceMixer();
  const double heard = std::max(0.0, decoder_->SoundPlayed() - (mixer ? mixer->LatencySeconds() : 0));
  const double apart = heard - clock_;
  clock_ = std::abs(apart) > kJumpSeconds ? heard : clock_ + apart * kFollowShare;
  // The device takes its sound a buffer at a time, so the two are compared on average, not frame by frame.
  drift_ += (heard - clock_ - drift_) * kFollowShare;
  if (clock_ > kDriftSettleSeconds) mostDrift_ = std::max(mostDrift_, std::abs(drift_));
}

void VideoPlayer::Show(Bitmap picture) {
  if (!image_) return;
  if (texture_ &&
      texture_.Size() == Vec2(static_cast<float>(picture.Width()), static_cast<float>(picture.Height()))) {
    texture_.Edit() = std::move(picture);
    return;
  }
  texture_ = Texture(std::move(picture));
  image_->sprite = Sprite(texture_, "video");
  image_->colour = palette::kWhite;  // Until then it shows whatever colour the template gave it.
}

void VideoPlayer::StartSound() {
  if (voice_) {
    voice_->paused = false;
    return;
  }
  Mixer* mixer = DeviceMixer();
  if (!mixer || !decoder_->HasSound()) return;
  voice_ = std::make_shared<Voice>(decoder_->Sound());
  mixer->Add(voice_);
}

void VideoPlayer::StopSound() {
  if (voice_) voice_->stopped = true;
  voice_.reset();
}

void VideoPlayer::Fail(const std::string& why) {
  Stop();
  errorReceived(why);
}

}  // namespace tovin
