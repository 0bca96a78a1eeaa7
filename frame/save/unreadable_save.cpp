#include "frame/save/unreadable_save.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/clock.h"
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
  for (int n = 2; std::filesystem::exists(file); ++n) file = folder / fmt::format("unreadable-save-{}-{}.txt", stamp, n);
  std::ofstream out(file, std::ios::binary);
  out.write(storedText.data(), static_cast<std::streamsize>(storedText.size()));
  out.flush();
  if (!out) {
    Debuger::LogError("the unreadable save could not be written to " + file.string());
    return std::nullopt;
  }
  return file;
}
