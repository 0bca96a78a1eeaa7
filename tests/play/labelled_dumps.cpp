#include "tests/play/labelled_dumps.h"

#include <sstream>

namespace play {

std::map<std::string, nlohmann::json> LabelledDumps(const std::string& out) {
  constexpr std::string_view kStart = "{\"as\": ";
  std::map<std::string, nlohmann::json> dumps;
  // A labelled dump starts a line; from there one JSON document is read, the rest left.
  for (size_t at = out.starts_with(kStart) ? 0 : out.find(std::string("\n") + std::string(kStart)); at != std::string::npos;
       at = out.find(std::string("\n") + std::string(kStart), at + 1)) {
    std::istringstream in(out.substr(at));
    nlohmann::json document;
    in >> document;
    dumps[document.at("as").get<std::string>()] = std::move(document.at("value"));
  }
  return dumps;
}

}  // namespace play
