/*
 * Writes the raw text of a save to a time-stamped side file and reports the outcome through both
 * the returned path and `error`.
 */
#include "frame/save/unreadable_save.h"

#include <cstring>
#include <string>

#include "engine/durable_file.h"
#include "engine/prefs.h"
#include "frame/debug/debuger.h"

std::optional<std::filesystem::path> KeepUnreadableSave(std::string_view storedText, int& error) {
  // Cleared before the folder check, whose early return has no system error to report.
  error = 0;
  const std::filesystem::path& folder = engine::Prefs::Folder();
  if (folder.empty()) {
    Debuger::LogError("the unreadable save cannot be kept: the preference store has no folder");
    return std::nullopt;
  }
  const auto file = engine::KeepStampedCopy(folder, "unreadable-save", ".txt", storedText, error);
  if (!file)
    Debuger::LogError("the unreadable save could not be kept in " + folder.string() + ": " + std::strerror(error));
  return file;
}
