/*
 * Passes lookups in the read-only install folder straight on to the engine's InstallFiles.
 */
#include "content/file/file_helper.h"

#include "engine/install_files.h"

std::filesystem::path FileHelper::StreamingAssetsPath() { return engine::InstallFiles::Root(); }

std::string FileHelper::ReadStreamingAssetsFileAllText(const std::string& path) {
  return engine::InstallFiles::ReadAllText(path);
}
