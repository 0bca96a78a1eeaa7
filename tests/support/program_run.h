#pragma once
// Running one of the game's programs from a test, and reading what it left in its data
// folder straight from the file, past the game's own code.
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;  // what it wrote to standard output
};

// A shell command line; its standard error goes where the command line sends it.
ProgramRun RunProgram(const std::string& command);

struct LoggedRun {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error, where the game logs
};

// A shell command line whose standard error is kept apart from its output.
LoggedRun RunProgramKeepingErrors(const std::string& command);

// The lines of a game's log that a clean run never prints (`temple::IsUnwantedLogLine`).
std::vector<std::string> UnwantedLogLines(const std::string& log);
// The same of the log a run left in its data folder (the game keeps warnings and errors
// there, and prints none).
std::vector<std::string> UnwantedLogLines(const std::filesystem::path& dataDir);

// One stored preference of the data folder's store; empty when there is none.
std::string StoredPreference(const std::filesystem::path& dataDir, const char* key);

}  // namespace test_support
