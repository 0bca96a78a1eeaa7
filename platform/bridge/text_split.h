#pragma once
#include <string>
#include <vector>

// The pieces of `text` between every `separator`, empty pieces kept: "a,,b" gives
// {"a", "", "b"} and an empty text gives one empty piece.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, const std::string& separator);
