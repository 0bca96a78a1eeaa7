/*
 * Reads a zip from its end: the end record gives the directory's place, size and entry count, and
 * the directory gives the names. A Zip64 archive takes one more step, through its locator to a
 * larger record. Lengths and positions are checked against the bytes at hand, and a failed check
 * gives none instead of a partial list.
 */
#include "frame/zip/stored_names.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

// Starts at the highest byte, so the bytes 34 12 (hex) become 0x1234. The caller makes sure that
// all size bytes are there.
std::uint64_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// The bytes [from, from + count) of the file; none when it holds fewer.
std::optional<std::string> ReadRange(std::ifstream& in, std::uint64_t from, std::uint64_t count) {
  std::string bytes(count, '\0');
  // An earlier short read leaves the fail bit set, and the seek would then do nothing.
  in.clear();
  in.seekg(static_cast<std::streamoff>(from));
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  if (static_cast<std::uint64_t>(in.gcount()) != count) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::vector<std::string>> StoredEntryNames(const std::string& archive) {
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(archive, ec);
  if (ec || size < 22) return std::nullopt;
  std::ifstream in(archive, std::ios::binary);
  // The end record sits within the last 64 KiB + 22 bytes (its comment comes after it).
  const std::uint64_t tailStart = size > 65557 ? size - 65557 : 0;
  const auto tail = ReadRange(in, tailStart, size - tailStart);
  if (!tail) return std::nullopt;
  const std::size_t end = tail->rfind(std::string("PK\x05\x06", 4));
  if (end == std::string::npos || end + 22 > tail->size()) return std::nullopt;
  std::uint64_t count = Little(*tail, end + 10, 2);
  std::uint64_t directorySize = Little(*tail, end + 12, 4);
  std::uint64_t offset = Little(*tail, end + 16, 4);
  // A field with all bits set means the real value is in the Zip64 record: 70,000 entries do not
  // fit 16 bits, so count reads 0xFFFF. All three values are then taken from that record.
  if (offset == 0xFFFFFFFFu || count == 0xFFFFu || directorySize == 0xFFFFFFFFu) {
    // A Zip64 archive: its locator, 20 bytes before the end record, names the Zip64 record.
    if (end < 20 || tail->compare(end - 20, 4, std::string("PK\x06\x07", 4)) != 0) return std::nullopt;
    const auto record = ReadRange(in, Little(*tail, end - 20 + 8, 8), 56);
    if (!record || record->compare(0, 4, std::string("PK\x06\x06", 4)) != 0) return std::nullopt;
    count = Little(*record, 32, 8);
    directorySize = Little(*record, 40, 8);
    offset = Little(*record, 48, 8);
  }
  // Subtracting avoids the wrap that offset + directorySize could have in 64 bits, and the check
  // keeps the buffer for the directory within the file's size.
  if (offset > size || directorySize > size - offset) return std::nullopt;
  const auto directory = ReadRange(in, offset, directorySize);
  if (!directory) return std::nullopt;
  std::vector<std::string> names;
  std::size_t at = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (at + 46 > directory->size() || directory->compare(at, 4, std::string("PK\x01\x02", 4)) != 0) return std::nullopt;
    const std::size_t nameLength = Little(*directory, at + 28, 2);
    const std::size_t extraLength = Little(*directory, at + 30, 2);
    const std::size_t commentLength = Little(*directory, at + 32, 2);
    if (at + 46 + nameLength > directory->size()) return std::nullopt;
    names.push_back(directory->substr(at + 46, nameLength));
    // The extra field and comment are stepped over without a check of their own; if they run past
    // the end, the header check of the next round stops there.
    at += 46 + nameLength + extraLength + commentLength;
  }
  return names;
}
