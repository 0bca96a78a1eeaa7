#pragma once

#include <string>
#include <vector>

// The faults a table checker found, one a line, for a test's failure message.
inline std::string JoinFaults(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}
