/*
 * Backs a test with a real tmpfs of limited size on a new temporary folder. The constructor makes
 * the folder and then mounts on it; when either step fails, mounted_ stays false, and SetReadOnly
 * then returns false. Fill appends to one filler file until the space left is small enough, and
 * Free deletes that file.
 */
#include "small_file_system.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test_support {

SmallFileSystem::SmallFileSystem(std::size_t bytes) : options_("size=" + std::to_string(bytes)) {
  std::string pattern = (std::filesystem::temp_directory_path() / "temple-fs-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return;
  path_ = pattern;
  mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options_.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
  // MNT_DETACH works even while files are still open, and the mount must go before remove_all can
  // delete its folder.
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void SmallFileSystem::Fill(std::size_t leave) {
  const int fd = ::open((path_ / ".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'f');
  for (;;) {
    struct statvfs fs {};
    if (::fstatvfs(fd, &fs) != 0) break;
    const std::size_t free = fs.f_bavail * fs.f_frsize;
    // This also keeps the unsigned free - leave below from wrapping.
    if (free <= leave) break;
    const std::size_t chunk = std::min(block.size(), free - leave);
    if (::write(fd, block.data(), chunk) <= 0) break;
  }
  ::close(fd);
}

void SmallFileSystem::Free() {
  std::error_code ec;
  std::filesystem::remove(path_ / ".filler", ec);
}

bool SmallFileSystem::SetReadOnly(bool readOnly) {
  // A remount replaces the old flags, so they are all given again.
  const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
  return mounted_ && ::mount("tmpfs", path_.c_str(), "tmpfs", flags, options_.c_str()) == 0;
}

}  // namespace test_support
