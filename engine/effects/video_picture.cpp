/*
 * Puts off opening and decoding a clip until a length or picture is needed. Want only notes a
 * frame number; Picture decodes it on the first read and then returns the stored result. DrawInto
 * uses the same decoder, so drawing and reading the same frame decodes it once.
 */
#include "engine/effects/video_picture.h"

#include "engine/log.h"

namespace engine {

VideoDecoder* VideoPicture::Decoder() {
  if (decoder_ || failed_) return decoder_.get();
  std::string error;
  decoder_ = VideoDecoder::Open(path_, error);
  if (!decoder_) {
    failed_ = true;
    Log::Error("cannot play the video: " + error);
  }
  return decoder_.get();
}

long VideoPicture::frameCount() {
  VideoDecoder* decoder = Decoder();
  return decoder ? decoder->frameCount() : 0;
}

double VideoPicture::frameRate() {
  VideoDecoder* decoder = Decoder();
  return decoder ? decoder->frameRate() : 0;
}

// When a read fails, the last good picture stays on show. Wanting -1 hides the picture but keeps
// `shown_`, so wanting the same frame again needs no decoding.
const Texture2D* VideoPicture::Picture() {
  if (wanted_ < 0) return nullptr;
  if (wanted_ != shown_) {  // a frame that cannot be read is not tried again
    shown_ = wanted_;
    VideoDecoder* decoder = Decoder();
    if (decoder && decoder->Read(wanted_, picture_)) hasPicture_ = true;
  }
  return hasPicture_ ? &picture_ : nullptr;
}

bool VideoPicture::DrawInto(long frame, RenderTexture& target) {
  VideoDecoder* decoder = Decoder();
  return decoder && decoder->Read(frame, target);
}

}  // namespace engine
