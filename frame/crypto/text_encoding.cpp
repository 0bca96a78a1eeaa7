/*
 * Converts a text from UTF-8 to UTF-16 and from there to the named encoding, with an ICU converter
 * opened for this one call. Each conversion runs twice, first without a buffer to learn the size
 * and then into a buffer that fits. ICU functions do nothing when handed a status that already
 * holds a failure, which is why the status is reset before each call.
 */
#include "frame/crypto/text_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

}  // namespace

Bytes EncodeText(std::string_view utf8, std::string_view encoding) {
  // ICU needs a terminated string, which a string_view does not promise.
  const std::string name(encoding);
  if (name.empty()) throw std::invalid_argument("no text encoding named");
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(name.c_str(), &status));
  if (U_FAILURE(status) || !converter) throw std::invalid_argument("unknown text encoding \"" + name + "\"");
  status = U_ZERO_ERROR;
  ucnv_setSubstChars(converter.get(), "?", 1, &status);
  status = U_ZERO_ERROR;
  ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);

  // UTF-8 to UTF-16 first; broken sequences become U+FFFD, which then turns into "?".
  int32_t units = 0;
  status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(nullptr, 0, &units, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
  // One extra unit leaves room for the terminator. The sizing call normally reports an overflow,
  // so its status is discarded and only the second call is checked.
  std::vector<UChar> text(static_cast<std::size_t>(units) + 1);
  status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &units, utf8.data(),
                       static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) throw std::invalid_argument("the text is not UTF-8");

  status = U_ZERO_ERROR;
  const int32_t needed = ucnv_fromUChars(converter.get(), nullptr, 0, text.data(), units, &status);
  // An overflow is the expected answer to a null buffer; other failures are real.
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
    throw std::invalid_argument("cannot write the text as " + name);
  }
  std::vector<char> out(static_cast<std::size_t>(needed) + 1);
  status = U_ZERO_ERROR;
  ucnv_fromUChars(converter.get(), out.data(), static_cast<int32_t>(out.size()), text.data(), units, &status);
  if (U_FAILURE(status)) throw std::invalid_argument("cannot write the text as " + name);
  // Leaves out the spare byte: "é", two bytes in UTF-8, becomes one UTF-16 unit and the single
  // byte E9 in ISO-8859-1.
  return Bytes(out.begin(), out.begin() + needed);
}
