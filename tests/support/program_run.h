#pragma once
// Running one of the game's programs from a test, and reading what it left in its data
// folder straight from the file, past the game's own code.
#include <filesystem>
#include <string>

namespace test_support {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;  // what it wrote to standard output
};

// A shell command line; its standard error goes where the command line sends it.
ProgramRun RunProgram(const std::string& command);

// One stored preference of the data folder's store; empty when there is none.
std::string StoredPreference(const std::filesystem::path& dataDir, const char* key);

}  // namespace test_support
