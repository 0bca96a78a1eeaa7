#pragma once

// A signed decimal number of any size held as its text ("-12.50"). Arithmetic lines the
// operands up on their decimal places, computes on arbitrary-precision integers and writes
// a new text; results are never normalised, so one value may have several texts, and ==
// compares texts while < and > compare values.
#include <stdexcept>
#include <string>
#include <string_view>

// Division by a divisor whose value is zero.
class DivideByZeroError : public std::domain_error {
 public:
  DivideByZeroError() : std::domain_error("DivideByZeroError") {}
};

class BigDecimal {
 public:
  BigDecimal() = default;
  // Stores the text as it is; an operation on a text that is not a decimal number throws
  // std::invalid_argument.
  explicit BigDecimal(std::string text) : value(std::move(text)) {}

  const std::string& GetValue() const { return value; }
  void SetValue(std::string text) { value = std::move(text); }
  const std::string& ToString() const { return value; }

  // Whether the text is an optional "-", digits and at most one ".": the form every
  // operation can read.
  static bool IsNumberText(std::string_view text);

  static const BigDecimal One;
  static const BigDecimal Zero;

  friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b);
  friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b);
  friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b);
  friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b);
  friend bool operator>(const BigDecimal& a, const BigDecimal& b);
  friend bool operator<(const BigDecimal& a, const BigDecimal& b);
  friend bool operator==(const BigDecimal& a, const BigDecimal& b) { return a.value == b.value; }

 private:
  std::string value = "0";
};
