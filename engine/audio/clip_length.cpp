/*
 * Works out a clip's length from raw bytes: samples over sample rate for Ogg Vorbis, data size
 * over bytes per second for WAVE. The file overload reads the whole file and hands it to the
 * other, which picks the format by its first bytes.
 */
#include "engine/audio/clip_length.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {

namespace {

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  // Goes from the last byte to the first, so bytes 44 AC (hex) give 0xAC44, or 44100. Callers
  // check the bounds.
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// The identification header gives the sample rate; the granule position of the last
// page is the number of samples in the stream.
std::optional<float> OggVorbisLength(std::string_view bytes) {
  const std::size_t id = bytes.find("\x01vorbis");
  // The rate follows 7 bytes of signature, 4 of version and 1 of channel count, so it fills bytes
  // 12 to 15.
  if (id == std::string_view::npos || id + 16 > bytes.size()) return std::nullopt;
  const std::uint64_t rate = LittleEndian(bytes, id + 12, 4);
  const std::size_t last = bytes.rfind("OggS");
  if (rate == 0 || last == std::string_view::npos || last + 14 > bytes.size()) return std::nullopt;
  const std::uint64_t samples = LittleEndian(bytes, last + 6, 8);
  if (samples == ~std::uint64_t{0}) return std::nullopt;  // a page with no finished packet
  return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

std::optional<float> WaveLength(std::string_view bytes) {
  std::uint64_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view tag = bytes.substr(at, 4);
    const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
    if (tag == "fmt " && at + 20 <= bytes.size()) byteRate = LittleEndian(bytes, at + 16, 4);
    if (tag == "data") {
      if (byteRate == 0) return std::nullopt;
      // With 176400 bytes per second, 441000 bytes of data last 2.5 seconds.
      return static_cast<float>(static_cast<double>(size) / static_cast<double>(byteRate));
    }
    // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<float> ClipLengthSeconds(std::string_view bytes) {
  if (bytes.starts_with("OggS")) return OggVorbisLength(bytes);
  if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") return WaveLength(bytes);
  return std::nullopt;
}

std::optional<float> ClipLengthSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ClipLengthSeconds(std::string_view(bytes));
}

}  // namespace engine
