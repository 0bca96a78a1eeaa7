/*
 * Pins down how BigDecimal, a number held as decimal text, calculates, compares and fails. Results
 * are checked as exact texts, so the count of digits after the point matters as much as the value.
 * Fixed tables cover the scale rules and the rejected inputs. Random sums and differences are then
 * compared with GMP rationals, which are exact and share no code with the operators under test.
 */
#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "frame/numbers/big_decimal.h"

namespace {

BigDecimal D(const char* text) { return BigDecimal(text); }

// Sums and differences keep the larger scale of the two operands, so 5.0 - 5 gives 0.0. Products
// have twice the larger scale: 1.50 * 2 has scale 2 * 2 = 4 and gives 3.0000. Quotients have two
// digits or the larger scale, whichever is more: 1 / 3 gives 0.33, 1.234 / 1 gives 1.234.
TEST(BigDecimal, ArithmeticKeepsTheScaleRules) {
  const struct {
    const char* a;
    char op;
    const char* b;
    const char* result;
  } cases[] = {
      {"0.5", '+', "0.5", "1.0"},     {"12", '+', "0.5", "12.5"},       {"0", '+', "7", "7"},
      {"1", '+', "-1.5", "-0.5"},     {"10", '-', "2.5", "7.5"},        {"5.0", '-', "5", "0.0"},
      {"0.001", '-', "0.006", "-0.005"}, {"100", '-', "0.25", "99.75"}, {"5", '-', "5", "0"},
      {"1.5", '*', "2", "3.00"},      {"1.50", '*', "2", "3.0000"},     {"0.1", '*', "0.2", "0.02"},
      {"-2", '*', "3", "-6"},         {"-2", '*', "-3", "6"},           {"1", '/', "3", "0.33"},
      {"10", '/', "4", "2.50"},       {"2", '/', "0.5", "4.00"},        {"1.234", '/', "1", "1.234"},
      {"-1", '/', "3", "-0.33"},      {"0", '/', "5", "0.00"},          {"7.5", '/', "2.5", "3.00"},
      {"007", '+', "1", "8"},  // leading zeros are read, not kept
      {"18446744073709551616", '+', "18446744073709551616", "36893488147419103232"},  // beyond 64 bits
  };
  for (const auto& c : cases) {
    const BigDecimal a = D(c.a);
    const BigDecimal b = D(c.b);
    const BigDecimal r = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
    EXPECT_EQ(r.ToString(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    // Compares with the original text, so an operand such as 007 must still print its zeros after
    // being used.
    EXPECT_EQ(a.ToString(), c.a) << "an operand changed";
  }
}

TEST(BigDecimal, EqualityIsByTextOrderIsByValue) {
  // The sum prints as 1.0, so it differs from 1 under == although neither is greater. Code that
  // needs equal values can't rely on ==.
  const BigDecimal sum = D("0.5") + D("0.5");
  EXPECT_FALSE(sum == D("1"));
  EXPECT_TRUE(sum != D("1"));
  EXPECT_FALSE(sum > D("1"));
  EXPECT_FALSE(D("50.0") > D("50"));
  EXPECT_FALSE(D("50.0") < D("50"));
  EXPECT_TRUE(D("50") != D("50.0"));
  EXPECT_TRUE(D("50.5") > D("50"));
  EXPECT_TRUE(D("-3") < D("-2.99"));
  EXPECT_TRUE(D("0") != D("0.0"));
}

TEST(BigDecimal, DivisionByAnyZeroTextFails) {
  for (const char* zero : {"0", "0.00", "-0"}) {
    // A try block instead of EXPECT_THROW, so that the message can be checked too. FAIL leaves the
    // test at once if nothing was thrown.
    try {
      (void)(D("1") / D(zero));
      FAIL() << "divided by " << zero;
    } catch (const DivideByZeroError& e) {
      EXPECT_STREQ(e.what(), "DivideByZeroError");
    }
  }
}

// A bad text is only noticed when an operator needs its value. Construction accepts it, as the
// last line of this test shows. Exponent forms count as bad here.
TEST(BigDecimal, TextsThatAreNoNumberFail) {
  for (const char* bad : {"", "-", "abc", "1E+07", "1.2.3", " 1", "1-"}) {
    EXPECT_THROW((void)(D(bad) + D("1")), std::invalid_argument) << bad;
    EXPECT_THROW((void)(D("1") > D(bad)), std::invalid_argument) << bad;
  }
  EXPECT_EQ(D("x") == D("x"), true);  // equality only compares the texts
}

TEST(BigDecimal, ConstructionKeepsTheTextAsItIs) {
  EXPECT_EQ(BigDecimal().ToString(), "0");
  EXPECT_EQ(D("0012.500").ToString(), "0012.500");
  EXPECT_EQ(BigDecimal::One.ToString(), "1");
  EXPECT_EQ(BigDecimal::Zero.ToString(), "0");
}

// + and - against exact rational arithmetic on random operands.
class Rational {
 public:
  // Drops the point and divides by a power of ten: "12.50" becomes "1250/100", which reduces to
  // 25/2. The base is given as 10, so leading zeros don't switch the digits to octal.
  explicit Rational(const std::string& text) {
    mpq_init(q_);
    std::string digits;
    std::size_t scale = 0;
    const std::size_t dot = text.find('.');
    digits = dot == std::string::npos ? text : text.substr(0, dot) + text.substr(dot + 1);
    if (dot != std::string::npos) scale = text.size() - dot - 1;
    mpq_set_str(q_, (digits + "/1" + std::string(scale, '0')).c_str(), 10);
    // mpq_set_str doesn't reduce the fraction, while mpq_equal and the arithmetic expect reduced
    // operands.
    mpq_canonicalize(q_);
  }
  ~Rational() { mpq_clear(q_); }
  // A copy would share the GMP memory of q_, and both destructors would then release it.
  Rational(const Rational&) = delete;
  Rational& operator=(const Rational&) = delete;
  mpq_ptr get() { return q_; }

 private:
  mpq_t q_;
};

// Gives 1 to 30 whole digits and 0 to 7 fraction digits, with a minus sign about one time in
// three. Long operands go well beyond 64 bits, and leading zeros can occur.
std::string RandomDecimal(std::mt19937& rng) {
  std::string text = rng() % 3 == 0 ? "-" : "";
  const int whole = static_cast<int>(rng() % 30) + 1;
  for (int i = 0; i < whole; ++i) text += static_cast<char>('0' + rng() % 10);
  const int fraction = static_cast<int>(rng() % 8);
  // The point is written only when digits follow, so a text like "5." is never produced.
  if (fraction > 0) {
    text += '.';
    for (int i = 0; i < fraction; ++i) text += static_cast<char>('0' + rng() % 10);
  }
  return text;
}

std::size_t ScaleOf(const std::string& text) {
  const std::size_t dot = text.find('.');
  return dot == std::string::npos ? 0 : text.size() - dot - 1;
}

TEST(BigDecimal, SumsAndDifferencesMatchRationalArithmetic) {
  // A fixed seed gives the same operands on each run, so a failure can be repeated.
  std::mt19937 rng(20240601);
  for (int i = 0; i < 2000; ++i) {
    const std::string a = RandomDecimal(rng);
    const std::string b = RandomDecimal(rng);
    for (const char op : {'+', '-'}) {
      const std::string got = (op == '+' ? D(a.c_str()) + D(b.c_str()) : D(a.c_str()) - D(b.c_str())).ToString();
      Rational x(a);
      Rational y(b);
      Rational expected("0");
      if (op == '+') {
        mpq_add(expected.get(), x.get(), y.get());
      } else {
        mpq_sub(expected.get(), x.get(), y.get());
      }
      Rational actual(got);
      ASSERT_TRUE(mpq_equal(expected.get(), actual.get())) << a << ' ' << op << ' ' << b << " = " << got;
      ASSERT_EQ(ScaleOf(got), std::max(ScaleOf(a), ScaleOf(b))) << a << ' ' << op << ' ' << b << " = " << got;
      // Skips a minus sign, then accepts a leading zero only as the whole text or right before the
      // point: "0" and "-0.5" pass, "007" and a bare "-0" don't.
      ASSERT_TRUE(got.size() == 1 || got[got[0] == '-' ? 1 : 0] != '0' || got[got[0] == '-' ? 2 : 1] == '.')
          << "leading zero in " << got;
    }
  }
}

}  // namespace
