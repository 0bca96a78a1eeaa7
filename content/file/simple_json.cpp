/*
 * Replaces a file by writing a ".tmp" neighbour in full and renaming it over the target, so the
 * old content stays until the new one is complete.
 */
#include "content/file/simple_json.h"

#include <fstream>

namespace simple_json_detail {

bool ReplaceFile(const std::string& path, const std::string& text) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path temporary = fs::path(path + ".tmp");
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  {
    // The inner block closes the stream before the rename below. A folder that could not be
    // created shows up here as a failed open.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing first brings errors from still-buffered bytes into the test that follows.
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temporary, ec);
      engine::Log::Error("Cannot write " + temporary.string());
      return false;
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    fs::remove(temporary, ec);
    engine::Log::Error("Cannot replace " + path);
    return false;
  }
  return true;
}

}  // namespace simple_json_detail
