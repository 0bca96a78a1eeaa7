#pragma once

// Whole-file LZMA in the classic ".lzma" layout: the 5 property bytes of the default
// encoder (lc 3, lp 0, pb 2, a 4 MiB dictionary), the input length as a 64-bit
// little-endian integer, then the raw stream. Failures throw std::runtime_error.
//
// Decoding reads files from outside as well, so it is bounded: a dictionary above the
// limit, or a stated length above the caller's cap, is refused before anything is
// written; decoding stops at exactly the stated length, whether or not an end marker
// follows; a stream of unknown length (all ones) must end in a marker within the cap.
// The output is written beside its target and takes the target's name only once whole,
// so a failure leaves no output behind.
#include <cstdint>
#include <filesystem>
#include <limits>

struct LzmaDecodeLimits {
  std::uint64_t maxOutput = std::numeric_limits<std::uint64_t>::max();
  std::uint32_t maxDictionary = 64u << 20;
};

void CompressFileLzma(const std::filesystem::path& inFile, const std::filesystem::path& outFile);
void DecompressFileLzma(const std::filesystem::path& inFile, const std::filesystem::path& outFile,
                        const LzmaDecodeLimits& limits = {});
// Whether the file begins with the property byte 0x5D and a 4 MiB dictionary size.
bool IsLzmaCompressFile(const std::filesystem::path& file);
