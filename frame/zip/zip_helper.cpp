/*
 * Unpacks an archive in two passes: Plan checks the entries and throws before a byte is written,
 * then UnzipFile streams them to disk in blocks while counting what they really produce. Written
 * records the files and folders made on the way, and its destructor removes them unless Keep was
 * called. Failures travel as exceptions, which are logged once and passed on to the caller.
 */
#include "frame/zip/zip_helper.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/log.h"
#include "engine/relative_names.h"
#include "frame/zip/stored_names.h"

namespace fs = std::filesystem;

namespace {

struct ZipCloser {
  // zip_discard frees the archive without saving anything, which suits one opened for reading
  // only.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// name is the normalized form, which has lost a trailing slash, so folder remembers whether the
// raw name had one. size is the declared size, later the ceiling for what the entry may produce.
struct Entry {
  zip_uint64_t index;
  std::string name;
  zip_uint64_t size;
  bool folder;
};

// The name as the file system reads it: without "." and empty segments, which name no
// folder of their own, so that ".//background/x" meets the rules as "background/x".
std::string NormalName(std::string_view name) {
  std::string normal;
  for (std::size_t start = 0; start < name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view segment = name.substr(start, end - start);
    if (!segment.empty() && segment != ".") {
      if (!normal.empty()) normal += '/';
      normal += segment;
    }
    start = end + 1;
  }
  return normal;
}

// A name without a slash comes back whole, so a top-level file named like a reserved folder is
// refused as well.
std::string FirstSegment(std::string_view normalName) { return std::string(normalName.substr(0, normalName.find('/'))); }

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  // Unix archives keep the file mode in the upper 16 bits: 0xA1FF0000 shifts down to 0xA1FF, whose
  // type bits 0xA000 mark a symbolic link.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Every entry, checked before anything is written; the reason of a refusal otherwise.
std::vector<Entry> Plan(zip_t* archive, const std::string& file, const std::vector<std::string>& reserved) {
  std::vector<Entry> entries;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  const auto stored = StoredEntryNames(file);
  // Equal counts are needed because the loop uses one index for both lists.
  if (!stored || stored->size() != static_cast<std::size_t>(count)) throw std::runtime_error("the archive's directory cannot be read");
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    // Raw bytes, without character set conversion, so that the name can be compared with the
    // stored one.
    const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (!raw || zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
      throw std::runtime_error("an entry has no name or size");
    const std::string name(raw);
    // The C string stops at the first NUL: a stored name of 7 bytes with a NUL after the fifth
    // gives 5 bytes here, and the two differ.
    if (name != (*stored)[index]) throw std::runtime_error("an entry name holds a NUL byte: \"" + name + "\"");
    if (!engine::IsSafeRelativeName(name)) throw std::runtime_error("an entry name leaves the folder: \"" + name + "\"");
    if (IsLink(archive, index)) throw std::runtime_error("a link entry: \"" + name + "\"");
    const std::string normal = NormalName(name);
    if (std::find(reserved.begin(), reserved.end(), FirstSegment(normal)) != reserved.end())
      throw std::runtime_error("an entry writes into a reserved folder: \"" + name + "\"");
    entries.push_back({index, normal, stat.size, name.back() == '/'});
  }
  return entries;
}

// What one unpack wrote, removed again when it does not finish.
class Written {
 public:
  // Files go first so that their folders can become empty; a folder that still holds something
  // stays. The error_code overloads keep file system errors from throwing out of the destructor.
  ~Written() {
    if (kept_) return;
    std::error_code ec;
    for (auto it = files_.rbegin(); it != files_.rend(); ++it) fs::remove(*it, ec);
    for (auto it = folders_.rbegin(); it != folders_.rend(); ++it)
      if (fs::is_empty(*it, ec)) fs::remove(*it, ec);
  }
  void Folders(const fs::path& folder) {
    std::vector<fs::path> missing;
    // Climbs until a folder exists: when only a is there, a/b/c collects a/b/c and a/b. They are
    // stored outermost first, so the destructor's backward walk removes the deepest first.
    for (fs::path at = folder; !at.empty() && !fs::exists(at); at = at.parent_path()) missing.push_back(at);
    fs::create_directories(folder);
    folders_.insert(folders_.end(), missing.rbegin(), missing.rend());
  }
  void File(const fs::path& file) { files_.push_back(file); }
  void Keep() { kept_ = true; }

 private:
  std::vector<fs::path> files_;
  std::vector<fs::path> folders_;
  bool kept_ = false;
};

}  // namespace

void ZipHelper::UnzipFile(const std::string& srcDirPath, const std::string& destDirPath,
                          const std::vector<std::string>& reservedFirstSegments) {
  // Declared outside the try block so that its cleanup runs after the streams and the archive
  // inside have been closed.
  Written written;
  try {
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(srcDirPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
      zip_error_t reason;
      zip_error_init_with_code(&reason, error);
      // Copied before zip_error_fini, which may free the message.
      const std::string text = zip_error_strerror(&reason);
      zip_error_fini(&reason);
      throw std::runtime_error("cannot open " + srcDirPath + ": " + text);
    }
    const std::vector<Entry> entries = Plan(archive.get(), srcDirPath, reservedFirstSegments);
    std::error_code ec;
    const auto archiveSize = static_cast<std::uint64_t>(fs::file_size(srcDirPath, ec));
    written.Folders(fs::path(destDirPath).parent_path());
    std::uint64_t produced = 0;
    char block[kBlockSize];
    for (const Entry& entry : entries) {
      // The two parts are joined as text, so destDirPath needs its trailing slash: "out/" and
      // "a/b" give out/a/b.
      const fs::path target = fs::path(destDirPath + entry.name).lexically_normal();
      if (entry.folder) {
        written.Folders(target);
        continue;
      }
      written.Folders(target.parent_path());
      std::unique_ptr<zip_file_t, EntryCloser> in(zip_fopen_index(archive.get(), entry.index, 0));
      if (!in) throw std::runtime_error("cannot read " + entry.name + ": " + zip_strerror(archive.get()));
      // Noted before the file is opened, so that a partly written one is removed too.
      written.File(target);
      std::ofstream out(target, std::ios::binary | std::ios::trunc);
      if (!out) throw std::runtime_error("cannot write " + target.string());
      std::uint64_t entryBytes = 0;
      for (;;) {
        const zip_int64_t got = zip_fread(in.get(), block, sizeof block);
        if (got < 0) throw std::runtime_error("a damaged entry " + entry.name + ": " + zip_file_strerror(in.get()));
        if (got == 0) break;
        entryBytes += static_cast<std::uint64_t>(got);
        produced += static_cast<std::uint64_t>(got);
        // The three limits count bytes actually unpacked, and they are tested before the block is
        // written.
        if (entryBytes > entry.size) throw std::runtime_error("an entry produces more than it declares: " + entry.name);
        if (produced > MaxArchiveBytes) throw std::runtime_error("the archive produces more than allowed");
        // Small outputs are exempt because short repetitive data can exceed the ratio. Beyond
        // kRatioFreeBytes, at the 100 named in the message, a 2 MB archive may produce up to 200
        // MB.
        if (produced > kRatioFreeBytes && produced > kMaxRatio * archiveSize)
          throw std::runtime_error("the archive produces more than 100 times its size");
        out.write(block, got);
        if (!out) throw std::runtime_error("cannot write " + target.string());
      }
    }
    // Reached only after the last entry; a throw before this point leaves the removal to the
    // destructor.
    written.Keep();
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("ZipHelper.UnzipFile: ") + failure.what());
    throw;
  }
}
