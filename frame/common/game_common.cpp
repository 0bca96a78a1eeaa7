/*
 * Splits texts, writes numbers with an exponent as plain decimals, formats durations and draws
 * random integers. The number conversion reads the text by hand into a big-integer mantissa and a
 * count of decimal places, then brings both within 28 places and 96 bits before writing them. The
 * functions share no state; the random generator is the caller's, who thereby controls the
 * sequence.
 */
#include "frame/common/game_common.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "frame/numbers/scaled_integer.h"

namespace {

// Gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view s, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = s.find(separator); at != std::string_view::npos; at = s.find(separator, start)) {
    pieces.emplace_back(s.substr(start, at - start));
    start = at + 1;
  }
  pieces.emplace_back(s.substr(start));
  return pieces;
}

constexpr long kMaxDecimalScale = 28;

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotANumber(std::string_view text) {
  throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
}

// Divides by 10^count, rounding half to even, as the decimal type does when it drops
// places it cannot hold.
void DropDigits(GmpInteger& mantissa, unsigned long count) {
  GmpInteger divisor;
  mpz_ui_pow_ui(divisor.get(), 10, count);
  GmpInteger remainder;
  mpz_tdiv_qr(mantissa.get(), remainder.get(), mantissa.get(), divisor.get());
  // Doubling the remainder finds the half without fractions. Dropping one place from 125 leaves 12
  // and remainder 5; 10 equals the divisor, a tie, and the even 12 stays. From 135 the odd 13
  // becomes 14.
  mpz_mul_ui(remainder.get(), remainder.get(), 2);
  const int cmp = mpz_cmpabs(remainder.get(), divisor.get());
  if (cmp > 0 || (cmp == 0 && mpz_odd_p(mantissa.get()))) mpz_add_ui(mantissa.get(), mantissa.get(), 1);
}

std::string Pad2(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::vector<std::string> GameCommon::StringToList_comma(std::string_view s) { return Split(s, ','); }

std::vector<std::string> GameCommon::StringToList_colon(std::string_view s) { return Split(s, ':'); }

std::string GameCommon::ScientificNotationChangeToD(std::string_view strData) {
  // Only a capital "E" starts the conversion; other text comes back unchanged and unchecked,
  // blanks included.
  if (strData.find('E') == std::string_view::npos) return std::string(strData);
  std::string_view s = strData;
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);

  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string digits;
  long fractionDigits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) digits += s[i];
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i, ++fractionDigits) digits += s[i];
  }
  if (digits.empty()) NotANumber(strData);
  long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    const std::size_t expStart = i;
    // The cap keeps a long run of exponent digits from overflowing; a value that large is settled
    // by the range rules below.
    for (; i < s.size() && IsDigit(s[i]); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000L);
    if (i == expStart) NotANumber(strData);
    if (negativeExponent) exponent = -exponent;
  }
  if (i != s.size()) NotANumber(strData);

  GmpInteger mantissa;
  mpz_set_str(mantissa.get(), digits.c_str(), 10);
  // The value is mantissa / 10^scale. "1.25E3" has mantissa 125 and scale 2 - 3 = -1, which
  // becomes 1250 at scale 0 below; "1.25E-3" has scale 5, which stands for 0.00125.
  long scale = fractionDigits - exponent;
  // Zero fits whatever its exponent, so "0E99" must not run into the range error below.
  if (mpz_sgn(mantissa.get()) == 0) scale = std::clamp(scale, 0L, kMaxDecimalScale);
  if (scale < 0) {
    // 96 bits end near 7.9 * 10^28, so a non-zero mantissa times 10^30 cannot fit. Stopping here
    // also avoids building an enormous power.
    if (-scale > 29) throw std::overflow_error("out of the decimal range: \"" + std::string(strData) + "\"");
    GmpInteger power;
    mpz_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(-scale));
    mpz_mul(mantissa.get(), mantissa.get(), power.get());
    scale = 0;
  }
  if (scale > kMaxDecimalScale) {
    // "1E-40" has scale 40, so 12 places go and the mantissa 1 rounds to 0.
    DropDigits(mantissa, static_cast<unsigned long>(scale - kMaxDecimalScale));
    scale = kMaxDecimalScale;
  }
  // The decimal holds a 96-bit magnitude: drop places while it does not fit.
  while (mpz_sizeinbase(mantissa.get(), 2) > 96 && scale > 0) {
    DropDigits(mantissa, 1);
    --scale;
  }
  // With no places left to drop, the whole part itself is too large.
  if (mpz_sizeinbase(mantissa.get(), 2) > 96)
    throw std::overflow_error("out of the decimal range: \"" + std::string(strData) + "\"");
  // The sign comes last because DropDigits rounds by adding 1, which is right only for a mantissa
  // that is not negative.
  if (negative) mpz_neg(mantissa.get(), mantissa.get());
  return WriteScaled(mantissa, static_cast<std::size_t>(scale));
}

std::string GameCommon::TransTimeSecondIntToString(float second, bool isShowHour) {
  // Negative and not-a-number seconds read as 0; beyond two thousand million hours the
  // count would no longer fit the hour digits.
  constexpr float kMaxSeconds = 3600.0f * 2e9f;
  second = second > 0.0f ? std::min(second, kMaxSeconds) : 0.0f;
  const float hours = second / 3600.0f;
  const float minutes = std::fmod(second, 3600.0f) / 60.0f;
  const float seconds = std::fmod(second, 60.0f);
  std::string text;
  // Hidden hours are not added to the minutes: 3725 seconds give "01:02:05" with hours and "02:05"
  // without. Below one hour the hour part is left out in both cases.
  if (isShowHour && hours >= 1.0f) text += Pad2(static_cast<int>(hours)) + ":";
  text += Pad2(static_cast<int>(minutes)) + ":";
  text += Pad2(static_cast<int>(seconds));
  return text;
}

std::vector<int> GameCommon::GetRandom(int minNum, bool isIncludeMinNum, int maxNum, bool isIncludeMaxNum,
                                       int ResultCount, std::mt19937& rm, bool isSame) {
  // Both ends are turned into a range that includes low and excludes high: 1 to 5 with neither end
  // included gives low 2 and high 5, so 2, 3 or 4 can be drawn.
  const long low = static_cast<long>(minNum) + (isIncludeMinNum ? 0 : 1);
  const long high = static_cast<long>(maxNum) + (isIncludeMaxNum ? 1 : 0);  // excluded
  std::vector<int> drawn;
  if (low >= high || ResultCount <= 0) return drawn;
  const long available = high - low;
  std::uniform_int_distribution<long> pick(low, high - 1);
  std::set<int> taken;
  while (static_cast<long>(drawn.size()) < ResultCount) {
    // Without repeats the loop could never end once every value is taken, so asking for 10 out of
    // 3 values returns just those 3.
    if (!isSame && static_cast<long>(taken.size()) == available) break;
    const int n = static_cast<int>(pick(rm));
    // A value drawn before is thrown away and drawn again, so the generator may advance more often
    // than there are results.
    if (!isSame && !taken.insert(n).second) continue;
    drawn.push_back(n);
  }
  return drawn;
}
