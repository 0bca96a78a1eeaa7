/*
 * Packs a whole file into a 13-byte header followed by a raw LZMA1 stream, and unpacks such a file
 * again. Compression writes the header itself, while decompression reads it back, checks it
 * against the limits and sets up a raw decoder from it. Both hand their coder to Pump, which moves
 * the data in 64 KiB pieces, and write through a PartFile. Commit has to be the last step, because
 * leaving by an exception before it deletes the partial output.
 */
#include "frame/crypto/lzma_file.h"

#include <lzma.h>

#include <array>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// IsLzmaCompressFile tests for this size with a literal of its own, so a change here must be
// repeated there.
constexpr std::uint32_t kDictionarySize = 1u << 22;
// Here 10 * 9 + 3 = 93 = 0x5D. It must agree with the lc, lp and pb that CompressFileLzma gives
// the encoder.
constexpr std::uint8_t kPropertyByte = 0x5D;  // (pb 2 * 5 + lp 0) * 9 + lc 3
// One property byte, four of dictionary size and eight of length.
constexpr std::size_t kHeaderSize = 13;
constexpr std::size_t kChunk = 1 << 16;
constexpr std::uint64_t kUnknownLength = UINT64_MAX;

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
  throw std::runtime_error("LZMA: " + what + ": " + path.string());
}

std::ifstream OpenIn(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open", path);
  return in;
}

// Frees the coder's memory on every way out, including the exceptions Fail throws from inside
// Pump.
struct StreamGuard {
  lzma_stream stream = LZMA_STREAM_INIT;
  ~StreamGuard() { lzma_end(&stream); }
};

// The output is made under a temporary name beside the target and renamed once whole;
// a failure on the way removes it.
class PartFile {
 public:
  // The suffix is added to the full target name, so "a.bin" is built as "a.bin.part" in the same
  // directory and the rename stays within one file system. A leftover part file is truncated.
  explicit PartFile(const std::filesystem::path& target)
      : target_(target), part_(target.string() + ".part"), out_(part_, std::ios::binary | std::ios::trunc) {
    if (!out_) Fail("cannot create", part_);
  }
  // Runs during unwinding too, so removal reports into an error code instead of throwing. The
  // stream is closed first because some platforms refuse to delete an open file.
  ~PartFile() {
    if (committed_) return;
    out_.close();
    std::error_code ec;
    std::filesystem::remove(part_, ec);
  }
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;

  std::ofstream& out() { return out_; }
  void Commit() {
    // Pump does not check its writes, so a full disk shows up here: the flush forces out buffered
    // bytes before the stream state is tested.
    out_.flush();
    if (!out_) Fail("cannot write", part_);
    out_.close();
    std::error_code ec;
    std::filesystem::rename(part_, target_, ec);
    if (ec) Fail("cannot rename into place", target_);
    // Set only after the rename succeeded, so a failed rename still has its part file removed.
    committed_ = true;
  }

 private:
  std::filesystem::path target_;
  std::filesystem::path part_;
  std::ofstream out_;
  bool committed_ = false;
};

// Feeds the input through the coder and writes what it yields, up to `cap` bytes out;
// with `exact`, reaching the cap is the end, whatever follows in the stream.
void Pump(lzma_stream& stream, std::ifstream& in, std::ofstream& out, const std::filesystem::path& inFile,
          std::uint64_t cap = std::numeric_limits<std::uint64_t>::max(), bool exact = false) {
  std::vector<std::uint8_t> inBuf(kChunk);
  std::vector<std::uint8_t> outBuf(kChunk);
  std::uint64_t produced = 0;
  lzma_action action = LZMA_RUN;
  for (;;) {
    // Input is refilled only once the coder has used it all. A file of exactly 65536 bytes fills
    // the first read without reaching the end; the second read then gets 0 bytes, sees the end and
    // switches to LZMA_FINISH, after which nothing more is read.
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
    const std::size_t yielded = outBuf.size() - stream.avail_out;
    produced += yielded;
    // Tested before the write, so the piece that crosses the cap never reaches the file.
    if (produced > cap) Fail("more output than allowed", inFile);
    out.write(reinterpret_cast<const char*>(outBuf.data()), static_cast<std::streamsize>(yielded));
    // This comes before the error test, so once the exact length is reached the coder's verdict on
    // the bytes after it no longer matters. A stated length of 0 ends in the first pass when
    // nothing was produced.
    if (ret == LZMA_STREAM_END || (exact && produced == cap)) return;
    // A truncated input ends in LZMA_BUF_ERROR once no progress is possible.
    if (ret != LZMA_OK) Fail("coding failed (error " + std::to_string(ret) + ")", inFile);
  }
}

// Lowest byte first: the dictionary size 0x00400000 in 4 bytes becomes 00 00 40 00.
void PutLittleEndian(std::ofstream& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Starts at the last, most significant byte and shifts the others in below it, reversing
// PutLittleEndian.
std::uint64_t GetLittleEndian(const std::uint8_t* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

void CompressFileLzma(const std::filesystem::path& inFile, const std::filesystem::path& outFile) {
  std::ifstream in = OpenIn(inFile);
  std::error_code ec;
  // The size is stored ahead of the stream, so the input must not change until encoding ends. It
  // is taken before the PartFile exists, so an unreadable input creates no output.
  const std::uint64_t length = std::filesystem::file_size(inFile, ec);
  if (ec) Fail("cannot read the size of", inFile);
  PartFile part(outFile);
  std::ofstream& out = part.out();
  out.put(static_cast<char>(kPropertyByte));
  PutLittleEndian(out, kDictionarySize, 4);
  PutLittleEndian(out, length, 8);

  lzma_options_lzma options;
  // The call returns true on failure. The preset supplies the match-finder settings; the fields
  // set after it are pinned to what the header states.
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
  part.Commit();
}

void DecompressFileLzma(const std::filesystem::path& inFile, const std::filesystem::path& outFile,
                        const LzmaDecodeLimits& limits) {
  std::ifstream in = OpenIn(inFile);
  std::array<std::uint8_t, kHeaderSize> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  if (in.gcount() != static_cast<std::streamsize>(header.size())) Fail("no complete header in", inFile);
  const auto dictionary = static_cast<std::uint32_t>(GetLittleEndian(header.data() + 1, 4));
  const std::uint64_t length = GetLittleEndian(header.data() + 5, 8);
  // The decoder allocates memory according to this number, so it is checked before the decoder is
  // started.
  if (dictionary > limits.maxDictionary) Fail("dictionary above the memory limit in", inFile);
  if (length != kUnknownLength && length > limits.maxOutput) Fail("stated length above the cap in", inFile);

  lzma_options_lzma options{};
  lzma_filter props{LZMA_FILTER_LZMA1, nullptr};
  // With no allocator passed, liblzma allocates the options with malloc; they are copied to the
  // local struct and then freed here.
  if (lzma_properties_decode(&props, nullptr, header.data(), 5) != LZMA_OK) Fail("bad properties in", inFile);
  options = *static_cast<lzma_options_lzma*>(props.options);
  free(props.options);
  // A known length ends the stream there; an end marker right after it is accepted.
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  // A length of 0x140000000 splits into low 0x40000000 and high 1. All ones gives both halves all
  // ones, which is also liblzma's mark for an unknown size.
  options.ext_size_low = static_cast<std::uint32_t>(length);
  options.ext_size_high = static_cast<std::uint32_t>(length >> 32);
  const std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
  StreamGuard guard;
  if (lzma_raw_decoder(&guard.stream, filters.data()) != LZMA_OK) Fail("cannot start the decoder for", inFile);
  // Created only after the header and the decoder were accepted, so a refused file leaves no part
  // file, even briefly.
  PartFile part(outFile);
  if (length == kUnknownLength)
    Pump(guard.stream, in, part.out(), inFile, limits.maxOutput);
  else
    Pump(guard.stream, in, part.out(), inFile, length, true);
  part.Commit();
}

bool IsLzmaCompressFile(const std::filesystem::path& file) {
  std::ifstream in = OpenIn(file);
  std::array<unsigned char, 4> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  // The bytes 5D 00 00 40 give 0x4000005D: the property byte, then the low three bytes of the
  // dictionary size. In a file shorter than four bytes the last byte stays 0, so the answer is
  // false; a file that cannot be opened throws instead.
  const std::uint32_t value = head[0] | (head[1] << 8) | (head[2] << 16) | (static_cast<std::uint32_t>(head[3]) << 24);
  return value == 0x4000005Du;
}
