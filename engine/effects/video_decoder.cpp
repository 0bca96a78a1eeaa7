/*
 * Turns a frame number into RGBA pixels with the libav libraries. Open builds a State holding the
 * demuxer, the decoder and the numbers that tie timestamps to frame indices. Each Read then goes
 * through DecodeTo, which moves the decoder forward or seeks until the wanted frame is in
 * State::frame, and Convert, which scales that frame into the caller's buffer. The decoder's
 * position is shared by the Read overloads, so the cost of a call depends on which frame was read
 * before it.
 */
#include "engine/effects/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// Further ahead than this, seeking to the key frame before the wanted one is cheaper than
// decoding every frame up to it.
constexpr long kDecodeAhead = 48;

// The buffer starts zeroed and av_strerror ends its text with a null, so the array converts
// straight to a string.
std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

// Owns every libav object of one open file. The pointers start null because Open may give up
// halfway, and the destructor then runs on a partly filled State.
struct VideoDecoder::State {
  std::string path;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwsContext* scaler = nullptr;
  // The scaler's output. Its vector code writes whole steps of pixels, past the end of a
  // row whose width is not a multiple of its step, so it writes into the library's own
  // aligned and padded picture and the rows are copied out from there.
  AVFrame* converted = nullptr;
  int stream = -1;
  double timeBase = 0;  // seconds per timestamp unit
  long long startTime = 0;
  double frameRate = 0;
  long frameCount = 0;
  long decoded = -1;     // the frame now held in `frame`; -1 none
  bool atEnd = false;    // the file is read out and the decoder drained

  // Each of these free functions accepts a pointer that is still null, so no step needs a check.
  ~State() {
    sws_freeContext(scaler);
    av_frame_free(&converted);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }

  // Rounds to the nearest frame because timestamps are coarser than frame times. With a time base
  // of 0.001 s at 30 frames a second, frame 1 is stamped 33, which gives 0.99 and so index 1;
  // cutting off the fraction would call it frame 0.
  long IndexOf(long long timestamp) const {
    return std::lround(static_cast<double>(timestamp - startTime) * timeBase * frameRate);
  }

  // Keeps the padded picture while the output size stays the same. On failure `converted` is null
  // again, so the next call starts over instead of using a picture without a buffer.
  bool MakeConverted(int width, int height) {
    if (converted && converted->width == width && converted->height == height) return true;
    av_frame_free(&converted);
    converted = av_frame_alloc();
    if (!converted) return false;
    converted->width = width;
    converted->height = height;
    converted->format = AV_PIX_FMT_RGBA;
    // An alignment of 0 lets the library pick what suits the processor.
    if (av_frame_get_buffer(converted, 0) == 0) return true;
    av_frame_free(&converted);
    return false;
  }
};

// Any early return destroys `state`, which closes whatever was opened so far; `error` is filled on
// each of those paths.
std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, std::string& error) {
  // This level holds for the whole process, not just for this file.
  av_log_set_level(AV_LOG_QUIET);  // what goes wrong is told once, through the game's log
  auto state = std::make_unique<State>();
  state->path = path;
  if (int code = avformat_open_input(&state->format, path.c_str(), nullptr, nullptr); code < 0) {
    error = path + ": " + AvError(code);
    return nullptr;
  }
  if (int code = avformat_find_stream_info(state->format, nullptr); code < 0) {
    error = path + ": " + AvError(code);
    return nullptr;
  }
  const AVCodec* codec = nullptr;
  // Picks the stream and a decoder for it in one call, so a stream whose codec has no decoder here
  // is not chosen.
  state->stream = av_find_best_stream(state->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (state->stream < 0 || !codec) {
    error = path + ": no video stream that can be decoded";
    return nullptr;
  }
  const AVStream* stream = state->format->streams[state->stream];
  state->codec = avcodec_alloc_context3(codec);
  if (!state->codec || avcodec_parameters_to_context(state->codec, stream->codecpar) < 0) {
    error = path + ": cannot set up the decoder";
    return nullptr;
  }
  state->codec->thread_count = 1;  // the machine's cores belong to the game
  if (int code = avcodec_open2(state->codec, codec, nullptr); code < 0) {
    error = path + ": " + AvError(code);
    return nullptr;
  }
  state->timeBase = av_q2d(stream->time_base);
  // Some streams do not begin at timestamp 0; the offset is taken off in IndexOf and added back
  // when seeking.
  state->startTime = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  state->frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
  double seconds = 0;
  if (stream->duration != AV_NOPTS_VALUE) seconds = static_cast<double>(stream->duration) * state->timeBase;
  else if (state->format->duration != AV_NOPTS_VALUE) seconds = static_cast<double>(state->format->duration) / AV_TIME_BASE;
  // Without a stored count the length is estimated: 2.5 seconds at 30 frames a second give 75
  // frames.
  state->frameCount = stream->nb_frames > 0 ? static_cast<long>(stream->nb_frames) : std::lround(seconds * state->frameRate);
  // DecodeTo divides by the frame rate and clamps to frameCount - 1, so both must be above zero
  // from here on.
  if (state->frameRate <= 0 || state->frameCount <= 0 || state->codec->width <= 0 || state->codec->height <= 0) {
    error = path + ": the video has no frame rate, length or size";
    return nullptr;
  }
  state->packet = av_packet_alloc();
  state->frame = av_frame_alloc();
  if (!state->packet || !state->frame) {
    error = path + ": out of memory";
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique here.
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because State is an incomplete type in the header, and unique_ptr needs the full
// type to delete it.
VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const { return state_->codec->width; }
int VideoDecoder::height() const { return state_->codec->height; }
double VideoDecoder::frameRate() const { return state_->frameRate; }
long VideoDecoder::frameCount() const { return state_->frameCount; }

// Feeds packets to the decoder until it gives out the frame numbered `index` or the first one
// after it. On success the frame stays in State::frame for Convert.
bool VideoDecoder::DecodeTo(long index) {
  State& s = *state_;
  index = std::clamp(index, 0L, s.frameCount - 1);
  if (index == s.decoded) return true;
  // Decoding only runs forward, so a frame behind needs a seek. With frame 100 held, frame 148 is
  // reached by decoding on, while 149 or 99 seeks. A drained decoder takes no more packets until
  // it is flushed, so going on from the end seeks too.
  if (index < s.decoded || index > s.decoded + kDecodeAhead || (s.atEnd && index > s.decoded)) {
    // The inverse of IndexOf, rounded down so that the target does not pass the wanted frame:
    // frame 2 at 30 frames a second and 0.001 s units gives 66, just before its stamp of 67.
    const auto target = static_cast<long long>(std::floor(static_cast<double>(index) / s.frameRate / s.timeBase)) + s.startTime;
    if (int code = av_seek_frame(s.format, s.stream, target, AVSEEK_FLAG_BACKWARD); code < 0) {
      Log::Error(s.path + ": cannot seek to frame " + std::to_string(index) + ": " + AvError(code));
      return false;
    }
    // The decoder still holds frames and references from the old position; flushing drops them and
    // also ends a drained state.
    avcodec_flush_buffers(s.codec);
    s.decoded = -1;
    s.atEnd = false;
  }
  bool draining = false;
  while (true) {
    const int received = avcodec_receive_frame(s.codec, s.frame);
    if (received == 0) {
      s.decoded = s.IndexOf(s.frame->best_effort_timestamp);
      // Compares with >= because uneven timestamps can skip a number; waiting for an exact match
      // could run on to the end of the file.
      if (s.decoded >= index) return true;
      continue;
    }
    if (received == AVERROR_EOF) {
      // The last frame stands for any beyond it the file's length promised.
      s.atEnd = true;
      return s.decoded >= 0;
    }
    if (received != AVERROR(EAGAIN)) {
      Log::Error(s.path + ": " + AvError(received));
      return false;
    }
    if (draining) continue;
    const int read = av_read_frame(s.format, s.packet);
    if (read < 0) {
      draining = true;
      // A null packet tells the decoder that no more input comes, so it hands out the frames it
      // was still holding back.
      avcodec_send_packet(s.codec, nullptr);
      continue;
    }
    // The file may interleave other streams, such as sound; their packets are read and dropped.
    if (s.packet->stream_index == s.stream) {
      const int sent = avcodec_send_packet(s.codec, s.packet);
      if (sent < 0 && sent != AVERROR(EAGAIN)) {
        av_packet_unref(s.packet);
        Log::Error(s.path + ": " + AvError(sent));
        return false;
      }
    }
    // av_read_frame hands over a reference to the packet's data, which has to be released before
    // the packet is filled again.
    av_packet_unref(s.packet);
  }
}

// Scales the frame DecodeTo left in State::frame; `rgba` must have room for width * height * 4
// bytes.
bool VideoDecoder::Convert(std::uint8_t* rgba, int width, int height) {
  State& s = *state_;
  // The context is reused while sizes and pixel format stay the same; otherwise the library frees
  // the old one and makes a new one, so the result must replace the stored pointer.
  s.scaler = sws_getCachedContext(s.scaler, s.frame->width, s.frame->height, static_cast<AVPixelFormat>(s.frame->format),
                                  width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!s.scaler || !s.MakeConverted(width, height)) {
    Log::Error(s.path + ": cannot convert a frame to " + std::to_string(width) + " x " + std::to_string(height));
    return false;
  }
  sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, s.frame->height, s.converted->data, s.converted->linesize);
  // Copies row by row because the two strides differ: a row 5 pixels wide takes 20 bytes in `rgba`
  // but may take more in the padded picture.
  av_image_copy_plane(rgba, width * 4, s.converted->data[0], s.converted->linesize[0], width * 4, height);
  return true;
}

bool VideoDecoder::Read(long index, std::uint8_t* rgba, int width, int height) {
  return width > 0 && height > 0 && DecodeTo(index) && Convert(rgba, width, height);
}

// A texture that already has a size keeps it and the frame is scaled to fit. Apply comes last,
// once the pixels are written.
bool VideoDecoder::Read(long index, Texture2D& out) {
  if (!DecodeTo(index)) return false;
  if (out.width() <= 0 || out.height() <= 0) out.Reinitialize(width(), height());
  if (!Convert(out.pixels().data(), out.width(), out.height())) return false;
  out.Apply();
  return true;
}

// Unlike a texture, a target without a size is refused rather than given the clip's size.
bool VideoDecoder::Read(long index, RenderTexture& out) {
  if (out.width() <= 0 || out.height() <= 0 || !DecodeTo(index)) return false;
  if (!out.IsCreated()) out.Create();
  return Convert(out.pixels().data(), out.width(), out.height());
}

}  // namespace engine
