/*
 * Does decimal arithmetic by turning two texts into integers of one common scale, letting GMP
 * compute, and placing the point again with WriteScaled. Align is the shared first step of the
 * operators here, and it rejects malformed text through ReadScaled. Multiplication and division
 * take the signs off first and put one back on the finished text. Trailing zeros are kept, so the
 * scale of a result follows from its operands.
 */
#include "frame/numbers/big_decimal.h"

#include <algorithm>
#include <cstddef>

#include "frame/numbers/scaled_integer.h"

namespace {

// Counts the characters after the first ".": 2 for "12.50", 0 for "12" and for "5.".
std::size_t Scale(const std::string& text) {
  const std::size_t dot = text.find('.');
  return dot == std::string::npos ? 0 : text.size() - dot - 1;
}

// The digits of a number text with its "." removed and `zeros` zeros appended; an optional
// leading "-" stays. Anything else is a format error.
void ReadScaled(const std::string& text, std::size_t zeros, GmpInteger& out) {
  // This check leaves only an optional "-" and digits for mpz_set_str, whose result is therefore
  // not tested.
  if (!BigDecimal::IsNumberText(text)) throw std::invalid_argument("not a decimal number: \"" + text + "\"");
  std::string digits;
  digits.reserve(text.size() + zeros);
  for (const char c : text) {
    if (c != '.') digits += c;
  }
  digits.append(zeros, '0');
  mpz_set_str(out.get(), digits.c_str(), 10);
}

// Filled through a reference because GmpInteger cannot be copied.
struct Aligned {
  GmpInteger a;
  GmpInteger b;
  std::size_t scale = 0;
};

// Pads the operand with fewer decimals: "1.5" and "0.25" become 150 and 25 at scale 2.
void Align(const std::string& x, const std::string& y, Aligned& out) {
  const std::size_t sx = Scale(x);
  const std::size_t sy = Scale(y);
  out.scale = std::max(sx, sy);
  ReadScaled(x, out.scale - sx, out.a);
  ReadScaled(y, out.scale - sy, out.b);
}

std::string WithoutSign(const std::string& text, bool& negative) {
  negative = text.find('-') != std::string::npos;
  std::string out;
  for (const char c : text) {
    if (c != '-') out += c;
  }
  return out;
}

}  // namespace

// Accepts ".5" and "5."; refuses "", "-", ".", a leading "+" and exponent notation.
bool BigDecimal::IsNumberText(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  int digits = 0;
  int dots = 0;
  for (const char c : text) {
    if (c == '.') {
      ++dots;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  return digits > 0 && dots <= 1;
}

// Initialised at run time, so a static initialiser in another source file cannot count on these
// two being ready.
const BigDecimal BigDecimal::One("1");
const BigDecimal BigDecimal::Zero("0");

BigDecimal operator+(const BigDecimal& x, const BigDecimal& y) {
  Aligned al;
  Align(x.value, y.value, al);
  GmpInteger r;
  mpz_add(r.get(), al.a.get(), al.b.get());
  return BigDecimal(WriteScaled(r, al.scale));
}

BigDecimal operator-(const BigDecimal& x, const BigDecimal& y) {
  Aligned al;
  Align(x.value, y.value, al);
  GmpInteger r;
  mpz_sub(r.get(), al.a.get(), al.b.get());
  return BigDecimal(WriteScaled(r, al.scale));
}

BigDecimal operator*(const BigDecimal& x, const BigDecimal& y) {
  bool xNegative = false;
  bool yNegative = false;
  Aligned al;
  Align(WithoutSign(x.value, xNegative), WithoutSign(y.value, yNegative), al);
  GmpInteger r;
  mpz_mul(r.get(), al.a.get(), al.b.get());
  // Both factors carry the common scale, so the product carries it twice: "1.5" * "0.25" is 150 *
  // 25 = 3750 at scale 4, written "0.3750".
  const std::string text = WriteScaled(r, 2 * al.scale);
  return BigDecimal(xNegative != yNegative ? "-" + text : text);
}

BigDecimal operator/(const BigDecimal& x, const BigDecimal& y) {
  bool xNegative = false;
  bool yNegative = false;
  Aligned al;
  Align(WithoutSign(x.value, xNegative), WithoutSign(y.value, yNegative), al);
  // Tested on the aligned integer, so "0.00" counts as zero too; it must come before the division,
  // which GMP does not define for a zero divisor.
  if (mpz_sgn(al.b.get()) == 0) throw DivideByZeroError();
  // The common scale cancels out in the quotient, so k alone sets its decimals, at least two: "10"
  // / "4" gives 1000 / 4 = 250, written "2.50".
  const std::size_t k = std::max<std::size_t>(2, al.scale);
  // a / b truncated to k places: (a * 10^k) / b, rounded toward zero.
  GmpInteger shifted;
  mpz_ui_pow_ui(shifted.get(), 10, k);
  mpz_mul(shifted.get(), shifted.get(), al.a.get());
  GmpInteger r;
  mpz_tdiv_q(r.get(), shifted.get(), al.b.get());
  const std::string text = WriteScaled(r, k);
  return BigDecimal(xNegative != yNegative ? "-" + text : text);
}

bool operator>(const BigDecimal& x, const BigDecimal& y) {
  Aligned al;
  Align(x.value, y.value, al);
  return mpz_cmp(al.a.get(), al.b.get()) > 0;
}

bool operator<(const BigDecimal& x, const BigDecimal& y) {
  Aligned al;
  Align(x.value, y.value, al);
  return mpz_cmp(al.a.get(), al.b.get()) < 0;
}
