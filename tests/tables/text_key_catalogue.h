#pragma once

#include <string_view>

// Whether `key` is one of the 2,860 text keys of the language tables ("100" to "9918").
bool IsTextKey(int key);
bool IsTextKey(std::string_view key);
