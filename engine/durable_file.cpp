#include "engine/durable_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>

#include "engine/clock.h"

namespace engine {

DurableFileCalls& DurableFileSystemCalls() {
  static DurableFileCalls calls{&::write, &::fsync};
  return calls;
}

// The bytes go to a file without a name until they are whole and flushed, and only then
// is it named: a process killed half-way leaves no partial copy that a later start would
// take for a kept one. A file system without unnamed files gets the named file at once.
int WriteNewFileDurably(const std::filesystem::path& file, std::string_view bytes) {
  const DurableFileCalls& calls = DurableFileSystemCalls();
  if (::access(file.c_str(), F_OK) == 0) return EEXIST;
  int fd = ::open(file.parent_path().c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
  const bool unnamed = fd >= 0;
  if (!unnamed) fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  int error = 0;
  for (std::size_t done = 0; error == 0 && done < bytes.size();) {
    const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      error = n == 0 ? EIO : errno;
    }
  }
  if (error == 0 && calls.fsync(fd) != 0) error = errno;
  bool named = !unnamed;  // whether `file` is this call's to remove again
  if (error == 0 && unnamed) {
    named = ::linkat(AT_FDCWD, fmt::format("/proc/self/fd/{}", fd).c_str(), AT_FDCWD, file.c_str(),
                     AT_SYMLINK_FOLLOW) == 0;
    if (!named) error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) {
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || calls.fsync(folder) != 0) error = errno;
    if (folder >= 0) ::close(folder);
  }
  if (error != 0 && named) ::unlink(file.c_str());
  return error;
}

std::optional<std::filesystem::path> KeepStampedCopy(const std::filesystem::path& folder, std::string_view stem,
                                                     std::string_view extension, std::string_view bytes,
                                                     int& error) {
  const CivilTime now = WallClock::LocalNow();
  const std::string stamp = fmt::format("{}-{:04d}{:02d}{:02d}-{:02d}{:02d}{:02d}", stem, now.year, now.month, now.day,
                                        now.hour, now.minute, now.second);
  std::filesystem::path file = folder / (stamp + std::string(extension));
  for (int n = 2;; ++n) {
    error = WriteNewFileDurably(file, bytes);
    if (error == 0) return file;
    if (error != EEXIST || n > 1000) return std::nullopt;
    file = folder / fmt::format("{}-{}{}", stamp, n, extension);
  }
}

}  // namespace engine
