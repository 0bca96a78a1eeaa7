#pragma once
// SDL with its font and image libraries, started for the host's lifetime and shut down
// in the reverse order.
#include <SDL.h>

#include <string>

namespace temple::desktop {

class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Empty when everything started; else what did not.
  const std::string& error() const { return error_; }
  // False when SDL reached no display at all.
  bool videoStarted() const { return video_; }

 private:
  bool video_ = false, fonts_ = false, images_ = false;
  std::string error_;
};

}  // namespace temple::desktop
