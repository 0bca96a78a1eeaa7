// GameCommon's Base64, gzip, closed-format serialisation and whole-file helpers.
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/log.h"
#include "engine/resources.h"
#include "frame/common/game_common.h"
#include "frame/crypto/base64.h"
#include "frame/crypto/crypt_error.h"

namespace {

// Output bytes UnGZip takes per pass. The block lives on the stack, so a much larger value costs
// stack space in that call.
constexpr std::size_t kGZipBlock = 50000;
constexpr int kGZipWindow = 15 + 16;  // deflate's largest window, written as a gzip stream

}  // namespace

std::string GameCommon::ToBase64String(std::string_view value) {
  if (value.empty()) return {};
  return Base64Encode(AsBytes(value));
}

std::string GameCommon::UnBase64String(std::string_view value) {
  if (value.empty()) return {};
  // A CryptError from the decoder passes straight to the caller here, while FromBase64 catches it
  // and gives empty text.
  const Bytes bytes = Base64Decode(value);
  return AsText(bytes);
}

Bytes GameCommon::CompressGZip(ByteView rawData) {
  // The zeroed fields include the allocator hooks, and null hooks make zlib use its own allocator.
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGZipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("gzip: the compressor did not start");
  }
  // deflateBound needs the initialised stream, as the bound depends on its settings. With that
  // much room a single deflate call with Z_FINISH can take the whole input, so no output loop is
  // needed.
  Bytes out(deflateBound(&stream, static_cast<uLong>(rawData.size())) + 32);
  stream.next_in = const_cast<Bytef*>(rawData.data());
  stream.avail_in = static_cast<uInt>(rawData.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  const std::size_t written = stream.total_out;
  // The stream is released before the result is looked at, so the throw below leaves no zlib state
  // behind.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("gzip: the compressor did not finish");
  out.resize(written);
  return out;
}

// The unpacked size is not known beforehand, so the content is gathered block by block until zlib
// reports the stream's end. Empty input makes no progress in inflate and ends in the "damaged
// stream" error.
Bytes GameCommon::UnGZip(ByteView byteArray) {
  z_stream stream{};
  if (inflateInit2(&stream, kGZipWindow) != Z_OK) throw std::runtime_error("gzip: the reader did not start");
  stream.next_in = const_cast<Bytef*>(byteArray.data());
  stream.avail_in = static_cast<uInt>(byteArray.size());
  Bytes out;
  std::uint8_t block[kGZipBlock];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = block;
    stream.avail_out = sizeof block;
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) {
      inflateEnd(&stream);
      throw std::runtime_error("gzip: damaged stream");
    }
    // avail_out is what stayed unused: 49900 left of 50000 means 100 bytes are appended.
    out.insert(out.end(), block, block + (sizeof block - stream.avail_out));
    // Input used up with room left in the block means zlib has nothing more to give, so the stream
    // was cut short. A full block may still have output waiting and goes round again.
    if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
      inflateEnd(&stream);
      throw std::runtime_error("gzip: the stream ends early");
    }
  }
  inflateEnd(&stream);
  return out;
}

std::string GameCommon::Encoded(const std::string& kind, const ClosedBinaryFormat::Json& value) {
  std::string bytes;
  if (ClosedBinaryFormat::Encode(kind, value, bytes)) return bytes;
  engine::Log::Error("GameCommon: a " + kind + " holding binary data cannot be written");
  // Empty text stands for a value that could not be encoded. ToBase64 keeps it empty, and
  // SerializeDic and SerializeList return it as an empty byte array, not as none.
  return {};
}

std::optional<ClosedBinaryFormat::Json> GameCommon::DecodedJson(const std::string& kind, std::string_view bytes) {
  std::string error;
  return ClosedBinaryFormat::Decode(bytes, kind, error);
}

std::string GameCommon::FromBase64(std::string_view text) {
  try {
    return AsText(Base64Decode(text));
  } catch (const CryptError&) {
    return {};  // reads back as none
  }
}

std::string GameCommon::ToBase64(const std::string& bytes) { return bytes.empty() ? "" : Base64Encode(AsBytes(bytes)); }

void GameCommon::WriteByteToFile(ByteView data, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // A failed open skips the write and arrives at the same throw as a stream that failed while
  // writing.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::optional<Bytes> GameCommon::ReadByteToFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Info("读取失败！不存在此文件");
    return std::nullopt;
  }
  // An existing but empty file gives an empty array, which callers can tell from none.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const nlohmann::json* GameCommon::GetResource(std::string_view path) { return engine::Resources::LoadJson(path); }
