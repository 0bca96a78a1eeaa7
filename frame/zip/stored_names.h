#pragma once
// The entry names of a zip archive exactly as its central directory stores them, length
// and all. The zip library hands names out as C strings, which end at a NUL byte; a name
// with a NUL in it would reach a check cut short.
#include <optional>
#include <string>
#include <vector>

// None when the archive's directory cannot be found or read.
std::optional<std::vector<std::string>> StoredEntryNames(const std::string& archive);
