#pragma once

// Whole-file LZMA in the classic ".lzma" layout: the 5 property bytes of the default
// encoder (lc 3, lp 0, pb 2, a 4 MiB dictionary), the input length as a 64-bit
// little-endian integer, then the raw stream. Failures throw std::runtime_error.
#include <filesystem>

void CompressFileLzma(const std::filesystem::path& inFile, const std::filesystem::path& outFile);
void DecompressFileLzma(const std::filesystem::path& inFile, const std::filesystem::path& outFile);
// Whether the file begins with the property byte 0x5D and a 4 MiB dictionary size.
bool IsLzmaCompressFile(const std::filesystem::path& file);
