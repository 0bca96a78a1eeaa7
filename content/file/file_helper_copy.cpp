/*
 * Copies single files and folder trees on disk, and brings install files or URLs to a writable
 * path. The tree copy recurses through CopyLevel, while the flat copy walks the tree in one loop
 * and builds each target name from the path. Both turn file-system exceptions into a log line and
 * false, whereas CopyFile lets them out. The two install copies share SourceUrl and WriteAll and
 * differ in how they wait: one is a per-frame task, the other blocks its thread.
 */
#include <algorithm>

#include "content/file/file_helper.h"
#include "engine/http.h"
#include "engine/log.h"

namespace fs = std::filesystem;

namespace {

// One folder level of CopyDirectoryAllChildren; false when this level or one below failed.
bool CopyLevel(const fs::path& source, std::string destination, const std::vector<std::string>& ignoreExtensions,
               const std::vector<std::string>& ignoreFolders, bool isCover, const FileHelper::CopyNotify& notify) {
  // This also tests the top folder: when its own name is ignored, nothing is copied and the answer
  // is still true.
  if (FileHelper::IsIgnoreFolder(source.generic_string(), ignoreFolders)) return true;
  if (destination.empty() || destination.back() != '/') destination += '/';
  bool succeeded = true;
  // Sub-folders wait until this level's files are done. A failure among the files returns before
  // any of them is visited, but a failing sub-folder only clears succeeded and its siblings are
  // still copied.
  std::vector<fs::path> folders;
  try {
    for (const auto& entry : fs::directory_iterator(source)) {
      if (entry.is_directory()) {
        folders.push_back(entry.path());
        continue;
      }
      const std::string target = destination + entry.path().filename().string();
      if (FileHelper::IsIgnoreFile(entry.path().filename().string(), ignoreExtensions)) continue;
      if (fs::exists(target)) {
        if (!isCover) continue;
        fs::remove(target);
      }
      // The folder is made only when a file is about to go into it, so a folder without copied
      // files leaves no empty one behind. It takes the source folder's permissions only when
      // created here; parents made along the way keep the default ones.
      if (!fs::is_directory(destination)) {
        fs::create_directories(destination);
        fs::permissions(destination, fs::status(source).permissions());
      }
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
      if (notify) notify(target);
    }
  } catch (const std::exception& failure) {
    engine::Log::Error(failure.what());
    return false;
  }
  // Directory iteration has no defined order; sorting fixes the order in which sub-folders are
  // visited, though not that of files within a level.
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders)
    if (!CopyLevel(folder, destination + folder.filename().string(), ignoreExtensions, ignoreFolders, isCover, notify))
      succeeded = false;
  return succeeded;
}

std::string WithSlash(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// An empty pattern would match at every position and never finish. The search goes on behind the
// inserted text, so a replacement is not itself replaced.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// A source without "///" is a file path and becomes a file URL.
std::string SourceUrl(const std::string& source) {
  return source.find("///") == std::string::npos ? "file:///" + source : source;
}

// Goes through WriteBytesToFile, so a missing destination folder is made and an empty body gives
// an empty file.
void WriteAll(const std::string& destination, const std::string& bytes) {
  FileHelper::WriteBytesToFile(destination, bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

}  // namespace

double FileHelper::SyncCopyLimitSeconds = 40;

bool FileHelper::CopyFile(const std::string& source, const std::string& destination, bool overwrite) {
  if (!fs::exists(source)) return false;
  const fs::path target(destination);
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  fs::copy_file(source, target, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
  return true;
}

bool FileHelper::CopyDirectoryAllChildren(const std::string& source, const std::string& destination,
                                          const std::vector<std::string>& ignoreExtensions,
                                          const std::vector<std::string>& ignoreFolders, bool isCover,
                                          const CopyNotify& notify) {
  return CopyLevel(source, destination, ignoreExtensions, ignoreFolders, isCover, notify);
}

bool FileHelper::CopyDirectoryToFlatFolder(const std::string& source, const std::string& destination,
                                           const std::vector<std::string>& ignoreExtensions) {
  try {
    const std::string from = WithSlash(source);
    const std::string to = WithSlash(destination);
    // Old content goes before the walk starts, so files of an earlier run do not mix with the new
    // ones.
    if (fs::exists(to) && !fs::is_empty(to)) fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
      if (!entry.is_regular_file() || IsIgnoreFile(entry.path().filename().string(), ignoreExtensions)) continue;
      std::string flat = entry.path().generic_string();
      // The root ends in "/", so no leading "_" is left: with root "data/", "data/ui/a.png"
      // becomes "ui/a.png" and then "ui_a.png". Two paths can give one flat name ("a/b_c" and
      // "a_b/c"); the later copy then replaces the earlier.
      ReplaceAll(flat, from, "");
      std::replace(flat.begin(), flat.end(), '/', '_');
      engine::Log::Info(entry.path().generic_string() + "\n=>\n" + to + flat);
      fs::copy_file(entry.path(), to + flat, fs::copy_options::overwrite_existing);
    }
    return true;
  } catch (const std::exception& failure) {
    engine::Log::Error(failure.what());
    return false;
  }
}

// The task carries no result: a missing source or failed fetch shows only in the log.
engine::Task FileHelper::CopyStreamingAssetsToFile(std::string source, std::string destination) {
  const std::string url = SourceUrl(source);
  if (url.find("://") == std::string::npos) {
    if (auto bytes = ReadAllBytes(url)) {
      WriteAll(destination, *bytes);
    } else {
      engine::Log::Error("Not exist: " + url);
    }
    co_await engine::NextFrame{};
    co_return;
  }
  auto request = engine::Http::Send({.url = url});
  co_await engine::WaitHttp{*request};
  const engine::HttpResult& result = request->result();
  // Tested before WriteAll, so a failed fetch leaves an existing destination as it was.
  if (result.kind != engine::HttpErrorKind::None) {
    engine::Log::Error(result.errorText + "\nurl:" + url + "\nsrc :" + source + "\ndest:" + destination);
    co_return;
  }
  WriteAll(destination, result.body);
  co_await engine::NextFrame{};
}

bool FileHelper::SyncCopyStreamingAssetsToFile(const std::string& source, const std::string& destination) {
  const std::string url = SourceUrl(source);
  if (url.find("://") == std::string::npos) {
    auto bytes = ReadAllBytes(url);
    if (!bytes) {
      engine::Log::Error("Not exist: " + url);
      return false;
    }
    WriteAll(destination, *bytes);
    return true;
  }
  const engine::HttpResult result = engine::Http::Fetch({.url = url, .timeoutSeconds = SyncCopyLimitSeconds});
  if (result.kind != engine::HttpErrorKind::None) {
    engine::Log::Error(result.errorText + ":" + url + " src:" + source + " dest:" + destination);
    return false;
  }
  WriteAll(destination, result.body);
  return true;
}
