#pragma once
// Running the window program from a test under Xvfb.
#include <filesystem>
#include <string>

#include "tests/support/program_run.h"

namespace window_run {

inline test_support::ProgramRun Shell(const std::string& command) { return test_support::RunProgram(command + " 2>&1"); }

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// For the sanitizer build: what system libraries leak is not reported.
inline const std::string kLeakSuppressions =
    "LSAN_OPTIONS=suppressions=" +
    (std::filesystem::path(HOSTS_FIXTURES).parent_path() / "lsan_system_libraries.supp").string();

inline bool OnPath(const std::string& program) { return Shell("command -v " + program + " >/dev/null").status == 0; }

// Each test looks for a free display from its own number up, so that tests run side by
// side never race for the same one.
inline std::string Xvfb(int firstDisplay) {
  return "xvfb-run -a -n " + std::to_string(firstDisplay) + " -s '-screen 0 800x800x24' ";
}

}  // namespace window_run
