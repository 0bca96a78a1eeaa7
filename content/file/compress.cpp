/*
 * Works out ".7z" names and wraps the LZMA file codec so that callers get true or false instead of
 * exceptions. CompressFile and DecompressFile only settle the output name, then hand over to their
 * LZMA forms, which check the input and do the work.
 */
#include "content/file/compress.h"

#include <filesystem>

#include "engine/log.h"
#include "frame/crypto/lzma_file.h"

namespace {
constexpr std::string_view kExtension = ".7z";
}  // namespace

bool Compress::IsCompressFile(const std::string& name) { return name.find(kExtension) != std::string::npos; }

std::string Compress::GetCompressFileName(const std::string& name) { return name + std::string(kExtension); }

std::string Compress::GetDefaultFileName(const std::string& name) {
  std::string plain = name;
  // The search resumes where the text was cut, so adjacent extensions go too: "a.7z.7z" loses the
  // one at 1, finds the next at 1 again and ends as "a".
  for (auto at = plain.find(kExtension); at != std::string::npos; at = plain.find(kExtension, at))
    plain.erase(at, kExtension.size());
  return plain;
}

bool Compress::CompressFile(const std::string& input, const std::string& output) {
  return CompressFileLZMA(input, output.empty() ? GetCompressFileName(input) : output);
}

bool Compress::CompressFileLZMA(const std::string& input, const std::string& output) {
  std::error_code ec;
  // A missing input, or one whose existence cannot be checked, answers false without a log line.
  if (!std::filesystem::exists(input, ec)) return false;
  try {
    CompressFileLzma(input, output);
    return true;
  } catch (const std::exception& failure) {
    engine::Log::Error(failure.what());
    return false;
  }
}

bool Compress::DecompressFile(const std::string& input, const std::string& output, std::uint64_t maxOutput) {
  return DecompressFileLZMA(input, output.empty() ? GetDefaultFileName(input) : output, maxOutput);
}

bool Compress::DecompressFileLZMA(const std::string& input, const std::string& output, std::uint64_t maxOutput) {
  std::error_code ec;
  if (!std::filesystem::exists(input, ec)) return false;
  try {
    DecompressFileLzma(input, output, LzmaDecodeLimits{.maxOutput = maxOutput});
    return true;
  } catch (const std::exception& failure) {
    engine::Log::Error(failure.what());
    return false;
  }
}

bool Compress::CompressDirectory(const std::string& /*folder*/, const std::string& /*output*/) { return false; }
