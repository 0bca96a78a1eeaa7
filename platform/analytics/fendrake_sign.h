#pragma once
// The "sign" header of the analytics requests: the lower-case hexadecimal MD5 of the
// signed text immediately followed by the application key. The key goes nowhere else.
#include <string>
#include <string_view>

std::string FendrakeSign(std::string_view signedText, std::string_view appKey);
