/*
 * Reads texts and textures from a disk path or a URL, either at once or as a task that ends in a
 * callback. A path containing "://" goes through engine::Http and other text paths go to the disk;
 * the bytes are then decoded to UTF-8 text or to a texture. Failures are logged along the way and
 * reach the caller as an empty text or a null texture, so an empty file and a failed read look the
 * same. The streaming-assets variants only put the install folder in front and reuse the general
 * readers.
 */
#include "content/file/file_helper.h"
#include "content/file/platform.h"
#include "engine/http.h"
#include "engine/log.h"
#include "platform/bridge/text_encoding.h"

namespace {

bool IsUrl(const std::string& path) { return path.find("://") != std::string::npos; }

bool IsUtf8(const std::string& encoding) {
  std::string lower;
  // tolower is undefined for negative values, which a plain char above 127 can be, hence the cast
  // to unsigned char.
  for (char c : encoding) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "utf-8" || lower == "utf8";
}

std::string Decode(std::string bytes, const std::string& encoding) {
  if (IsUtf8(encoding)) {
    // The three-byte mark is dropped so that it does not end up as a stray character before the
    // first one, where a JSON parser or a comparison would meet it.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    return bytes;
  }
  if (auto text = DecodeToUtf8(bytes, encoding)) return *text;
  engine::Log::Error("Unknown text encoding: " + encoding);
  return {};
}

// The body of a finished fetch; none, logged, for anything but a good answer.
std::optional<std::string> Body(const engine::HttpResult& result, const std::string& url) {
  if (result.kind == engine::HttpErrorKind::None) return result.body;
  engine::Log::Error("Cannot read " + url + ": " + result.errorText);
  return std::nullopt;
}

std::optional<std::string> ReadDisk(const std::string& path) {
  auto bytes = FileHelper::ReadAllBytes(path);
  if (!bytes) engine::Log::Error("File not exist at: " + path);
  return bytes;
}

std::string InstallPath(const std::string& path) {
  return (std::filesystem::path(Platform::STREAMING_ASSETS_PATH()) / path).generic_string();
}

}  // namespace

// Bounds only the reads that block the caller. The task versions send their requests without
// setting a limit here.
double FileHelper::UrlReadLimitSeconds = 10;

std::string FileHelper::ReadFileAllText(const std::string& path) { return ReadFileAllText(path, "UTF-8"); }

std::string FileHelper::ReadFileAllText(const std::string& path, const std::string& encoding) {
  std::optional<std::string> bytes =
      IsUrl(path) ? Body(engine::Http::Fetch({.url = path, .timeoutSeconds = UrlReadLimitSeconds}), path)
                  : ReadDisk(path);
  return bytes ? Decode(std::move(*bytes), encoding) : std::string{};
}

engine::Task FileHelper::ReadFileAllText(std::string path, TextCallback onFinished) {
  return ReadFileAllText(std::move(path), "UTF-8", std::move(onFinished));
}

// The parameters are taken by value because the coroutine outlives the call: references to the
// caller's strings could dangle after the first co_await.
engine::Task FileHelper::ReadFileAllText(std::string path, std::string encoding, TextCallback onFinished) {
  std::optional<std::string> bytes;
  if (IsUrl(path)) {
    auto request = engine::Http::Send({.url = path});
    co_await engine::WaitHttp{*request};
    bytes = Body(request->result(), path);
  } else {
    bytes = ReadDisk(path);
    // The disk read is already finished, but the callback still waits for the next frame, so it
    // does not run before this task has been suspended once.
    co_await engine::NextFrame{};
  }
  // The callback runs after a failure too, with an empty text, so a caller waiting for it is not
  // left hanging.
  if (onFinished) onFinished(bytes ? Decode(std::move(*bytes), encoding) : std::string{});
}

engine::Texture2DRef FileHelper::ReadTexture(const std::string& path) {
  // Only URLs are handled: a plain disk path answers null without a log entry.
  if (!IsUrl(path)) return nullptr;
  const auto body = Body(engine::Http::Fetch({.url = path, .timeoutSeconds = UrlReadLimitSeconds}), path);
  return body ? engine::Texture2D::Decode(*body) : nullptr;
}

engine::Task FileHelper::ReadTexture(std::string path, TextureCallback onFinished) {
  engine::Texture2DRef texture;
  if (IsUrl(path)) {
    auto request = engine::Http::Send({.url = path});
    co_await engine::WaitHttp{*request};
    if (const auto body = Body(request->result(), path)) texture = engine::Texture2D::Decode(*body);
  }
  if (onFinished) onFinished(std::move(texture));
}

std::string FileHelper::ReadStreamingAssetsFileAllText(const std::string& path) {
  return ReadFileAllText(InstallPath(path));
}

engine::Task FileHelper::ReadStreamingAssetsFileAllText(std::string path, TextCallback onFinished) {
  return ReadFileAllText(InstallPath(path), std::move(onFinished));
}

engine::Texture2DRef FileHelper::ReadStreamingAssetsTexture(const std::string& path) {
  return ReadTexture(InstallPath(path));
}

engine::Task FileHelper::ReadStreamingAssetsTexture(std::string path, TextureCallback onFinished) {
  return ReadTexture(InstallPath(path), std::move(onFinished));
}
