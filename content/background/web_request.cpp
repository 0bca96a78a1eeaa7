/*
 * Sends a prepared request at most once, and passes an abort on to the transfer if there is one.
 */
#include "content/background/web_request.h"

void WebRequest::Send() {
  if (aborted_ || request_) return;
  request_ = engine::Http::Send(spec_);
}

void WebRequest::Abort() {
  if (request_) {
    request_->abort();
  } else {
    aborted_ = true;
  }
}

const engine::HttpResult& WebRequest::result() const {
  // Static, because the function returns a reference to it.
  static const engine::HttpResult kAborted{.kind = engine::HttpErrorKind::Network, .errorText = "Request aborted"};
  return request_ ? request_->result() : kAborted;
}
