#pragma once
// An address read the way libcurl reads it when it sends the request, so that a rule about
// where something may go (https only, this machine) judges the same host and scheme the
// request then reaches: a user name, odd case or escapes cannot tell the rule one thing and
// libcurl another.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct UrlParts {
  std::string scheme;  // lower-case
  std::string host;    // as libcurl connects to it; an IPv6 address keeps its brackets
};

// Empty when libcurl would not take the text for an address.
std::optional<UrlParts> ParseUrl(std::string_view url);

}  // namespace engine
