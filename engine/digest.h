#pragma once
// Message digests of byte runs.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// The MD5 of the bytes as 32 upper-case hex digits; throws std::runtime_error in the
// unlikely case that the digest cannot be computed.
std::string Md5Hex(std::span<const std::uint8_t> bytes);

}  // namespace engine
