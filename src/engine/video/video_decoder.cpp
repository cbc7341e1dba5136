#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace tovin {
namespace {

// How far ahead of the clock the thread reads: enough to ride out a slow frame, little enough to keep
// memory low (a picture of 960x540 is 2 MB).
constexpr size_t kFramesAhead = 4;
constexpr size_t kMostFrames = 12;
constexpr double kSoundAheadSeconds = 0.5;
constexpr double kMostSoundSeconds = 3;
// A decoder may stumble over a damaged packet or two; more than this and the file is not worth showing.
constexpr int kMostBadPackets = 8;
// A file whose last picture comes sooner than this before its stated length has been cut short.
constexpr double kShortfallSeconds = 1;
// What the game will show at all: a file that claims more is damaged or hostile.
constexpr int kWidestPicture = 3840;
constexpr int kTallestPicture = 2160;
constexpr double kLongestSeconds = 4 * 60 * 60;
// Sound that begins later than this after the picture is padded with no more silence than this.
constexpr double kLatestSoundStartSeconds = 10;

std::string Describe(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct FormatCloser {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecCloser {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerFreer {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerFreer {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

struct Failure {
  std::string why;
};

}  // namespace

struct VideoDecoder::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  State state = State::Opening;
  std::string error;
  double length = 0;
  bool hasSound = false;

  std::deque<VideoFrame> frames;
  bool fileEnded = false;
  std::deque<float> sound;
  int64_t soundFramesRead = 0;
  int64_t soundFramesMade = 0;
  bool stopping = false;
  std::thread thread;

  double SoundAhead() const { return static_cast<double>(soundFramesMade - soundFramesRead) / kSampleRate; }
  bool WantsMore() const {
    if (stopping || fileEnded || state == State::Failed) return false;
    // The next picture is always wanted, however far ahead the sound is.
    if (frames.empty()) return true;
    const double soundAhead = hasSound ? SoundAhead() : 0;
    if (frames.size() >= kMostFrames || soundAhead >= kMostSoundSeconds) return false;
    return frames.size() < kFramesAhead || (hasSound && soundAhead < kSoundAheadSeconds);
  }
  void Fail(std::string why) {
    const std::lock_guard lock(mutex);
    state = State::Failed;
    error = std::move(why);
    wake.notify_all();
  }
};

namespace {

// The sound as the mixer reads it: silence while the decoder catches up, and an end only at the real end.
class DecodedSound : public SampleSource {
 public:
  explicit DecodedSound(std::shared_ptr<VideoDecoder::Shared> shared) : shared_(std::move(shared)) {}

  size_t Read(std::span<float> samples) override {
    VideoDecoder::Shared& shared = *shared_;
    const std::lock_guard lock(shared.mutex);
    const size_t given = std::min(samples.size(), shared.sound.size());
    std::copy_n(shared.sound.begin(), given, samples.begin());
    shared.sound.erase(shared.sound.begin(), shared.sound.begin() + static_cast<std::ptrdiff_t>(given));
    shared.soundFramesRead += static_cast<int64_t>(given / kChannels);
    shared.wake.notify_all();
    const bool over = shared.fileEnded || shared.state == VideoDecoder::State::Failed || shared.stopping;
    if (given == samples.size() || over) return given;
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(given), samples.end(), 0.f);
    return samples.size();
  }

 private:
  std::shared_ptr<VideoDecoder::Shared> shared_;
};

// One stream and its decoder.
struct Track {
  int index = -1;
  AVStream* stream = nullptr;
  std::unique_ptr<AVCodecContext, CodecCloser> codec;
  int badPackets = 0;

  double TimeOf(const AVFrame& frame) const {
    const int64_t stamp = frame.best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE) return -1;
    const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // In doubles: a damaged file's stamps may lie at either end of the range.
    return (static_cast<double>(stamp) - static_cast<double>(start)) * av_q2d(stream->time_base);
  }
};

// The reading and decoding, all on the decoder's thread.
class Reader {
 public:
  Reader(VideoDecoder::Shared& shared, const std::string& path) : shared_(shared) { Open(path); }

  // False at the end of the file.
  bool Step() {
    const int read = av_read_frame(format_.get(), packet_.get());
    if (read == AVERROR_EOF) {
      Decode(picture_, nullptr);
      if (sound_.codec) Decode(sound_, nullptr);
      return false;
    }
    if (read < 0) throw Failure{"it cannot be read (" + Describe(read) + ")"};
    if (packet_->stream_index == picture_.index) Decode(picture_, packet_.get());
    if (packet_->stream_index == sound_.index) Decode(sound_, packet_.get());
    av_packet_unref(packet_.get());
    return true;
  }

  double LastPictureTime() const { return lastPictureTime_; }

 private:
  void Open(const std::string& path) {
    AVFormatContext* format = nullptr;
    if (const int opened = avformat_open_input(&format, path.c_str(), nullptr, nullptr); opened < 0) {
      throw Failure{"it cannot be opened (" + Describe(opened) + ")"};
    }
    format_.reset(format);
    if (avformat_find_stream_info(format, nullptr) < 0) throw Failure{"it is not a video"};
    picture_ = OpenTrack(AVMEDIA_TYPE_VIDEO);
    if (!picture_.codec) throw Failure{"it holds no picture"};
    sound_ = OpenTrack(AVMEDIA_TYPE_AUDIO);
    CheckWhole();

    const AVCodecContext& codec = *picture_.codec;
    CheckPictureKind(codec.width, codec.height, codec.pix_fmt);
    width_ = codec.width;
    height_ = codec.height;
    pixelFormat_ = codec.pix_fmt;
    scaler_.reset(sws_getContext(width_, height_, codec.pix_fmt, width_, height_, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) throw Failure{"its pictures are of an unknown kind"};
    if (sound_.codec) OpenResampler();

    const double length =
        format->duration != AV_NOPTS_VALUE
            ? static_cast<double>(format->duration) / AV_TIME_BASE
            : static_cast<double>(picture_.stream->duration) * av_q2d(picture_.stream->time_base);
    if (!std::isfinite(length) || length <= 0 || length > kLongestSeconds) {
      throw Failure{"its length cannot be right"};
    }
    const std::lock_guard lock(shared_.mutex);
    shared_.hasSound = sound_.codec != nullptr;
    shared_.length = length;
  }

  // Before the scaler is made for them: it aborts the whole game on sizes and kinds it refuses.
  static void CheckPictureKind(int width, int height, int format) {
    if (width <= 0 || height <= 0) throw Failure{"its pictures have no size"};
    if (width > kWidestPicture || height > kTallestPicture) {
      throw Failure{"its pictures are too large (" + std::to_string(width) + "x" + std::to_string(height) +
                    ")"};
    }
    if (format < 0 || !sws_isSupportedInput(static_cast<AVPixelFormat>(format))) {
      throw Failure{"its pictures are of an unknown kind"};
    }
  }

  Track OpenTrack(AVMediaType type) const {
    Track track;
    const AVCodec* decoder = nullptr;
    track.index = av_find_best_stream(format_.get(), type, -1, -1, &decoder, 0);
    if (track.index < 0 || !decoder) return {};
    track.stream = format_->streams[track.index];
    track.codec.reset(avcodec_alloc_context3(decoder));
    if (!track.codec || avcodec_parameters_to_context(track.codec.get(), track.stream->codecpar) < 0 ||
        avcodec_open2(track.codec.get(), decoder, nullptr) < 0) {
      throw Failure{std::string("its ") + av_get_media_type_string(type) + " cannot be decoded"};
    }
    return track;
  }

  // A file's index says where its last packet lies, so a file cut short is known before it is played.
  void CheckWhole() const {
    const int64_t size = avio_size(format_->pb);
    if (size <= 0) return;
    for (const Track* track : {&picture_, &sound_}) {
      if (!track->stream) continue;
      const int entries = avformat_index_get_entries_count(track->stream);
      if (entries == 0) continue;
      const AVIndexEntry* last = avformat_index_get_entry(track->stream, entries - 1);
      // Compared so that no offset, however wild, can overflow.
      if (last && (last->pos < 0 || last->pos > size - last->size)) throw Failure{"the file is cut short"};
    }
  }

  void OpenResampler() {
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* resampler = nullptr;
    AVCodecContext& codec = *sound_.codec;
    if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, kSampleRate, &codec.ch_layout,
                            codec.sample_fmt, codec.sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler) < 0) {
      swr_free(&resampler);
      throw Failure{"its sound is of an unknown kind"};
    }
    resampler_.reset(resampler);
  }

  void Decode(Track& track, const AVPacket* packet) {
    const int sent = avcodec_send_packet(track.codec.get(), packet);
    if (sent < 0 && sent != AVERROR_EOF && ++track.badPackets > kMostBadPackets) {
      throw Failure{"it is damaged (" + Describe(sent) + ")"};
    }
    while (avcodec_receive_frame(track.codec.get(), frame_.get()) == 0) {
      if (&track == &picture_) {
        KeepPicture();
      } else {
        KeepSound();
      }
      av_frame_unref(frame_.get());
    }
  }

  void KeepPicture() {
    const AVFrame& frame = *frame_;
    // A damaged stream may change its pictures on the way, and the scaler would write a picture of one size
    // into a bitmap of another.
    if (frame.width != width_ || frame.height != height_ || frame.format != pixelFormat_) {
      throw Failure{"its pictures change their size or kind"};
    }
    VideoFrame kept{.time = picture_.TimeOf(frame), .picture = Bitmap(frame.width, frame.height)};
    if (kept.time < 0) kept.time = lastPictureTime_ + FramePeriod();
    // Written from the last row up, so that row 0 is the bottom one.
    const int stride = frame.width * 4;
    uint8_t* bottom = reinterpret_cast<uint8_t*>(kept.picture.Pixels().data()) + stride * (frame.height - 1);
    uint8_t* planes[4] = {bottom};
    int strides[4] = {-stride};
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    lastPictureTime_ = kept.time;

    const std::lock_guard lock(shared_.mutex);
    shared_.frames.push_back(std::move(kept));
    if (shared_.state == VideoDecoder::State::Opening) shared_.state = VideoDecoder::State::Ready;
    shared_.wake.notify_all();
  }

  double FramePeriod() const {
    const AVRational rate = picture_.stream->avg_frame_rate;
    return rate.num > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
  }

  void KeepSound() {
    const AVFrame& frame = *frame_;
    const int most = swr_get_out_samples(resampler_.get(), frame.nb_samples);
    std::vector<float> samples(static_cast<size_t>(std::max(most, 0)) * kChannels);
    uint8_t* out = reinterpret_cast<uint8_t*>(samples.data());
    const int made = swr_convert(resampler_.get(), &out, most,
                                 const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    if (made <= 0) return;
    samples.resize(static_cast<size_t>(made) * kChannels);

    const std::lock_guard lock(shared_.mutex);
    // The sound is laid on the picture's timeline: a late start is filled with silence.
    if (shared_.soundFramesMade == 0 && shared_.sound.empty()) {
      const double start = std::min(sound_.TimeOf(frame), kLatestSoundStartSeconds);
      if (start > 0) shared_.sound.resize(static_cast<size_t>(start * kSampleRate) * kChannels, 0.f);
      shared_.soundFramesMade = static_cast<int64_t>(shared_.sound.size() / kChannels);
    }
    shared_.sound.insert(shared_.sound.end(), samples.begin(), samples.end());
    shared_.soundFramesMade += made;
  }

  VideoDecoder::Shared& shared_;
  std::unique_ptr<AVFormatContext, FormatCloser> format_;
  Track picture_;
  Track sound_;
  std::unique_ptr<SwsContext, ScalerFreer> scaler_;
  std::unique_ptr<SwrContext, ResamplerFreer> resampler_;
  std::unique_ptr<AVPacket, PacketFreer> packet_{av_packet_alloc()};
  std::unique_ptr<AVFrame, FrameFreer> frame_{av_frame_alloc()};
  // What the scaler was made for.
  int width_ = 0;
  int height_ = 0;
  int pixelFormat_ = AV_PIX_FMT_NONE;
  double lastPictureTime_ = -1;
};

void Run(VideoDecoder::Shared& shared, const std::string& path) {
  try {
    Reader reader(shared, path);
    while (true) {
      {
        std::unique_lock lock(shared.mutex);
        shared.wake.wait(lock, [&] { return shared.stopping || shared.WantsMore(); });
        if (shared.stopping) return;
      }
      if (reader.Step()) continue;
      std::unique_lock lock(shared.mutex);
      shared.fileEnded = true;
      shared.wake.notify_all();
      const bool opened = shared.state != VideoDecoder::State::Opening;
      const bool whole = reader.LastPictureTime() >= shared.length - kShortfallSeconds;
      lock.unlock();
      if (!opened) throw Failure{"it holds no picture"};
      if (!whole) throw Failure{"the file is cut short"};
      return;
    }
  } catch (const Failure& failure) {
    LogWarning("The video {} cannot be played: {}", path, failure.why);
    shared.Fail(failure.why);
  } catch (const std::exception& error) {
    // Nothing may leave the thread, or the whole game would end: a damaged file is only a file.
    LogWarning("The video {} cannot be played: {}", path, error.what());
    shared.Fail("it cannot be read");
  }
}

}  // namespace

VideoDecoder::VideoDecoder(std::string path) : shared_(std::make_shared<Shared>()) {
  // The libraries' own complaints about a damaged file would only repeat, less clearly, what Error() says.
  static std::once_flag quietened;
  std::call_once(quietened, [] { av_log_set_level(AV_LOG_FATAL); });
  shared_->thread = std::thread([&shared = *shared_, path = std::move(path)] { Run(shared, path); });
}

VideoDecoder::~VideoDecoder() {
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->wake.notify_all();
  shared_->thread.join();
}

VideoDecoder::State VideoDecoder::Current() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->state;
}

std::string VideoDecoder::Error() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->error;
}

double VideoDecoder::Length() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->state == State::Ready ? shared_->length : 0;
}

void VideoDecoder::AwaitPicture(double clock, double seconds) {
  std::unique_lock lock(shared_->mutex);
  const Shared& shared = *shared_;
  shared_->wake.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
    if (shared.state != State::Ready) return shared.state == State::Failed;
    return shared.fileEnded || (!shared.frames.empty() && shared.frames.back().time > clock);
  });
}

std::optional<VideoFrame> VideoDecoder::TakeFrameDue(double clock) {
  const std::lock_guard lock(shared_->mutex);
  std::deque<VideoFrame>& frames = shared_->frames;
  while (frames.size() >= 2 && frames[1].time <= clock) frames.pop_front();
  if (frames.empty() || frames.front().time > clock) return std::nullopt;
  VideoFrame due = std::move(frames.front());
  frames.pop_front();
  shared_->wake.notify_all();
  return due;
}

bool VideoDecoder::PictureEnded() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->fileEnded && shared_->frames.empty();
}

std::shared_ptr<SampleSource> VideoDecoder::Sound() const { return std::make_shared<DecodedSound>(shared_); }

bool VideoDecoder::HasSound() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->hasSound;
}

void VideoDecoder::DropSoundBefore(double clock) {
  const std::lock_guard lock(shared_->mutex);
  const auto due = static_cast<int64_t>(clock * kSampleRate);
  const auto dropped = static_cast<size_t>(std::clamp<int64_t>(
      due - shared_->soundFramesRead, 0, static_cast<int64_t>(shared_->sound.size() / kChannels)));
  shared_->sound.erase(shared_->sound.begin(),
                       shared_->sound.begin() + static_cast<std::ptrdiff_t>(dropped * kChannels));
  shared_->soundFramesRead += static_cast<int64_t>(dropped);
  shared_->wake.notify_all();
}

double VideoDecoder::SoundPlayed() const {
  const std::lock_guard lock(shared_->mutex);
  return static_cast<double>(shared_->soundFramesRead) / kSampleRate;
}

}  // namespace tovin
