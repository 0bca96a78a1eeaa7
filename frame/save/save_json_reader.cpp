/*
 * Parses stored text within fixed bounds and converts single JSON values to field types, refusing
 * a misfit rather than adjusting it. The header's templates walk records and lists and call the
 * Value overloads here for the leaves. They extend `where` on the way down, so an error names its
 * field: "record.monkDatas[0].att1 should be an integer".
 */
#include "frame/save/save_json_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/clock.h"

SaveJsonReader::Json SaveJsonReader::Parse(std::string_view text) {
  if (text.size() > kMaxTextBytes) throw SaveFormatError("the stored record is larger than the reader accepts");
  // Called while the parser is still reading, so deep nesting is refused before the document is
  // complete; returning true keeps the value. SaveFormatError is no Json::exception, so the catch
  // below does not reword it.
  const Json::parser_callback_t bound = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw SaveFormatError("the stored record nests deeper than the reader accepts");
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), bound);
  } catch (const Json::exception& e) {
    throw SaveFormatError(std::string("the stored record is not JSON: ") + e.what());
  }
}

void SaveJsonReader::Mismatch(const std::string& where, const char* expected) {
  throw SaveFormatError(where + " should be " + expected);
}

void SaveJsonReader::Value(const Json& json, int& out, const std::string& where) {
  // This test comes first because is_number_integer is also true for unsigned values, and one
  // above the signed 64-bit range would come out wrong through int64. 2147483648 is refused here,
  // -2147483648 is accepted below, and 3.0 is neither kind.
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Mismatch(where, "a 32-bit integer");
    out = static_cast<int>(value);
  } else if (json.is_number_integer()) {
    const auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      Mismatch(where, "a 32-bit integer");
    out = static_cast<int>(value);
  } else {
    Mismatch(where, "an integer");
  }
}

void SaveJsonReader::Value(const Json& json, float& out, const std::string& where) {
  if (!json.is_number()) Mismatch(where, "a number");
  const double value = json.get<double>();
  // Compared as a double, because converting one beyond float's range is undefined: 1e39 is
  // refused before the cast.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    Mismatch(where, "a single-precision number");
  out = static_cast<float>(value);
}

void SaveJsonReader::Value(const Json& json, bool& out, const std::string& where) {
  if (!json.is_boolean()) Mismatch(where, "true or false");
  out = json.get<bool>();
}

void SaveJsonReader::Value(const Json& json, std::string& out, const std::string& where) {
  if (!json.is_string()) Mismatch(where, "a text");
  out = json.get<std::string>();
}

void SaveJsonReader::Value(const Json& json, EquipmentType& out, const std::string& where) {
  int value = 0;
  Value(json, value, where);
  out = static_cast<EquipmentType>(value);
}

namespace {

// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view text, std::size_t pos, std::size_t width, int& out) {
  if (pos + width > text.size()) return false;
  const char* first = text.data() + pos;
  const auto [end, ec] = std::from_chars(first, first + width, out);
  // from_chars stops at the first non-digit, so "1/" fails on `end`. It does take a leading minus,
  // so "-5" has to be refused by its first character.
  return ec == std::errc() && end == first + width && first[0] != '-' && first[0] != '+';
}

// Counts the days from the first of the month to the first of the next, so leap years need no rule
// here. December 2023 is measured to 1 January 2024, which gives 31.
int DaysInMonth(int year, int month) {
  return static_cast<int>(engine::DaysFromCivil(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1) -
                          engine::DaysFromCivil(year, month, 1));
}

}  // namespace

void SaveJsonReader::Value(const Json& json, DateTime& out, const std::string& where) {
  if (!json.is_string()) Mismatch(where, "a date \"MM/dd/yyyy HH:mm:ss\"");
  const std::string& text = json.get_ref<const std::string&>();
  DateTime date;
  // The length is tested first because the fixed positions after it rely on all 19 characters
  // being there.
  const bool shaped = text.size() == 19 && text[2] == '/' && text[5] == '/' && text[10] == ' ' && text[13] == ':' &&
                      text[16] == ':' && Digits(text, 0, 2, date.month) && Digits(text, 3, 2, date.day) &&
                      Digits(text, 6, 4, date.year) && Digits(text, 11, 2, date.hour) &&
                      Digits(text, 14, 2, date.minute) && Digits(text, 17, 2, date.second);
  // The month range must stand before DaysInMonth, which expects 1 to 12. `out` is assigned only
  // after everything has passed.
  const bool valid = shaped && date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
                     date.day <= DaysInMonth(date.year, date.month) && date.hour < 24 && date.minute < 60 &&
                     date.second < 60;
  if (!valid) Mismatch(where, "a date \"MM/dd/yyyy HH:mm:ss\"");
  out = date;
}
