#pragma once
// A request made now and sent later (or never): what the task queue holds for a path.
// Abort before sending ends it without sending; abort after ends the transfer.
#include <memory>

#include "engine/http.h"

class WebRequest {
 public:
  explicit WebRequest(engine::HttpRequestSpec spec) : spec_(std::move(spec)) {}

  static std::shared_ptr<WebRequest> Get(std::string url, int maxRedirects, double timeoutSeconds) {
    return std::make_shared<WebRequest>(
        engine::HttpRequestSpec{.url = std::move(url), .timeoutSeconds = timeoutSeconds, .maxRedirects = maxRedirects});
  }

  // Sends it once; nothing for an aborted or already sent request.
  void Send();
  bool sent() const { return static_cast<bool>(request_); }
  bool isDone() const { return aborted_ || (request_ && request_->done()); }
  void Abort();
  // The answer once done; an aborted request reads as a network failure.
  const engine::HttpResult& result() const;
  const std::string& url() const { return spec_.url; }

 private:
  engine::HttpRequestSpec spec_;
  std::unique_ptr<engine::HttpRequest> request_;
  bool aborted_ = false;
};
