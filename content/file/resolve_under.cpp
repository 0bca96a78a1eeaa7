/*
 * Checks a name first and only then joins it to the root, tidying the result by text alone,
 * without asking the disk.
 */
#include "content/file/resolve_under.h"

std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view name) {
  if (!IsSafeRelativeName(name)) return std::nullopt;
  return (root / std::filesystem::path(name)).lexically_normal();
}
