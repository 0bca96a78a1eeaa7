#pragma once
// How each host tells that progress cannot be saved, once per cause: the window shows the
// game's toast in the game's language, the headless host writes a line to stderr and
// ends its run with a non-zero status.
#include <iosfwd>

namespace temple {

void ReportSaveFailuresAsToasts();
void ReportSaveFailuresTo(std::ostream& err);
// Saves that failed since the start of the process.
int FailedSaves();

}  // namespace temple
