#pragma once
// Names that come from outside the program (a manifest, a package list, a task file, the
// registry of sub-games) choose files only below a folder of ours: a name passes when it
// is relative and stays below the root (engine/relative_names.h).
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/relative_names.h"

using engine::IsSafeRelativeName;

// root / name for a name that passes; none otherwise.
std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view name);
