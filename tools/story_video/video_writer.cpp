/*
 * Encodes pictures as they arrive and the sound in one go at the end, and joins both into one MP4.
 * The constructor opens both encoders and writes the header, AddPicture converts and encodes one
 * bitmap, and Finish encodes the sound and writes the file's body. Until then the encoded packets
 * wait in memory in Streams, which also owns the FFmpeg objects that the steps share. Calls must
 * come in that order, with Finish once and last, because a drained encoder takes no more frames.
 */
#include "story_video/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/audio/opus_stream.h"

namespace tovin {
namespace {

// Flat cartoon pictures compress well: this keeps 100 s at 960x540 to a few megabytes.
constexpr const char* kPictureQuality = "24";
constexpr const char* kPictureSpeed = "veryfast";
constexpr int kSoundBitRate = 96000;
constexpr int kKeyFrameSeconds = 2;

// FFmpeg reports failure as a negative code; zero and positive results both count as success.
void Check(int code, const char* what) {
  if (code >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  throw std::runtime_error(std::string(what) + ": " + text);
}

template <class T>
T* Required(T* made, const char* what) {
  if (!made) throw std::runtime_error(std::string("cannot make ") + what);
  return made;
}

}  // namespace

struct VideoWriter::Streams {
  AVFormatContext* format = nullptr;
  AVCodecContext* picture = nullptr;
  AVCodecContext* sound = nullptr;
  AVStream* pictureStream = nullptr;
  AVStream* soundStream = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  int64_t pictures = 0;

  // Also runs when the constructor throws halfway, so members may still be null, which these calls
  // accept. The output is closed before the format context that holds it; freeing that context
  // frees both streams too.
  ~Streams() {
    for (AVPacket*& each : kept) av_packet_free(&each);
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&picture);
    avcodec_free_context(&sound);
    if (format && format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
  }

  AVCodecContext* OpenEncoder(const char* name, AVCodecID id,
                              const std::function<void(AVCodecContext&)>& setUp, AVDictionary** options) {
    const AVCodec* codec =
        Required(name ? avcodec_find_encoder_by_name(name) : avcodec_find_encoder(id), "an encoder");
    AVCodecContext* context = Required(avcodec_alloc_context3(codec), "an encoder");
    setUp(*context);
    // Must be set before the encoder opens: MP4 keeps the codec headers in the stream's
    // description, which AddStream copies from the opened encoder.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(context, codec, options), "opening an encoder");
    return context;
  }

  AVStream* AddStream(const AVCodecContext& codec) {
    AVStream* stream = Required(avformat_new_stream(format, nullptr), "a stream");
    Check(avcodec_parameters_from_context(stream->codecpar, &codec), "describing a stream");
    // Only a request: writing the header may replace it, so Encode converts every packet's times.
    // If the muxer picks 1/12288, picture 1 at 24 a second gets time 512.
    stream->time_base = codec.time_base;
    return stream;
  }

  // Sends one frame, or none to drain, and keeps what comes out.
  void Encode(AVCodecContext* codec, AVStream* stream, const AVFrame* input) {
    Check(avcodec_send_frame(codec, input), "encoding");
    // An encoder may hold frames back to look ahead, so one frame in can give no packet or
    // several.
    while (avcodec_receive_packet(codec, packet) == 0) {
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      kept.push_back(av_packet_clone(packet));
      av_packet_unref(packet);
    }
  }

  // The sound is known only at the end, so everything is written then, in the order of time, which keeps the
  // two streams finely woven for a player that reads ahead only a little.
  void WriteKept() {
    // Decoding time, not display time, since pictures may be stored in another order than shown.
    // The streams count in different units, so they are compared in seconds.
    const auto seconds = [this](const AVPacket* kept) {
      return static_cast<double>(kept->dts) * av_q2d(format->streams[kept->stream_index]->time_base);
    };
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const AVPacket* a, const AVPacket* b) { return seconds(a) < seconds(b); });
    for (AVPacket*& each : kept) {
      Check(av_interleaved_write_frame(format, each), "writing");
      // Sets the entry to null, so if a later write throws, the destructor frees just what is
      // left.
      av_packet_free(&each);
    }
    kept.clear();
  }

  std::vector<AVPacket*> kept;
};

VideoWriter::VideoWriter(const std::string& path, int width, int height, int framesPerSecond)
    : streams_(std::make_unique<Streams>()) {
  av_log_set_level(AV_LOG_ERROR);  // The encoders' reports of their settings are of no use to a build.
  Streams& s = *streams_;
  // Comes first, since OpenEncoder reads the container's flags and AddStream adds to it.
  Check(avformat_alloc_output_context2(&s.format, nullptr, "mp4", path.c_str()), "making the file");

  AVDictionary* pictureOptions = nullptr;
  av_dict_set(&pictureOptions, "preset", kPictureSpeed, 0);
  av_dict_set(&pictureOptions, "crf", kPictureQuality, 0);
  av_dict_set(&pictureOptions, "tune", "animation", 0);
  s.picture = s.OpenEncoder(
      "libx264", AV_CODEC_ID_H264,
      [&](AVCodecContext& codec) {
        codec.width = width;
        codec.height = height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, framesPerSecond};
        codec.framerate = {framesPerSecond, 1};
        codec.gop_size = framesPerSecond * kKeyFrameSeconds;
      },
      &pictureOptions);
  av_dict_free(&pictureOptions);
  s.sound = s.OpenEncoder(
      nullptr, AV_CODEC_ID_AAC,
      [](AVCodecContext& codec) {
        codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec.sample_rate = kSampleRate;
        codec.ch_layout = AV_CHANNEL_LAYOUT_STEREO;
        codec.bit_rate = kSoundBitRate;
        codec.time_base = {1, kSampleRate};
      },
      nullptr);
  s.pictureStream = s.AddStream(*s.picture);
  s.soundStream = s.AddStream(*s.sound);

  Check(avio_open(&s.format->pb, path.c_str(), AVIO_FLAG_WRITE), "opening the file");
  AVDictionary* muxing = nullptr;
  av_dict_set(&muxing, "movflags", "+faststart", 0);
  Check(avformat_write_header(s.format, &muxing), "writing the header");
  av_dict_free(&muxing);

  s.scaler = Required(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                                     SWS_BICUBIC, nullptr, nullptr, nullptr),
                      "a colour converter");
  s.frame = Required(av_frame_alloc(), "a frame");
  s.packet = Required(av_packet_alloc(), "a packet");
}

// Defined here, where Streams is complete, as unique_ptr needs in order to delete it.
VideoWriter::~VideoWriter() = default;

void VideoWriter::AddPicture(const Bitmap& picture) {
  Streams& s = *streams_;
  AVFrame& frame = *s.frame;
  // The encoder may still hold the last picture's buffer, so each picture gets a new one. This
  // also resets the fields, which is why they are set again.
  av_frame_unref(&frame);
  frame.format = AV_PIX_FMT_YUV420P;
  frame.width = s.picture->width;
  frame.height = s.picture->height;
  Check(av_frame_get_buffer(&frame, 0), "making a picture");
  // Read from the last row up, since the bitmap's row 0 is the bottom one.
  const int stride = picture.Width() * 4;
  // At 960x540 a row is 3840 bytes, so reading starts 3840 * 539 bytes in and the negative stride
  // steps back a row at a time.
  const uint8_t* top =
      reinterpret_cast<const uint8_t*>(picture.Pixels().data()) + stride * (picture.Height() - 1);
  const uint8_t* planes[4] = {top};
  const int strides[4] = {-stride};
  sws_scale(s.scaler, planes, strides, 0, picture.Height(), frame.data, frame.linesize);
  // Counted in frames: at 24 a second, picture 48 is shown at 2 s.
  frame.pts = s.pictures++;
  s.Encode(s.picture, s.pictureStream, &frame);
}

void VideoWriter::Finish(std::span<const float> sound) {
  Streams& s = *streams_;
  s.Encode(s.picture, s.pictureStream, nullptr);

  AVFrame& frame = *s.frame;
  // The samples per channel that the opened encoder wants in a frame. With 1024, one second of
  // 48000 samples takes 47 frames, the last holding 896 samples and 128 of silence. Empty sound
  // makes no frames.
  const int chunk = s.sound->frame_size;
  const auto total = static_cast<int64_t>(sound.size() / kChannels);
  // Every frame is whole: the last is filled out with silence.
  for (int64_t start = 0; start < total; start += chunk) {
    av_frame_unref(&frame);
    frame.format = AV_SAMPLE_FMT_FLTP;
    frame.sample_rate = kSampleRate;
    frame.ch_layout = AV_CHANNEL_LAYOUT_STEREO;
    frame.nb_samples = chunk;
    Check(av_frame_get_buffer(&frame, 0), "making a sound frame");
    for (int i = 0; i < chunk; ++i) {
      const int64_t at = (start + i) * kChannels;
      for (int channel = 0; channel < kChannels; ++channel) {
        // Interleaved samples are split into one plane per channel, as the encoder's planar format
        // requires.
        reinterpret_cast<float*>(frame.data[channel])[i] = start + i < total ? sound[at + channel] : 0.f;
      }
    }
    frame.pts = start;
    s.Encode(s.sound, s.soundStream, &frame);
  }
  s.Encode(s.sound, s.soundStream, nullptr);
  // Only after both encoders are drained, or their last packets would be missing from the file.
  s.WriteKept();
  Check(av_write_trailer(s.format), "finishing the file");
}

}  // namespace tovin
