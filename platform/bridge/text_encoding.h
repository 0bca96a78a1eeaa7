#pragma once
#include <optional>
#include <string>
#include <string_view>

// `bytes` in the named encoding ("UTF-8", "GBK", "UTF-16LE", ...) as UTF-8; a byte that
// does not decode becomes U+FFFD. None when the encoding is unknown.
std::optional<std::string> DecodeToUtf8(std::string_view bytes, const std::string& encoding);
