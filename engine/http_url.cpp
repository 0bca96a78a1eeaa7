/*
 * Splits an address into scheme and host with libcurl's own URL parser. ParseUrl loads the text
 * into a CURLU handle, Field copies parts out of it, and a failure at any step gives an empty
 * result.
 */
#include "engine/http_url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> Field(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
  std::string value(text);
  curl_free(text);
  return value;
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url) {
  // c_str() below ends at the first NUL, so libcurl would judge a shorter text than the caller
  // holds.
  if (url.find('\0') != std::string_view::npos) return std::nullopt;
  const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
    return std::nullopt;
  auto scheme = Field(parsed.get(), CURLUPART_SCHEME);
  auto host = Field(parsed.get(), CURLUPART_HOST);
  if (!scheme || !host) return std::nullopt;
  std::ranges::transform(*scheme, scheme->begin(), [](unsigned char c) { return std::tolower(c); });
  return UrlParts{std::move(*scheme), std::move(*host)};
}

}  // namespace engine
