#pragma once
// Quoted values for the JSON texts that are put together by hand (analytics events and
// bodies, marketing reports). A plain value comes out byte for byte as it is; '"', '\'
// and control characters are escaped, broken UTF-8 becomes U+FFFD, and every third '+'
// of a run is written as \u002b, so that a value never holds the "+++" that separates the
// entries of the analytics offline queue. The decoded value is the same either way.
#include <string>
#include <string_view>

void AppendJsonQuoted(std::string& out, std::string_view value);
std::string JsonQuoted(std::string_view value);
