/*
 * Cuts the text cells of the tables into pieces and numbers for the tests.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits a table cell at every `separator`, keeping empty pieces.
inline std::vector<std::string> SplitCell(std::string_view cell, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = cell.find(separator, start);
    // For the last piece end is npos, and substr cuts the too large length down to what is left.
    pieces.emplace_back(cell.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// Reads the leading number, so "31,3" gives 31; text without one throws.
inline int ParseInt(std::string_view text) { return std::stoi(std::string(text)); }
