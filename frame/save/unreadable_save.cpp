#include "frame/save/unreadable_save.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "frame/debug/debuger.h"

namespace {

// Creates `file` (never over an existing one) holding `text`, flushed to the disk with its
// folder entry: the start-up wipe that follows must not outlive it. 0, or the errno of the
// step that failed (the file is then removed again).
int WriteDurably(const std::filesystem::path& file, std::string_view text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  int error = 0;
  for (std::size_t done = 0; error == 0 && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      error = n == 0 ? EIO : errno;
    }
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) {
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0) error = errno;
    if (folder >= 0) ::close(folder);
  }
  if (error != 0) ::unlink(file.c_str());
  return error;
}

}  // namespace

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
    const int error = WriteDurably(file, storedText);
    if (error == 0) break;
    if (error != EEXIST || n > 1000) {
      Debuger::LogError("the unreadable save could not be written to " + file.string() + ": " + std::strerror(error));
      return std::nullopt;
    }
    file = folder / fmt::format("unreadable-save-{}-{}.txt", stamp, n);
  }
  return file;
}
