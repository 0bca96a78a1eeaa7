#pragma once
// How each host tells that progress cannot be saved, once per cause: the window shows the
// game's toast in the game's language, the headless host writes a line to stderr; both
// end their run with status 3.
#include <iosfwd>

namespace temple {

void ReportSaveFailuresAsToasts();
void ReportSaveFailuresTo(std::ostream& err);
// A run's exit status: progress that could not be saved since the process started fails
// a run that went well otherwise (3), even when a later save went through.
int WithFailedSaves(int status);

}  // namespace temple
