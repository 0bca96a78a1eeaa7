#pragma once
// How long a sound file plays, read from its headers without decoding it (Ogg Vorbis and
// RIFF WAVE), so that a device without a decoder still knows when a clip ends.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// None when the bytes are neither format or their headers are damaged.
std::optional<float> ClipLengthSeconds(std::string_view bytes);
std::optional<float> ClipLengthSeconds(const std::filesystem::path& file);

}  // namespace engine
