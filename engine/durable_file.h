#pragma once
// Files that must be on the disk before the program goes on: a copy kept aside before
// something is wiped or written over. The file and its folder entry are flushed, so a
// power cut right after still finds them.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Creates `file` (never over an existing one) holding `bytes` and flushes it with its
// folder entry. 0, or the errno of the step that failed; the file is then removed again.
// The file has its name only once it is whole: a process killed meanwhile leaves none.
int WriteNewFileDurably(const std::filesystem::path& file, std::string_view bytes);

// Keeps `bytes` durably in a new file "<stem>-<local time>[-n]<extension>" of `folder`,
// never over an existing one: the file written, or none with the errno of the failure.
std::optional<std::filesystem::path> KeepStampedCopy(const std::filesystem::path& folder, std::string_view stem,
                                                     std::string_view extension, std::string_view bytes,
                                                     int& error);

// The system calls the writer goes through; tests swap one to make it fail.
struct DurableFileCalls {
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
};
DurableFileCalls& DurableFileSystemCalls();

}  // namespace engine
