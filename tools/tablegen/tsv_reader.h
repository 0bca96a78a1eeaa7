#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tablegen {

enum class ColumnType { String, Int, Long, Float, Double, Bool };

struct Column {
  std::string name;
  ColumnType type;
};

using CellValue = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;

struct DataRow {
  int line = 0;
  std::vector<CellValue> cells;
};

struct TableData {
  std::vector<Column> columns;
  std::vector<DataRow> rows;
};

// A fault in the data file, at a 1-based line and column (columns count characters).
class TsvError : public std::runtime_error {
 public:
  TsvError(int line, int column, const std::string& message)
      : std::runtime_error(message), line_(line), column_(column) {}
  int line() const { return line_; }
  int column() const { return column_; }

 private:
  int line_;
  int column_;
};

// Reads a table file: '#' comment lines, a line of column names, a line of column
// types, then one row a line. Throws TsvError on the first fault.
TableData ReadTsv(std::string_view text);

// "file:line:column: message", the form compilers and IDEs point at.
std::string FormatError(std::string_view file, const TsvError& error);

}  // namespace tablegen
