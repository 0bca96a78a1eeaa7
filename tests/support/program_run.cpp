/*
 * Runs shell commands through popen and collects their output and exit status, then reads the log
 * and the preference database a run left behind. Standard error is kept apart by sending it to a
 * temporary file that is read and removed after the run.
 */
#include "tests/support/program_run.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hosts/unwanted_log_lines.h"

namespace test_support {

ProgramRun RunProgram(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  // Reads to the end before pclose, so a program with much output never stalls on a full pipe.
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

LoggedRun RunProgramKeepingErrors(const std::string& command) {
  std::string name = (std::filesystem::temp_directory_path() / "temple-stderr-XXXXXX").string();
  // mkstemp creates the file and writes the final name into `name`; the shell reopens it by that
  // name, so the descriptor is not needed.
  const int fd = mkstemp(name.data());
  if (fd < 0) return {};
  close(fd);
  const ProgramRun run = RunProgram(command + " 2>'" + name + "'");
  std::ifstream in(name);
  std::ostringstream err;
  err << in.rdbuf();
  std::filesystem::remove(name);
  return {run.status, run.out, err.str()};
}

std::vector<std::string> UnwantedLogLines(const std::string& log) {
  std::vector<std::string> unwanted;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (temple::IsUnwantedLogFileLine(line)) unwanted.push_back(line);
  return unwanted;
}

std::vector<std::string> UnwantedLogLines(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / "temple.log");
  std::ostringstream log;
  log << in.rdbuf();
  return UnwantedLogLines(log.str());
}

std::string StoredPreference(const std::filesystem::path& dataDir, const char* key) {
  sqlite3* db = nullptr;
  std::string value;
  // Read-only, so a missing database is not created by looking.
  if (sqlite3_open_v2((dataDir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
      // The column's bytes last only until the statement is finalized, so they are copied here,
      // with their length so that embedded zeros survive.
      if (sqlite3_step(stmt) == SQLITE_ROW)
        value.assign(static_cast<const char*>(sqlite3_column_blob(stmt, 0)),
                     static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
      sqlite3_finalize(stmt);
    }
  }
  // A failed open can still leave a handle to close; closing null does nothing.
  sqlite3_close(db);
  return value;
}

}  // namespace test_support
