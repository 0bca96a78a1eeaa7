// tablegen --class <Name> --data <file.tsv> --include <path/of/header.h> --header <out.h> --source <out.cpp>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "tools/tablegen/table_emitter.h"
#include "tools/tablegen/tsv_reader.h"

namespace {

// Binary mode keeps line endings as they are, so WriteIfChanged compares exact bytes. On failure
// the text is left as it was.
bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// Leaves an unchanged output untouched so that its includers are not rebuilt.
bool WriteIfChanged(const std::string& path, const std::string& text) {
  std::string old;
  if (ReadFile(path, old) && old == text) return true;
  std::filesystem::path target(path);
  std::error_code ignored;
  // The error is dropped on purpose: if the folder is really missing, opening the temporary file
  // below fails and reports it.
  std::filesystem::create_directories(target.parent_path(), ignored);
  std::filesystem::path temporary = target;
  // Written beside the target and then renamed over it, so a failed write does not leave a
  // half-written target.
  temporary += ".tmp";
  {
    // The inner scope closes the stream before the rename; Windows may refuse to rename a file
    // that is still open.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << text) || !out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  return !error;
}

bool IsIdentifier(const std::string& name) {
  // The casts matter: isalpha and isalnum are undefined for negative char values, which bytes
  // above 127 can be.
  if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
  for (char c : name) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  for (const char* required : {"--class", "--data", "--include", "--header", "--source"}) {
    // Indexing adds an empty entry for a missing option, so absent and empty values are refused
    // alike.
    if (options[required].empty()) {
      std::cerr << "usage: tablegen --class <Name> --data <file.tsv> --include <header path> "
                   "--header <out.h> --source <out.cpp>\n";
      return 2;
    }
  }
  // Stays valid through the later lookups, since inserting into a std::map does not move its
  // elements.
  const std::string& data = options["--data"];
  if (!IsIdentifier(options["--class"])) {
    std::cerr << "tablegen: '" << options["--class"] << "' is not a class name\n";
    return 2;
  }
  std::string text;
  if (!ReadFile(data, text)) {
    // Uses the file:line:column form of FormatError, with 1:1 as there is no text to point into.
    std::cerr << data << ":1:1: cannot read the file\n";
    return 1;
  }
  try {
    tablegen::TableData table = tablegen::ReadTsv(text);
    std::string dataName = std::filesystem::path(data).filename().string();
    tablegen::GeneratedTable generated = tablegen::EmitTable(table, options["--class"], options["--include"], dataName);
    if (!WriteIfChanged(options["--header"], generated.header) ||
        !WriteIfChanged(options["--source"], generated.source)) {
      std::cerr << "tablegen: cannot write the generated files for " << data << "\n";
      return 1;
    }
  } catch (const tablegen::TsvError& error) {
    std::cerr << tablegen::FormatError(data, error) << "\n";
    return 1;
  }
  return 0;
}
