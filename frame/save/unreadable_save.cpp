#include "frame/save/unreadable_save.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/clock.h"
#include "engine/durable_file.h"
#include "engine/prefs.h"
#include "frame/debug/debuger.h"

std::optional<std::filesystem::path> KeepUnreadableSave(std::string_view storedText) {
  const std::filesystem::path& folder = engine::Prefs::Folder();
  if (folder.empty()) {
    Debuger::LogError("the unreadable save cannot be kept: the preference store has no folder");
    return std::nullopt;
  }
  const engine::CivilTime now = engine::WallClock::LocalNow();
  const std::string stamp = fmt::format("{:04d}{:02d}{:02d}-{:02d}{:02d}{:02d}", now.year, now.month, now.day,
                                        now.hour, now.minute, now.second);
  std::filesystem::path file = folder / ("unreadable-save-" + stamp + ".txt");
  for (int n = 2;; ++n) {
    const int error = engine::WriteNewFileDurably(file, storedText);
    if (error == 0) break;
    if (error != EEXIST || n > 1000) {
      Debuger::LogError("the unreadable save could not be written to " + file.string() + ": " + std::strerror(error));
      return std::nullopt;
    }
    file = folder / fmt::format("unreadable-save-{}-{}.txt", stamp, n);
  }
  return file;
}
