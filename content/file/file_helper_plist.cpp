/*
 * Turns property lists into JSON values with libplist. ParsePlist parses the bytes into a node
 * tree, ToJson copies that tree recursively, and the tree is then freed. The two streaming-assets
 * readers share ReadInstallPlist, which finds the file in the install folder, logs what went wrong
 * and answers an empty object or array instead of failing. Objects here are plain nlohmann::json,
 * so their keys come out sorted by name and not in file order.
 */
#include <plist/plist.h>

#include <cstdlib>
#include <ctime>
#include <fmt/format.h>

#include "content/file/file_helper.h"
#include "content/file/platform.h"
#include "engine/log.h"

namespace {

// libplist counts dates from 2001-01-01 00:00:00 UTC.
constexpr std::int64_t kPlistEpoch = 978307200;
// The root has depth 0, so a node at depth 64 is still converted and one at 65 fails the whole
// document. The limit bounds the recursion of ToJson.
constexpr int kMaxDepth = 64;

// libplist hands out its texts from malloc, so they must go back through free and not delete.
struct Freed {
  void operator()(char* text) const { std::free(text); }
};
using OwnedText = std::unique_ptr<char, Freed>;

// tm counts years from 1900 and months from 0, hence the two additions: 978307200 gives
// "2001-01-01T00:00:00Z".
std::string IsoDate(std::int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// None means the nesting is too deep. It is passed up through every level, so a half-converted
// tree never reaches the caller. The node is only read here; ParsePlist owns and frees the tree.
std::optional<nlohmann::json> ToJson(plist_t node, int depth) {
  if (depth > kMaxDepth) return std::nullopt;
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return nlohmann::json(value != 0);
    }
    case PLIST_UINT: {
      std::uint64_t value = 0;
      plist_get_uint_val(node, &value);
      // Negative integers come back in two's complement.
      if (value > static_cast<std::uint64_t>(INT64_MAX)) return nlohmann::json(static_cast<std::int64_t>(value));
      return nlohmann::json(value);
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return nlohmann::json(value);
    }
    case PLIST_STRING:
    case PLIST_KEY: {
      char* raw = nullptr;
      plist_get_string_val(node, &raw);
      OwnedText text(raw);
      return nlohmann::json(std::string(text ? text.get() : ""));
    }
    case PLIST_DATE: {
      std::int32_t seconds = 0, micro = 0;
      plist_get_date_val(node, &seconds, &micro);
      // The fraction of a second in micro is not carried into the text.
      return nlohmann::json(IsoDate(kPlistEpoch + seconds));
    }
    case PLIST_DATA: {
      char* raw = nullptr;
      std::uint64_t length = 0;
      plist_get_data_val(node, &raw, &length);
      OwnedText data(raw);
      const auto* begin = reinterpret_cast<const std::uint8_t*>(data.get());
      // With no data the range is empty, whatever length says, so a null pointer is never read.
      return nlohmann::json::binary(std::vector<std::uint8_t>(begin, begin + (data ? length : 0)));
    }
    case PLIST_ARRAY: {
      nlohmann::json array = nlohmann::json::array();
      const std::uint32_t size = plist_array_get_size(node);
      for (std::uint32_t i = 0; i < size; ++i) {
        auto item = ToJson(plist_array_get_item(node, i), depth + 1);
        if (!item) return std::nullopt;
        array.push_back(std::move(*item));
      }
      return array;
    }
    case PLIST_DICT: {
      nlohmann::json object = nlohmann::json::object();
      plist_dict_iter iter = nullptr;
      plist_dict_new_iter(node, &iter);
      for (;;) {
        char* rawKey = nullptr;
        plist_t value = nullptr;
        // Each key is a fresh copy that OwnedText frees, while the value still belongs to the
        // tree. A null value marks the end of the dictionary.
        plist_dict_next_item(node, iter, &rawKey, &value);
        OwnedText key(rawKey);
        if (!value) break;
        auto item = ToJson(value, depth + 1);
        if (!item) {
          // The iterator is a malloc block of its own, so this early exit has to free it just as
          // the normal end does.
          std::free(iter);
          return std::nullopt;
        }
        object[key ? key.get() : ""] = std::move(*item);
      }
      std::free(iter);
      return object;
    }
    case PLIST_UID: {
      std::uint64_t value = 0;
      plist_get_uid_val(node, &value);
      return nlohmann::json(value);
    }
    default:
      // Any other node type becomes a JSON null and does not fail the read.
      return nlohmann::json();
  }
}

nlohmann::json ReadInstallPlist(const std::string& path, nlohmann::json empty) {
  const std::string full = (std::filesystem::path(Platform::STREAMING_ASSETS_PATH()) / path).generic_string();
  const auto bytes = FileHelper::ReadAllBytes(full);
  if (!bytes) {
    engine::Log::Error("File not exist at: " + full);
    return empty;
  }
  auto root = FileHelper::ParsePlist(*bytes);
  if (!root) {
    engine::Log::Error("Not a plist: " + full);
    return empty;
  }
  // The fallback value doubles as the expected type: a caller that passes an empty array gets it
  // back when the file's root is a dictionary.
  if (root->type() != empty.type()) {
    engine::Log::Error("Unexpected plist root in " + full);
    return empty;
  }
  return std::move(*root);
}

}  // namespace

std::optional<nlohmann::json> FileHelper::ParsePlist(std::string_view bytes) {
  // libplist takes a 32-bit length, and a larger size would be cut short by the cast below.
  if (bytes.empty() || bytes.size() > UINT32_MAX) return std::nullopt;
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
  if (!root) return std::nullopt;
  auto json = ToJson(root, 0);
  plist_free(root);
  return json;
}

nlohmann::json FileHelper::ReadStreamingAssetsPlist(const std::string& path) {
  return ReadInstallPlist(path, nlohmann::json::object());
}

nlohmann::json FileHelper::ReadStreamingAssetsPlistArray(const std::string& path) {
  return ReadInstallPlist(path, nlohmann::json::array());
}
