#pragma once
// The system calls a download writes its temporary file through; a test swaps one to
// make the disk fill up at a chosen moment.
#include <sys/types.h>

#include <cstddef>

struct DownloadFileCalls {
  ssize_t (*pwrite)(int fd, const void* data, size_t size, off_t offset);
  int (*ftruncate)(int fd, off_t length);
};
DownloadFileCalls& DownloadFileSystemCalls();
