// Extensions over collections, texts, folders and numbers.
#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/log.h"
#include "frame/common/extensions.h"
#include "platform/bridge/text_split.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Pieces(std::string_view str, char delimiter) {
  return SplitKeepingEmpty(std::string(str), std::string(1, delimiter));
}

// Only the first character splits: ", " works like ",", and Parse strips the blanks left around
// the pieces.
char FirstOf(std::string_view delimiter) {
  if (delimiter.empty()) throw std::invalid_argument("an empty delimiter");
  return delimiter.front();
}

template <class N>
N Parse(std::string_view piece) {
  std::string_view text = piece;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars takes a leading minus but no plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  N value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number has to use up the whole text, so "12px" throws instead of reading as 12, and "1.5"
  // throws for int. An empty piece, as in "1,,2", and a value out of range throw too.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("not a number: \"" + std::string(piece) + "\"");
  }
  return value;
}

}  // namespace

std::vector<engine::Texture2DRef> Extensions::ToTextureArray(const std::vector<std::any>& list) {
  // Sized up front, so that entries of another type stay empty and every index matches the input
  // list.
  std::vector<engine::Texture2DRef> textures(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (const auto* texture = std::any_cast<engine::Texture2DRef>(&list[i])) textures[i] = *texture;
  }
  return textures;
}

std::vector<float> Extensions::ToFloatArray(std::string_view str, char delimiter) {
  std::vector<float> values;
  for (const std::string& piece : Pieces(str, delimiter)) values.push_back(Parse<float>(piece));
  return values;
}

std::vector<float> Extensions::ToFloatArray(std::string_view str, std::string_view delimiter) {
  return ToFloatArray(str, FirstOf(delimiter));
}

std::vector<int> Extensions::ToIntArray(std::string_view str, char delimiter) {
  std::vector<int> values;
  for (const std::string& piece : Pieces(str, delimiter)) {
    // Logged before the parse, so a piece that makes Parse throw is still in the log.
    engine::Log::Info("===>" + piece + "    with " + std::string(1, delimiter));
    values.push_back(Parse<int>(piece));
  }
  return values;
}

std::vector<int> Extensions::ToIntArray(std::string_view str, std::string_view delimiter) {
  return ToIntArray(str, FirstOf(delimiter));
}

void Extensions::DeleteDirectory(const std::string& target_dir) {
  for (const auto& entry : fs::directory_iterator(target_dir)) {
    // is_directory follows links, so without the second test a link to a folder would be entered
    // and the files of its target deleted.
    if (entry.is_directory() && !entry.is_symlink()) {
      DeleteDirectory(entry.path().string());
    } else {
      // Some platforms refuse to remove a read-only file, so write permission is added first.
      fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
      fs::remove(entry.path());
    }
  }
  // fs::remove takes only an empty folder, hence its place after the loop.
  fs::remove(target_dir);
}

// A power of two has a single bit set, so clearing the lowest one leaves 0: 8 & 7 is 0, but 12 &
// 11 is 8. The value 1 is left out, in line with mPowerOfTwo, which starts at 2.
bool Extensions::IsPowerOfTwo(int value) { return value >= 2 && (value & (value - 1)) == 0; }

bool Extensions::IsPowerOfFour(int value) { return value > 0 && value % 4 == 0; }
