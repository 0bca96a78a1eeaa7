/*
 * Parses tab-separated text into typed columns and rows, throwing a TsvError with line and column
 * at the first problem. ReadTsv splits the text into lines, checks the encoding of them all, then
 * reads a line of names, a line of types and the data rows. Cells are split first and unescaped
 * afterwards, and their values are parsed by column type. Lines and raw cells are views into the
 * caller's text, which must outlive the parsing; the finished table holds its own strings.
 */
#include "tools/tablegen/tsv_reader.h"

#include <algorithm>
#include <iterator>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace tablegen {
namespace {

// One physical line with the byte offsets of its cells.
struct Line {
  // Counted from 1 over all physical lines, comments and empty ones included, so errors match what
  // an editor shows.
  int number = 0;
  std::string_view text;
};

struct RawCell {
  std::string_view text;
  std::size_t offset = 0;  // byte offset of the cell within its line
};

// Turns a byte offset into a column counted from 1 in characters, by skipping UTF-8 continuation
// bytes (10xxxxxx). In "é", tab, "x", the x is at byte offset 3 but in column 3, not 4, because é
// takes two bytes.
int CharColumn(std::string_view line, std::size_t byteOffset) {
  int column = 1;
  for (std::size_t i = 0; i < byteOffset && i < line.size(); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  }
  return column;
}

std::vector<Line> SplitLines(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // A byte order mark left in place would become part of the first column name and make it an
  // invalid identifier.
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  std::vector<Line> lines;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A final newline adds no extra line: "a\nb\n" gives two lines, and so does "a\nb".
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back({++number, line});
  }
  return lines;
}

std::vector<RawCell> SplitCells(std::string_view line) {
  std::vector<RawCell> cells;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = line.find('\t', start);
    // Empty cells are kept: "a", two tabs, "b" gives three cells at offsets 0, 2 and 3. An empty
    // line gives one empty cell, so the result has at least one. For the last cell the count is
    // oversized and substr cuts it at the line's end.
    cells.push_back({line.substr(start, tab - start), start});
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

void CheckUtf8(const Line& line) {
  std::string_view s = line.text;
  for (std::size_t i = 0; i < s.size();) {
    auto byte = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length: 0xE2 starts three bytes. A stray continuation byte,
    // or a byte from 0xF8 up, gives 0 and is refused.
    std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    // Must come before the loop, which would otherwise read past the end of a sequence cut short
    // by the end of the line.
    bool valid = length != 0 && i + length <= s.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    }
    if (!valid) throw TsvError(line.number, CharColumn(s, i), "invalid UTF-8");
    // Tab is let through as the cell separator. A carriage return is refused here unless it was
    // the one before the newline, which SplitLines removed.
    if (byte < 0x20 && byte != '\t') {
      throw TsvError(line.number, CharColumn(s, i), "control character in the file; write \\t or \\n");
    }
    i += length;
  }
}

bool IsIdentifier(std::string_view name) {
  // Explicit ASCII ranges keep the answer independent of the locale.
  auto head = [](char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  auto tail = [&](char c) { return head(c) || (c >= '0' && c <= '9'); };
  return !name.empty() && head(name.front()) && std::all_of(name.begin() + 1, name.end(), tail);
}

bool IsReservedWord(std::string_view name) {
  static constexpr std::string_view kWords[] = {
      "alignas", "alignof", "auto", "bool", "break", "case", "catch", "char", "class", "concept",
      "const", "consteval", "constexpr", "constinit", "continue", "decltype", "default", "delete",
      "do", "double", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
      "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept",
      "nullptr", "operator", "private", "protected", "public", "register", "requires", "return",
      "short", "signed", "sizeof", "static", "struct", "switch", "template", "this", "throw",
      "true", "try", "typedef", "typename", "union", "unsigned", "using", "virtual", "void",
      "volatile", "while"};
  // C++ also reserves names starting with two underscores, or with an underscore and a capital:
  // "_Hp" is refused, "_hp" passes.
  return std::find(std::begin(kWords), std::end(kWords), name) != std::end(kWords) || name.starts_with("__") ||
         (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z');
}

std::vector<Column> ReadColumns(const Line& names, const Line& types) {
  static const std::unordered_map<std::string_view, ColumnType> kTypes = {
      {"string", ColumnType::String}, {"int", ColumnType::Int},       {"long", ColumnType::Long},
      {"float", ColumnType::Float},   {"double", ColumnType::Double}, {"bool", ColumnType::Bool}};
  std::vector<RawCell> nameCells = SplitCells(names.text);
  std::vector<RawCell> typeCells = SplitCells(types.text);
  std::vector<Column> columns;
  for (const RawCell& cell : nameCells) {
    int column = CharColumn(names.text, cell.offset);
    if (!IsIdentifier(cell.text)) {
      throw TsvError(names.number, column, "column name '" + std::string(cell.text) + "' is not an identifier");
    }
    if (IsReservedWord(cell.text)) {
      throw TsvError(names.number, column, "column name '" + std::string(cell.text) + "' is a reserved word");
    }
    bool seen = std::any_of(columns.begin(), columns.end(), [&](const Column& c) { return c.name == cell.text; });
    if (seen) throw TsvError(names.number, column, "duplicate column '" + std::string(cell.text) + "'");
    // String is only a placeholder; the real type is set below, once the number of types is known
    // to match the names.
    columns.push_back({std::string(cell.text), ColumnType::String});
  }
  if (typeCells.size() != nameCells.size()) {
    throw TsvError(types.number, CharColumn(types.text, types.text.size()),
                   "expected " + std::to_string(nameCells.size()) + " column types, found " +
                       std::to_string(typeCells.size()));
  }
  for (std::size_t i = 0; i < typeCells.size(); ++i) {
    auto found = kTypes.find(typeCells[i].text);
    if (found == kTypes.end()) {
      throw TsvError(types.number, CharColumn(types.text, typeCells[i].offset),
                     "unknown column type '" + std::string(typeCells[i].text) +
                         "' (string, int, long, float, double, bool)");
    }
    columns[i].type = found->second;
  }
  // Later code relies on this: ReadRow and ReadTsv take the first cell as a std::string, which
  // would throw for another type.
  if (columns.front().name != "key" || columns.front().type != ColumnType::String) {
    throw TsvError(names.number, 1, "the first column must be 'key' of type string");
  }
  return columns;
}

std::string Unescape(const Line& line, const RawCell& cell) {
  std::string out;
  out.reserve(cell.text.size());
  for (std::size_t i = 0; i < cell.text.size(); ++i) {
    char c = cell.text[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash at the end of the cell yields '\0' here and so ends in the unknown escape error.
    char next = i + 1 < cell.text.size() ? cell.text[i + 1] : '\0';
    if (next == 't') {
      out += '\t';
    } else if (next == 'n') {
      out += '\n';
    } else if (next == '\\') {
      out += '\\';
    } else {
      throw TsvError(line.number, CharColumn(line.text, cell.offset + i),
                     "unknown escape; a cell may hold \\t, \\n and \\\\");
    }
    // Steps over the second character of the escape, so that a doubled backslash followed by n
    // gives one backslash and an n, not a newline.
    ++i;
  }
  return out;
}

template <class Number>
CellValue ParseNumber(const std::string& text, const char* typeName, const Line& line, int column) {
  Number value{};
  const char* end = text.data() + text.size();
  // from_chars ignores the locale and accepts neither leading spaces nor a plus sign.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  bool finite = true;
  // from_chars also reads "inf" and "nan" for floating types; these are refused.
  if constexpr (std::is_floating_point_v<Number>) finite = std::isfinite(value);
  // The number must fill the whole cell: "12px" stops at ptr before end and fails. "3000000000" in
  // an int column fails with the out of range note.
  if (text.empty() || ec != std::errc() || ptr != end || !finite) {
    std::string why = ec == std::errc::result_out_of_range ? " (out of range)" : "";
    throw TsvError(line.number, column, "'" + text + "' is not a valid " + typeName + why);
  }
  return value;
}

CellValue ParseCell(std::string text, ColumnType type, const Line& line, int column) {
  switch (type) {
    case ColumnType::String:
      return text;
    case ColumnType::Int:
      return ParseNumber<std::int32_t>(text, "int", line, column);
    case ColumnType::Long:
      return ParseNumber<std::int64_t>(text, "long", line, column);
    case ColumnType::Float:
      return ParseNumber<float>(text, "float", line, column);
    case ColumnType::Double:
      return ParseNumber<double>(text, "double", line, column);
    case ColumnType::Bool:
      if (text == "true" || text == "TRUE" || text == "True" || text == "1") return true;
      if (text == "false" || text == "FALSE" || text == "False" || text == "0") return false;
      throw TsvError(line.number, column, "'" + text + "' is not a bool (true, false, 1 or 0)");
  }
  // Reached for a ColumnType value without a case above, so such a type fails loudly.
  throw TsvError(line.number, column, "unhandled column type");
}

DataRow ReadRow(const Line& line, const std::vector<Column>& columns) {
  std::vector<RawCell> cells = SplitCells(line.text);
  if (cells.size() != columns.size()) {
    // Points at the first surplus cell, or at the end of the line when cells are lacking. With 3
    // columns and 5 cells, that is the fourth cell.
    std::size_t offset = cells.size() > columns.size() ? cells[columns.size()].offset : line.text.size();
    throw TsvError(line.number, CharColumn(line.text, offset),
                   "expected " + std::to_string(columns.size()) + " cells, found " + std::to_string(cells.size()));
  }
  DataRow row{line.number, {}};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Taken from the raw line, because unescaping shortens the text and would shift the columns.
    int column = CharColumn(line.text, cells[i].offset);
    row.cells.push_back(ParseCell(Unescape(line, cells[i]), columns[i].type, line, column));
  }
  if (std::get<std::string>(row.cells.front()).empty()) throw TsvError(line.number, 1, "empty key");
  return row;
}

}  // namespace

TableData ReadTsv(std::string_view text) {
  std::vector<Line> lines = SplitLines(text);
  // Runs over comment lines too, and before any parsing, so an encoding error is reported ahead of
  // a table error on an earlier line.
  for (const Line& line : lines) CheckUtf8(line);

  // Comments are skipped only ahead of the column names. Further down, a line starting with '#' is
  // read as a data row.
  std::size_t next = 0;
  while (next < lines.size() && (lines[next].text.starts_with('#') || lines[next].text.empty())) ++next;
  int endLine = lines.empty() ? 1 : lines.back().number + 1;
  if (next + 1 >= lines.size()) {
    throw TsvError(next < lines.size() ? lines[next].number + 1 : endLine, 1,
                   "a table needs a line of column names and a line of column types");
  }
  TableData table;
  table.columns = ReadColumns(lines[next], lines[next + 1]);

  std::unordered_map<std::string, int> keyLines;
  for (std::size_t i = next + 2; i < lines.size(); ++i) {
    if (lines[i].text.empty()) continue;
    DataRow row = ReadRow(lines[i], table.columns);
    // Refers into row, so it must not be used after the row is moved into the table below.
    const auto& key = std::get<std::string>(row.cells.front());
    // emplace keeps the existing entry for a repeated key, so found->second is the line of its
    // first use.
    auto [found, inserted] = keyLines.emplace(key, row.line);
    if (!inserted) {
      throw TsvError(row.line, 1, "duplicate key '" + key + "' (first on line " + std::to_string(found->second) + ")");
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::string FormatError(std::string_view file, const TsvError& error) {
  return std::string(file) + ":" + std::to_string(error.line()) + ":" + std::to_string(error.column()) + ": " +
         error.what();
}

}  // namespace tablegen
