/*
 * Finds the device id in three steps: the one in memory, else the one in the data folder, else a
 * new random one that is written there. A file whose first line does not look like an id is
 * treated as missing and replaced. If the write fails, the new id still serves for the process.
 */
#include "platform/native/desktop_device_id.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "engine/log.h"
#include "platform/bridge/random_uuid.h"

namespace {

// Checks length and alphabet but not where the dashes stand: 36 hex digits without a dash pass
// too.
bool LooksLikeId(const std::string& text) {
  return text.size() == 36 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
           return c == '-' || std::isxdigit(c);
         });
}

std::string ReadId(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string id;
  // A missing or empty file leaves the text empty, which fails the length test.
  std::getline(in, id);
  return LooksLikeId(id) ? id : std::string();
}

void WriteId(const std::filesystem::path& file, const std::string& id) {
  // Written beside and renamed over, so a crash never leaves half an id behind; a write
  // that fails (a full disk) leaves nothing behind either.
  const auto temp = std::filesystem::path(file).concat(".tmp");
  bool written = false;
  {
    std::ofstream out(temp, std::ios::trunc);
    out << id << '\n';
    // Closing flushes the buffer, so fail() must be read after it to catch a late write error.
    out.close();
    written = !out.fail();
  }
  std::error_code error;
  if (written) std::filesystem::rename(temp, file, error);
  if (written && !error) return;
  // A separate code keeps the rename's error intact for the warning below.
  std::error_code ignored;
  std::filesystem::remove(temp, ignored);
  engine::Log::Warning("Could not keep the device id in " + file.string() +
                       (error ? ": " + error.message() : std::string()));
}

}  // namespace

const std::string& DesktopDeviceId::Get() {
  if (!id_.empty()) return id_;
  if (folder_.empty()) return id_ = RandomUuid();
  const auto file = folder_ / kFileName;
  id_ = ReadId(file);
  if (id_.empty()) {
    id_ = RandomUuid();
    WriteId(file, id_);
  }
  return id_;
}
