#pragma once

// An arbitrary-precision integer (GMP) and the text of such an integer read with a number
// of decimal places.
#include <gmp.h>

#include <cstddef>
#include <string>

class GmpInteger {
 public:
  GmpInteger() { mpz_init(z_); }
  ~GmpInteger() { mpz_clear(z_); }
  GmpInteger(const GmpInteger&) = delete;
  GmpInteger& operator=(const GmpInteger&) = delete;
  mpz_ptr get() { return z_; }
  mpz_srcptr get() const { return z_; }

 private:
  mpz_t z_;
};

// r / 10^k written with exactly k decimals: "-0.05" for r = -5, k = 2; no "." when k is 0.
std::string WriteScaled(const GmpInteger& r, std::size_t k);
