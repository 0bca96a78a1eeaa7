#include "content/file/file_helper.h"

#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/resources.h"

std::filesystem::path FileHelper::StreamingAssetsPath() { return engine::Resources::Root() / "StreamingAssets"; }

std::string FileHelper::ReadStreamingAssetsFileAllText(const std::string& path) {
  const std::filesystem::path full = StreamingAssetsPath() / path;
  std::ifstream file(full, std::ios::binary);
  if (!file) {
    engine::Log::Error("File not exist at: " + full.string());
    return "";
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}
