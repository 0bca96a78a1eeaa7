#pragma once
// Reads the frames of one video file (any container and codec the system's libavformat
// and libavcodec know; the game ships VP9 in WebM) into RGBA pictures of a chosen size.
// Frames are numbered from 0 at the stream's frame rate; asking for frames in order
// decodes forward, asking for one behind or far ahead seeks to the key frame before it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/texture/texture2d.h"

namespace engine {

class RenderTexture;

class VideoDecoder {
 public:
  // Null, with the reason in `error`, when the file is missing or holds no video it can decode.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path, std::string& error);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int width() const;
  int height() const;
  double frameRate() const;
  long frameCount() const;

  // Decodes frame `index` (clamped to the clip) into `out` at out's size, or at the
  // clip's size when `out` has none; false, logged, when the stream breaks off.
  bool Read(long index, Texture2D& out);
  bool Read(long index, RenderTexture& out);
  // Decodes frame `index` into width x height RGBA pixels at `rgba`, rows packed tight;
  // nothing is written outside them.
  bool Read(long index, std::uint8_t* rgba, int width, int height);

 private:
  struct State;
  explicit VideoDecoder(std::unique_ptr<State> state);
  bool DecodeTo(long index);
  bool Convert(std::uint8_t* rgba, int width, int height);

  std::unique_ptr<State> state_;
};

}  // namespace engine
