#pragma once
// One clip's decoder and the picture of the frame asked for last. The file is opened
// the first time its length or a picture is wanted; a file that cannot be read is
// logged once and then answers a length of 0 and no picture.
#include <memory>
#include <string>

#include "engine/effects/video_decoder.h"
#include "engine/texture/picture_source.h"

namespace engine {

class VideoPicture : public PictureSource {
 public:
  explicit VideoPicture(std::string path) : path_(std::move(path)) {}

  long frameCount();
  double frameRate();
  // The frame Picture() shows; -1 none.
  void Want(long frame) { wanted_ = frame; }
  const Texture2D* Picture() override;
  // Decodes frame `frame` into `target` at its size; false when it cannot.
  bool DrawInto(long frame, RenderTexture& target);

 private:
  VideoDecoder* Decoder();

  std::string path_;
  std::unique_ptr<VideoDecoder> decoder_;
  bool failed_ = false;
  long wanted_ = -1;
  long shown_ = -1;
  bool hasPicture_ = false;
  Texture2D picture_;
};

}  // namespace engine
