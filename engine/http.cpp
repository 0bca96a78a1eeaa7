/*
 * Turns each request into a transfer shared between the HttpClient, which carries it out, and a
 * handle the caller polls, waits on or aborts. Send and Stream build the transfer, submit it and
 * wrap it in its handle; Fetch is Send followed by a blocking wait. Destroying a handle aborts its
 * transfer, and a client that is running is woken if the transfer had not finished. Two helpers
 * look up headers and judge service addresses.
 */
#include "engine/http.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>

#include "engine/http_client.h"
#include "engine/http_transfer.h"
#include "engine/http_url.h"

namespace engine {

using detail::HttpClient;

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  const auto sameName = [name](const auto& header) {
    return std::ranges::equal(header.first, name, [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  const auto found = std::ranges::find_if(headers, sameName);
  if (found == headers.end()) return std::nullopt;
  return found->second;
}

HttpRequest::HttpRequest(std::shared_ptr<detail::BufferedTransfer> transfer) : transfer_(std::move(transfer)) {}
bool IsPrivateServiceAddress(std::string_view url) {
  const std::optional<UrlParts> parts = ParseUrl(url);
  if (!parts) return false;
  if (parts->scheme == "https") return true;
  if (parts->scheme != "http") return false;
  const std::string& host = parts->host;
  // Only the host is lowered, as the literal already is.
  if (std::ranges::equal(host, std::string_view("localhost"), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
      }))
    return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  // An IPv6 host stands in brackets, which inet_pton does not accept, so "[::1]" is tested as
  // "::1".
  return host.size() > 2 && host.front() == '[' && host.back() == ']' &&
         inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

HttpRequest::~HttpRequest() { abort(); }
bool HttpRequest::done() const { return transfer_->done(); }
const HttpResult& HttpRequest::result() const { return transfer_->result(); }
void HttpRequest::wait() const { transfer_->Wait(); }

void HttpRequest::abort() {
  if (transfer_->done()) return;
  // Abort comes before the wake-up, so the worker finds the transfer already aborted.
  transfer_->Abort();
  HttpClient::WakeIfRunning();
}

HttpStream::HttpStream(std::shared_ptr<detail::StreamTransfer> transfer) : transfer_(std::move(transfer)) {}
HttpStream::~HttpStream() { abort(); }
bool HttpStream::done() const { return transfer_->done(); }

// Also once done: an end report may still be running and must be waited for.
void HttpStream::abort() {
  // Read before Abort, which may itself make the transfer done.
  const bool wasDone = transfer_->done();
  transfer_->Abort();
  if (!wasDone) HttpClient::WakeIfRunning();
}

std::unique_ptr<HttpRequest> Http::Send(HttpRequestSpec spec) {
  auto transfer = std::make_shared<detail::BufferedTransfer>(std::move(spec));
  HttpClient::Instance().Submit(transfer);
  return std::make_unique<HttpRequest>(std::move(transfer));
}

std::unique_ptr<HttpStream> Http::Stream(HttpStreamSpec spec, HttpStreamCallbacks callbacks) {
  auto transfer = std::make_shared<detail::StreamTransfer>(std::move(spec), std::move(callbacks));
  HttpClient::Instance().Submit(transfer);
  return std::make_unique<HttpStream>(std::move(transfer));
}

HttpResult Http::Fetch(HttpRequestSpec spec) {
  auto request = Send(std::move(spec));
  request->wait();
  // The result is copied out before the handle goes, and its abort then has no effect on a
  // finished transfer.
  return request->result();
}

void Http::SetCaBundlePath(std::string path) { HttpClient::Instance().SetCaBundlePath(std::move(path)); }
std::string Http::CaBundlePath() { return HttpClient::Instance().CaBundlePath(); }
void Http::SetMaxConnectionsPerHost(int connections) { HttpClient::Instance().SetMaxConnectionsPerHost(connections); }

}  // namespace engine
