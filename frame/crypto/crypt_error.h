#pragma once

#include <stdexcept>

// A text or byte cipher could not do its work: bad Base64, a key or vector of the wrong
// length, a failed padding check. The message never carries a key.
class CryptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
