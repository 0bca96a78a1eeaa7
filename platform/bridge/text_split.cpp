/*
 * Cuts a text at each separator, scanning from left to right.
 */
#include "platform/bridge/text_split.h"

std::vector<std::string> SplitKeepingEmpty(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    pieces.push_back(text.substr(from, at - from));
    // The separator must not be empty, or `from` would never advance.
    from = at + separator.size();
  }
  pieces.push_back(text.substr(from));
  return pieces;
}
