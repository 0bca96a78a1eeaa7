// GameCommon's unit-suffix number texts, text grouping, random picks, position lists,
// time stamps and screen tests.
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "frame/common/game_common.h"
#include "platform/bridge/text_split.h"

namespace {

// A unit's index times three is its power of ten: "K" at 1 is 10^3, "aa" at 5 is 10^15, "AA" at 31
// is 10^93. Both conversions below count on this order, so a unit put in the middle would change
// what stored texts are worth.
std::array<std::string, 37> MakeUnits() {
  std::array<std::string, 37> units{"", "K", "M", "B", "T"};
  for (int i = 0; i < 26; ++i) units[static_cast<std::size_t>(5 + i)] = std::string(2, static_cast<char>('a' + i));
  for (int i = 0; i < 6; ++i) units[static_cast<std::size_t>(31 + i)] = std::string(2, static_cast<char>('A' + i));
  return units;
}

// Digits of a whole number written out, a leading "-" counted.
std::size_t PlainLength(double whole) { return fmt::format("{:.0f}", whole).size(); }

// Blanks around the number are allowed, and a leading "+" is taken off because from_chars does not
// accept one.
std::optional<double> ReadNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12a" would read as 12 without the
  // test that the end was reached. A number outside double's range gives none as well.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

const std::array<std::string, 37> GameCommon::unitStr = MakeUnits();

std::string GameCommon::Double2UnitString(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  const double r = std::nearbyint(d);  // halves to the even neighbour
  const std::size_t length = PlainLength(r);
  if (length < 4) return fmt::format("{:.0f}", r);
  const std::size_t last = unitStr.size() - 1;
  // Every three digits past the fourth move one unit on: 1234567 has 7, so n is (7 - 4) / 3 + 1 =
  // 2 and the text "1.23 M". The rounded number picks the unit but the unrounded one is divided:
  // 999.6 rounds to 1000 and gives "1.00 K".
  const std::size_t n = std::min((length - 4) / 3 + 1, last);
  return fmt::format("{:.2f} {}", d / std::pow(10.0, 3.0 * static_cast<double>(n)), unitStr[n]);
}

// Reads only the comma form. The displayed "1.23 K" has no comma, makes one piece and gives 0.
double GameCommon::UnitString2Double(std::string_view unitString) {
  static constexpr const char* kMalformed = "将有单位的简洁形式换算回数字，出现问题";
  const std::vector<std::string> pieces = StringToList_comma(unitString);
  if (pieces.size() != 2) {
    engine::Log::Error(kMalformed);
    return 0;
  }
  // The match is exact and tells upper from lower case. An empty suffix finds index 0, so "5,"
  // reads as 5.
  std::size_t k = 0;
  while (k < unitStr.size() && unitStr[k] != pieces[1]) ++k;
  const std::optional<double> number = ReadNumber(pieces[0]);
  if (k == unitStr.size() || !number) {
    engine::Log::Error(kMalformed);
    return 0;
  }
  return *number * std::pow(10.0, 3.0 * static_cast<double>(k));
}

std::string GameCommon::ToString_Tolvane(std::string_view str) {
  std::string text(str);
  for (char& c : text) {
    if (c == ',') c = ' ';
  }
  return text;
}

// Only a comma followed by a blank separates: "a, , b" gives "a" and "b", while "a,b" stays one
// piece.
std::vector<std::string> GameCommon::StringToList_commaSpace(std::string_view s) {
  std::vector<std::string> pieces = SplitKeepingEmpty(std::string(s), ", ");
  std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
  return pieces;
}

std::string GameCommon::InsertFormat(std::string_view input, int interval, std::string_view value) {
  std::string text(input);
  if (interval < 1) return text;
  // Each step is one character more than the interval, whatever the value's length. A
  // value that long or longer would put the next insertion inside itself, for ever: it
  // goes in once.
  const std::size_t step = static_cast<std::size_t>(interval) + 1;
  // With "1234567", 3 and ",", insertions land at 3 and 7, and 11 is past the end. The strict
  // comparison keeps a separator off the end: "123456" becomes "123,456".
  for (std::size_t at = static_cast<std::size_t>(interval); at < text.size(); at += step) {
    text.insert(at, value);
    if (value.size() >= step) break;
  }
  return text;
}

int GameCommon::GetRandom(const std::vector<int>& arr) {
  if (arr.empty()) return 0;
  // Range leaves out its upper bound, so the size itself is never an index; an empty array has no
  // index to draw and returned above.
  return arr[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arr.size())))];
}

std::string GameCommon::GetRandom(const std::vector<std::string>& arr) {
  if (arr.empty()) return {};
  return arr[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arr.size())))];
}

// Empty pieces and pieces with fewer than two fields are passed over, and fields after the second
// are ignored: "1,2||3|4,5,6" gives [[1, 2], [4, 5]]. Only a field that does not read as a number
// ends the parsing.
std::vector<std::vector<float>> GameCommon::ParseConfigPositionList(std::string_view val) {
  std::vector<std::vector<float>> pairs;
  if (val.empty()) return pairs;
  for (const std::string& piece : SplitKeepingEmpty(std::string(val), "|")) {
    if (piece.empty()) continue;
    const std::vector<std::string> fields = StringToList_comma(piece);
    if (fields.size() < 2) continue;
    const std::optional<double> x = ReadNumber(fields[0]);
    const std::optional<double> y = ReadNumber(fields[1]);
    if (!x || !y) {
      engine::Log::Info("not a position: \"" + piece + "\"");
      return pairs;
    }
    pairs.push_back({static_cast<float>(*x), static_cast<float>(*y)});
  }
  return pairs;
}

std::int64_t GameCommon::GetTimeStamp(bool bflag) {
  const auto since = engine::WallClock::UtcNow().time_since_epoch();
  const double seconds = std::chrono::duration<double>(since).count();
  // Scaling comes before rounding, so 1.7 seconds give 2 with bflag and 1700 without.
  return static_cast<std::int64_t>(std::nearbyint(bflag ? seconds : seconds * 1000.0));
}

engine::CivilTime GameCommon::GetDateTime(double totalMilliseconds) {
  // Takes milliseconds since the clock's epoch, as GetTimeStamp(false) gives them, and cuts them
  // to the clock's own tick. The result is local time, not UTC.
  const auto offset = std::chrono::duration_cast<engine::WallClock::TimePoint::duration>(
      std::chrono::duration<double, std::milli>(totalMilliseconds));
  return engine::WallClock::ToLocal(engine::WallClock::TimePoint{} + offset);
}

bool GameCommon::IsPositionInScreen(engine::Vector3 pos) {
  const engine::Camera* camera = engine::Camera::MainCamera();
  if (camera == nullptr) return false;
  const engine::Vector3 p = camera->WorldToScreenPoint(pos);
  constexpr float kMargin = 100;
  // Both edges count as inside: on a screen 1920 wide, x may run from -100 to 2020.
  return p.x >= -kMargin && p.x <= static_cast<float>(engine::Screen::width()) + kMargin && p.y >= -kMargin &&
         p.y <= static_cast<float>(engine::Screen::height()) + kMargin;
}

engine::Vector3 GameCommon::WorldPosToUIPos(const engine::Camera& worldCamera, const engine::Camera& uiCamera,
                                            engine::Vector3 pos) {
  engine::Vector3 screen = worldCamera.WorldToScreenPoint(pos);
  // The depth was measured from the world camera and means nothing to the interface camera, so it
  // is dropped before converting back.
  screen.z = 0;
  return uiCamera.ScreenToWorldPoint(screen);
}
