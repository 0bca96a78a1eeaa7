/*
 * Builds the folder paths for app data and takes path strings apart by text. Asking for a writable
 * or caches path also creates that folder through ConfirmDirectory, whereas the functions that cut
 * or number names leave the disk alone. The two ignore checks compare the last segment of a path,
 * or its extension, with a list, exactly and with case.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/file/file_helper.h"
#include "content/file/platform.h"
#include "engine/platform_folders.h"

namespace {

// The result is a view into the argument, so it must not outlive that text.
std::string_view LastSegment(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string FileHelper::GetWritableFolderPath(const std::string& folder) {
  std::string path = Platform::PERSISTENT_DATA_PATH() + "/" + folder;
  ConfirmDirectory(path);
  return path;
}

std::string FileHelper::GetCachesFolderPath(const std::string& folder) { return GetWritableFolderPath(folder); }

std::string FileHelper::GetTemporaryFolderPath() { return engine::PlatformFolders::Temporary().generic_string() + "/"; }

void FileHelper::ConfirmDirectory(const std::string& folder) {
  std::error_code ec;
  // Missing parents are created too. An error stays in ec and is dropped, so callers get no sign
  // of it here.
  if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directories(folder, ec);
}

std::string FileHelper::AbsoluteToRelativePath(const std::string& root, const std::string& path) {
  std::string converted = path;
  std::replace(converted.begin(), converted.end(), '\\', '/');
  const auto at = converted.rfind(root);
  // An empty root would match at the end of the text and turn every path into an empty one.
  if (root.empty() || at == std::string::npos) return converted;
  std::string rest = converted.substr(at + root.size());
  if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  return rest;
}

// Up to the last dot of the whole path, a folder's included: the resource paths it is
// given name their files without folders of dotted names.
std::string FileHelper::GetPathWithoutExtension(const std::string& path) {
  const auto dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string FileHelper::CreateFileName(const std::string& path, int no, const std::string& suffix, int minDigits) {
  // Pads with zeros but never cuts: with minDigits 3, 7 becomes "007" and 1234 stays "1234". fmt
  // throws on a negative width, hence the floor of 0.
  const std::string digits = fmt::format("{:0{}}", no, std::max(minDigits, 0));
  return path + digits + suffix;
}

bool FileHelper::IsIgnoreFile(const std::string& fileName, const std::vector<std::string>& extensions) {
  const std::string_view last = LastSegment(fileName);
  const auto dot = last.rfind('.');
  // The extension keeps its dot: "a.tar.gz" gives ".gz", so list entries need the dot as well.
  const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : last.substr(dot);
  return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

bool FileHelper::IsIgnoreFolder(const std::string& path, const std::vector<std::string>& folderNames) {
  const std::string_view last = LastSegment(path);
  return std::find(folderNames.begin(), folderNames.end(), last) != folderNames.end();
}
