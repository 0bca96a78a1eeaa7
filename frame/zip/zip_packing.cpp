// ZipHelper's packing side: folders and file lists into a new archive through libzip.
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "frame/zip/zip_helper.h"

namespace fs = std::filesystem;

namespace {

constexpr zip_uint32_t kLevel = 9;

// libzip's message belongs to the archive, so it is copied into a string before the throw unwinds
// into Write, which discards that archive. A null archive gives the plain message.
[[noreturn]] void Fail(zip_t* archive, const std::string& what) {
  const std::string reason = archive ? zip_strerror(archive) : "";
  throw std::runtime_error(what + (reason.empty() ? "" : ": " + reason));
}

// The entry name: the path without its leading root, with "/" between folders.
std::string EntryName(const std::string& path, const std::string& root) {
  // With root "/data/" the path "/data/a/b.txt" becomes "a/b.txt"; a path that does not start with
  // the root keeps its full text.
  std::string name = !root.empty() && path.starts_with(root) ? path.substr(root.size()) : path;
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

void AddFile(const std::string& path, ZipHelper::ZipOutput& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  // The archive reads the bytes when it is closed: they belong to it from here on.
  void* owned = std::malloc(content.empty() ? 1 : content.size());
  // An empty file asks for one byte because malloc(0) may return null, which would read here as
  // out of memory.
  if (owned == nullptr) throw std::bad_alloc();
  std::memcpy(owned, content.data(), content.size());
  // The last argument makes libzip release the buffer with free(), hence malloc above. Until a
  // source exists the buffer is still ours, so the failure branch frees it.
  zip_source_t* source = zip_source_buffer(out.archive, owned, content.size(), 1);
  if (source == nullptr) {
    std::free(owned);
    Fail(out.archive, "cannot pack " + path);
  }
  // A successful add hands the source to the archive; after a failed one it must be freed here.
  // With ZIP_FL_OVERWRITE a second file of the same name replaces the first.
  const zip_int64_t index =
      zip_file_add(out.archive, EntryName(path, out.rootPath).c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(source);
    Fail(out.archive, "cannot pack " + path);
  }
  const auto at = static_cast<zip_uint64_t>(index);
  if (zip_set_file_compression(out.archive, at, ZIP_CM_DEFLATE, kLevel) != 0 ||
      zip_file_set_mtime(out.archive, at, std::time(nullptr), 0) != 0) {
    Fail(out.archive, "cannot pack " + path);
  }
}

// Runs fill on a new, empty archive. The file contents are compressed and written only in
// zip_close, so an exception from fill discards the archive before anything reaches dest.
template <class Fill>
void Write(const std::string& dest, const std::string& root, Fill fill) {
  int error = 0;
  zip_t* archive = zip_open(dest.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("cannot write " + dest);
  ZipHelper::ZipOutput out{archive, root};
  try {
    fill(out);
  } catch (...) {
    zip_discard(archive);
    throw;
  }
  if (zip_close(archive) != 0) {
    // A failed zip_close leaves the archive open: its message is copied first, then the archive is
    // discarded.
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error("cannot write " + dest + ": " + reason);
  }
}

}  // namespace

void ZipHelper::CreateZip(const std::string& sourceFilePath, const std::string& destinationZipFilePath) {
  std::string root = sourceFilePath;
  // The root must end in a separator, or names would start with "/": "save" becomes "save/", and
  // "save/a.txt" is then named "a.txt".
  if (root.empty() || (root.back() != fs::path::preferred_separator && root.back() != '/')) root += '/';
  if (!fs::is_directory(root)) throw std::runtime_error("no folder " + sourceFilePath);
  Write(destinationZipFilePath, root, [&](ZipOutput& out) { CreateZipFiles(root, out); });
}

void ZipHelper::CreateZip(const std::vector<std::string>& files, const std::string& parentPath,
                          const std::string& dest) {
  // parentPath is cut exactly as given, so it needs its own trailing separator.
  Write(dest, parentPath, [&](ZipOutput& out) { CreateZipFiles(files, out); });
}

void ZipHelper::CreateZipFiles(const std::string& sourceFilePath, ZipOutput& zipStream) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(sourceFilePath)) {
    std::string path = entry.path().string();
    entries.push_back(std::move(path));
  }
  // Directory iteration has no set order; sorting makes the entry order repeatable.
  std::sort(entries.begin(), entries.end());
  CreateZipFiles(entries, zipStream);
}

void ZipHelper::CreateZipFiles(const std::vector<std::string>& filesArray, ZipOutput& zipStream) {
  for (const std::string& path : filesArray) {
    if (fs::is_directory(path)) {
      CreateZipFiles(path, zipStream);
    } else if (fs::exists(path)) {
      AddFile(path, zipStream);
    } else {
      throw std::runtime_error("no file " + path);
    }
  }
}
