/*
 * Writes whole files, measures sizes and CRCs, reads raw bytes and deletes. The public writers all
 * end in WriteFile, which throws when the file cannot be created or written; the size, CRC and
 * byte reads answer 0 or none instead. DeleteAllChild picks its victims by the flags AttributesOf
 * derives.
 */
#include <fstream>

#include "content/file/file_helper.h"
#include "frame/crypto/crypt_utils.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const std::string& path, const char* bytes, std::int64_t length) {
  // Opening with trunc empties an existing file at once, so a write that fails later does not
  // bring the old content back.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw fs::filesystem_error("cannot create the file", path, std::make_error_code(std::errc::io_error));
  if (bytes != nullptr && length > 0) out.write(bytes, static_cast<std::streamsize>(length));
  // The stream buffers its output; without this flush a full disk could go unnoticed until the
  // destructor, which reports nothing.
  out.flush();
  if (!out) throw fs::filesystem_error("cannot write the file", path, std::make_error_code(std::errc::io_error));
}

// Flags add up, and Normal stands alone: a writable folder ".tmp" gives 0x10 | 0x2 = 0x12, which a
// Hidden filter (0x2) matches and a ReadOnly one (0x1) does not.
FileAttributes AttributesOf(const fs::directory_entry& entry) {
  FileAttributes attributes = FileAttributes::None;
  if (entry.is_directory()) attributes = attributes | FileAttributes::Directory;
  const std::string name = entry.path().filename().string();
  if (!name.empty() && name.front() == '.') attributes = attributes | FileAttributes::Hidden;
  if ((entry.status().permissions() & fs::perms::owner_write) == fs::perms::none)
    attributes = attributes | FileAttributes::ReadOnly;
  return attributes == FileAttributes::None ? FileAttributes::Normal : attributes;
}

}  // namespace

void FileHelper::WriteTextToFile(const std::string& path, std::string_view text) {
  WriteBytesToFile(path, text.data(), static_cast<std::int64_t>(text.size()));
}

void FileHelper::WriteBytesToFile(const std::string& path, const char* bytes, std::int64_t length) {
  const fs::path file(path);
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  WriteFile(path, bytes, length);
}

void FileHelper::CreateAssetbundleFile(const std::string& path, const char* bytes, std::int64_t length) {
  WriteFile(path, bytes, length);
}

std::int64_t FileHelper::GetFileSize(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  // On an error file_size returns the largest unsigned value, so ec decides, not the number.
  return ec ? 0 : static_cast<std::int64_t>(size);
}

std::int32_t FileHelper::GetAllFileSize(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return 0;
  std::int64_t kibibytes = 0;
  // A failing step ends the walk, and the sum so far is returned. Two files of 1000 bytes add 0
  // each, although together they exceed one kibibyte.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::error_code sizeError;
    if (it->is_regular_file(sizeError)) kibibytes += static_cast<std::int64_t>(it->file_size(sizeError) / 1024);
  }
  return static_cast<std::int32_t>(kibibytes);
}

std::uint32_t FileHelper::GetFileCrc(const std::string& path) {
  const auto bytes = ReadAllBytes(path);
  if (!bytes) return 0;
  return static_cast<std::uint32_t>(CryptUtils::CRC32(AsBytes(*bytes)));
}

std::optional<std::string> FileHelper::ReadAllBytes(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  // The size only reserves memory; reading runs to the end of the stream, whatever length was
  // reported.
  const auto size = fs::file_size(path, ec);
  if (!ec) bytes.reserve(size);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

void FileHelper::DeleteFile(const std::string& folder, const std::string& fileName) {
  std::error_code ec;
  fs::remove(folder + fileName, ec);
}

bool FileHelper::DeleteFiles(const std::string& folder, const std::string& fileName) {
  std::error_code ec;
  const std::string path = folder + "\\" + fileName;
  if (!fs::is_directory(folder, ec) || !fs::exists(path, ec)) return false;
  // Uses remove, not remove_all, so a folder that still has content stays and the answer is false.
  return fs::remove(path, ec) && !ec;
}

void FileHelper::DeleteAllChild(const std::string& folder, FileAttributes filter) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  // Entries are gathered before anything is deleted, because whether a running directory iterator
  // notices removals is unspecified.
  std::vector<fs::directory_entry> files, folders;
  for (const auto& entry : fs::directory_iterator(folder, ec)) (entry.is_directory() ? folders : files).push_back(entry);
  for (const auto& file : files)
    if (!SharesFlag(AttributesOf(file), filter)) fs::remove(file.path(), ec);
  // The filter looks at direct children only: once a sub-folder is chosen, hidden or read-only
  // entries inside it are not spared by their flags.
  for (const auto& sub : folders)
    if (!SharesFlag(AttributesOf(sub), filter)) fs::remove_all(sub.path(), ec);
}
