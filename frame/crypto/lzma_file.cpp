#include "frame/crypto/lzma_file.h"

#include <lzma.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kDictionarySize = 1u << 22;
constexpr std::uint8_t kPropertyByte = 0x5D;  // (pb 2 * 5 + lp 0) * 9 + lc 3
constexpr std::size_t kChunk = 1 << 16;

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
  throw std::runtime_error("LZMA: " + what + ": " + path.string());
}

std::ifstream OpenIn(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open", path);
  return in;
}

std::ofstream OpenOut(const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) Fail("cannot create", path);
  return out;
}

struct StreamGuard {
  lzma_stream stream = LZMA_STREAM_INIT;
  ~StreamGuard() { lzma_end(&stream); }
};

// Feeds the whole input through the coder and writes everything it yields.
void Pump(lzma_stream& stream, std::ifstream& in, std::ofstream& out, const std::filesystem::path& inFile) {
  std::vector<std::uint8_t> inBuf(kChunk);
  std::vector<std::uint8_t> outBuf(kChunk);
  lzma_action action = LZMA_RUN;
  for (;;) {
    if (stream.avail_in == 0 && action == LZMA_RUN) {
      in.read(reinterpret_cast<char*>(inBuf.data()), static_cast<std::streamsize>(inBuf.size()));
      if (in.bad()) Fail("cannot read", inFile);
      stream.next_in = inBuf.data();
      stream.avail_in = static_cast<std::size_t>(in.gcount());
      if (in.eof()) action = LZMA_FINISH;
    }
    stream.next_out = outBuf.data();
    stream.avail_out = outBuf.size();
    const lzma_ret ret = lzma_code(&stream, action);
    out.write(reinterpret_cast<const char*>(outBuf.data()),
              static_cast<std::streamsize>(outBuf.size() - stream.avail_out));
    if (ret == LZMA_STREAM_END) return;
    // A truncated input ends in LZMA_BUF_ERROR once no progress is possible.
    if (ret != LZMA_OK) Fail("coding failed (error " + std::to_string(ret) + ")", inFile);
  }
}

void PutLittleEndian(std::ofstream& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void CompressFileLzma(const std::filesystem::path& inFile, const std::filesystem::path& outFile) {
  std::ifstream in = OpenIn(inFile);
  std::error_code ec;
  const std::uint64_t length = std::filesystem::file_size(inFile, ec);
  if (ec) Fail("cannot read the size of", inFile);
  std::ofstream out = OpenOut(outFile);
  out.put(static_cast<char>(kPropertyByte));
  PutLittleEndian(out, kDictionarySize, 4);
  PutLittleEndian(out, length, 8);

  lzma_options_lzma options;
  if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) Fail("no default preset", inFile);
  options.dict_size = kDictionarySize;
  options.lc = 3;
  options.lp = 0;
  options.pb = 2;
  // The length is in the header, so the stream carries no end marker.
  options.ext_flags = 0;
  options.ext_size_low = static_cast<std::uint32_t>(length);
  options.ext_size_high = static_cast<std::uint32_t>(length >> 32);
  const std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
  StreamGuard guard;
  if (lzma_raw_encoder(&guard.stream, filters.data()) != LZMA_OK) Fail("cannot start the encoder for", inFile);
  Pump(guard.stream, in, out, inFile);
  out.flush();
  if (!out) Fail("cannot write", outFile);
}

void DecompressFileLzma(const std::filesystem::path& inFile, const std::filesystem::path& outFile) {
  std::ifstream in = OpenIn(inFile);
  std::ofstream out = OpenOut(outFile);
  StreamGuard guard;
  if (lzma_alone_decoder(&guard.stream, UINT64_MAX) != LZMA_OK) Fail("cannot start the decoder for", inFile);
  Pump(guard.stream, in, out, inFile);
  out.flush();
  if (!out) Fail("cannot write", outFile);
}

bool IsLzmaCompressFile(const std::filesystem::path& file) {
  std::ifstream in = OpenIn(file);
  std::array<unsigned char, 4> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const std::uint32_t value = head[0] | (head[1] << 8) | (head[2] << 16) | (static_cast<std::uint32_t>(head[3]) << 24);
  return value == 0x4000005Du;
}
