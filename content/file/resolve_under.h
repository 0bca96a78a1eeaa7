#pragma once
// Names that come from outside the program (a manifest, a package list, a task file, the
// registry of sub-games) choose files only below a folder of ours. A name passes when it
// is relative and every segment stays below the root: no empty name, no absolute name,
// no drive prefix ("C:"), no backslash, no NUL byte, no ".." segment, and not the root
// itself.
#include <filesystem>
#include <optional>
#include <string_view>

bool IsSafeRelativeName(std::string_view name);

// root / name for a name that passes; none otherwise.
std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view name);
