/*
 * Turns a scaled integer into text by working on its magnitude and adding the sign last, so that
 * zero padding never meets a "-".
 */
#include "frame/numbers/scaled_integer.h"

std::string WriteScaled(const GmpInteger& r, std::size_t k) {
  const bool negative = mpz_sgn(r.get()) < 0;
  GmpInteger magnitude;
  mpz_abs(magnitude.get(), r.get());
  // mpz_sizeinbase may be one too high in base 10; the two extra characters are the room GMP asks
  // for a sign and the terminator. The resize below cuts at the real end.
  std::string t(mpz_sizeinbase(magnitude.get(), 10) + 2, '\0');
  mpz_get_str(t.data(), 10, magnitude.get());
  t.resize(t.find('\0'));
  std::string text;
  if (k == 0) {
    text = t;
  } else if (t.size() < k) {
    // For 5 with k = 2 one zero is added, giving "0.05".
    text = "0." + std::string(k - t.size(), '0') + t;
  } else {
    text = t.substr(0, t.size() - k) + "." + t.substr(t.size() - k);
    if (text[0] == '.') text.insert(0, "0");
  }
  return negative ? "-" + text : text;
}
