/*
 * Turns a JSON value into a tagged byte string and back. The bytes are a fixed mark, the type
 * name, then one value whose lists and maps nest further values. Encode appends through the Put
 * functions, and Decode reads the same layout through a Reader that checks every length against
 * the bytes left. Both sides share the tags, the byte order and the depth limit, so a change to
 * one must be made to the other.
 */
#include "frame/serialization/closed_binary_format.h"

#include <cstring>

using Json = ClosedBinaryFormat::Json;

namespace {

constexpr std::string_view kMagic = "TSB1";
// The outermost value has depth 0, so 64 levels may lie below it. The limit bounds the recursion
// on both sides.
constexpr int kMaxDepth = 64;

// These numbers are written into the data: reordering or inserting tags would make existing bytes
// read as other types.
enum Tag : std::uint8_t { kNull = 0, kFalse, kTrue, kInt, kUnsigned, kReal, kText, kList, kMap };

// Lowest byte first whatever the machine's own order: 258 becomes 02 01 00 00.
void PutU32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutU64(std::string& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A length of four bytes, then the text without a terminator: "ab" takes six bytes. Text too long
// for that length is refused.
bool PutText(std::string& out, std::string_view text) {
  if (text.size() > UINT32_MAX) return false;
  PutU32(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
  return true;
}

// On false, `out` keeps what was already appended, so the caller must discard it, as Encode does.
bool PutValue(std::string& out, const Json& value, int depth) {
  if (depth > kMaxDepth) return false;
  switch (value.type()) {
    case Json::value_t::null: out.push_back(static_cast<char>(kNull)); return true;
    case Json::value_t::boolean: out.push_back(static_cast<char>(value.get<bool>() ? kTrue : kFalse)); return true;
    case Json::value_t::number_integer:
      out.push_back(static_cast<char>(kInt));
      PutU64(out, static_cast<std::uint64_t>(value.get<std::int64_t>()));
      return true;
    // Unsigned numbers have a tag of their own because values above the signed 64-bit maximum
    // would come back negative under kInt.
    case Json::value_t::number_unsigned:
      out.push_back(static_cast<char>(kUnsigned));
      PutU64(out, value.get<std::uint64_t>());
      return true;
    case Json::value_t::number_float: {
      out.push_back(static_cast<char>(kReal));
      const double real = value.get<double>();
      std::uint64_t bits = 0;
      // Copies the bit pattern, so the number comes back exactly, with no rounding through text.
      std::memcpy(&bits, &real, sizeof bits);
      PutU64(out, bits);
      return true;
    }
    case Json::value_t::string: out.push_back(static_cast<char>(kText)); return PutText(out, value.get_ref<const std::string&>());
    case Json::value_t::array:
      out.push_back(static_cast<char>(kList));
      PutU32(out, static_cast<std::uint32_t>(value.size()));
      for (const auto& item : value)
        if (!PutValue(out, item, depth + 1)) return false;
      return true;
    case Json::value_t::object:
      out.push_back(static_cast<char>(kMap));
      PutU32(out, static_cast<std::uint32_t>(value.size()));
      for (const auto& [key, item] : value.items())
        if (!PutText(out, key) || !PutValue(out, item, depth + 1)) return false;
      return true;
    // Binary and discarded JSON values have no tag and make the encoding fail.
    default: return false;
  }
}

// Reads forward through a view it does not own, so the bytes must outlive it. A read that returns
// false ends the decoding; nothing steps back.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Take(std::size_t count, std::string_view& out) {
    // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + count could for a
    // huge count.
    if (count > bytes_.size() - at_) return false;
    out = bytes_.substr(at_, count);
    at_ += count;
    return true;
  }
  bool U8(std::uint8_t& value) {
    std::string_view raw;
    if (!Take(1, raw)) return false;
    value = static_cast<std::uint8_t>(raw[0]);
    return true;
  }
  bool U32(std::uint32_t& value) {
    std::string_view raw;
    if (!Take(4, raw)) return false;
    value = 0;
    // The inner cast to an unsigned byte matters: where char is signed, a byte such as F0 would
    // otherwise spread ones over the higher bits.
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(raw[i])) << (8 * i);
    return true;
  }
  bool U64(std::uint64_t& value) {
    std::string_view raw;
    if (!Take(8, raw)) return false;
    value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(raw[i])) << (8 * i);
    return true;
  }
  bool Text(std::string& text) {
    std::uint32_t length = 0;
    std::string_view raw;
    if (!U32(length) || !Take(length, raw)) return false;
    text.assign(raw);
    return true;
  }
  // Every element takes at least one byte, so a count beyond what is left is a lie.
  bool Count(std::uint32_t& count) { return U32(count) && count <= bytes_.size() - at_; }
  bool AtEnd() const { return at_ == bytes_.size(); }

  // Mirrors PutValue tag by tag. On false, `value` may be partly filled, and Decode then returns
  // none.
  bool Value(Json& value, int depth) {
    std::uint8_t tag = 0;
    if (depth > kMaxDepth || !U8(tag)) return false;
    switch (tag) {
      case kNull: value = nullptr; return true;
      case kFalse: value = false; return true;
      case kTrue: value = true; return true;
      case kInt: {
        std::uint64_t raw = 0;
        if (!U64(raw)) return false;
        value = static_cast<std::int64_t>(raw);
        return true;
      }
      case kUnsigned: {
        std::uint64_t raw = 0;
        if (!U64(raw)) return false;
        value = raw;
        return true;
      }
      case kReal: {
        std::uint64_t raw = 0;
        if (!U64(raw)) return false;
        double real = 0;
        std::memcpy(&real, &raw, sizeof real);
        value = real;
        return true;
      }
      case kText: {
        std::string text;
        if (!Text(text)) return false;
        value = std::move(text);
        return true;
      }
      case kList: {
        std::uint32_t count = 0;
        if (!Count(count)) return false;
        // Set before the loop so that an empty list comes back as a list and not as null; kMap
        // does the same.
        value = Json::array();
        for (std::uint32_t i = 0; i < count; ++i) {
          Json item;
          if (!Value(item, depth + 1)) return false;
          value.push_back(std::move(item));
        }
        return true;
      }
      case kMap: {
        std::uint32_t count = 0;
        if (!Count(count)) return false;
        value = Json::object();
        for (std::uint32_t i = 0; i < count; ++i) {
          std::string key;
          Json item;
          if (!Text(key) || !Value(item, depth + 1)) return false;
          // Should a key appear twice, the later item replaces the earlier one.
          value[key] = std::move(item);
        }
        return true;
      }
      default: return false;
    }
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

// Builds in a local string, so `bytes` is left untouched on failure.
bool ClosedBinaryFormat::Encode(const std::string& typeName, const Json& value, std::string& bytes) {
  std::string out(kMagic);
  if (!PutText(out, typeName) || !PutValue(out, value, 0)) return false;
  bytes = std::move(out);
  return true;
}

// The stored type name must match before the value is read. `error` is written only on failure.
std::optional<Json> ClosedBinaryFormat::Decode(std::string_view bytes, const std::string& typeName,
                                               std::string& error) {
  if (!bytes.starts_with(kMagic)) {
    error = "not our format";
    return std::nullopt;
  }
  Reader reader(bytes.substr(kMagic.size()));
  std::string named;
  if (!reader.Text(named)) {
    error = "truncated";
    return std::nullopt;
  }
  if (named != typeName) {
    error = "holds a " + named + ", not a " + typeName;
    return std::nullopt;
  }
  Json value;
  // Bytes left over after a complete value count as damage too.
  if (!reader.Value(value, 0) || !reader.AtEnd()) {
    error = "damaged";
    return std::nullopt;
  }
  return value;
}
