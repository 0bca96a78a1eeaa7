// temple: the game in a window. Without a display it says how to run the game without one.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/device.h"
#include "hosts/desktop/desktop_app.h"
#include "hosts/desktop/desktop_options.h"
#include "hosts/unwanted_log_lines.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

// The desktop's language when none is given: the locale's, if the engine knows it.
int LocaleLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) {
      const auto language = engine::Device::LanguageFromLocale(value);
      return language == engine::SystemLanguage::Unknown ? -1 : static_cast<int>(language);
    }
  return -1;
}

int Fail(const std::string& message) {
  std::cerr << "temple: " << message << "\n";
  return temple::kBadStart;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace temple::desktop;
  std::string error;
  auto options = temple::ParseHostOptions(temple::Host::Window, std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) return Fail(error + "\n" + temple::Usage(temple::Host::Window));
  if (options->help) {
    std::cout << temple::Usage(temple::Host::Window);
    return 0;
  }
  if (!HasDisplay())
    return Fail("no display here (DISPLAY and WAYLAND_DISPLAY are unset), so no window.\n" +
                NoWindowAdvice(options->boot.dataDir));
  // A script run fails on any fault or warning the game logs, from the start files on, as a
  // play test does.
  std::optional<temple::UnwantedLogLines> unwanted;
  if (!options->script.empty()) unwanted.emplace();
  if (!temple::ReadStartFiles(options->boot)) return Fail("cannot start (see the line above)");
  if (options->boot.language < 0) options->boot.language = LocaleLanguage();
  const int status = RunDesktop(*options);
  const std::vector<std::string> heard = unwanted ? unwanted->Heard() : std::vector<std::string>{};
  if (status != 0 || heard.empty()) return status;
  std::cerr << "temple: " << options->script.filename().string() << ": the run logged " << heard.size()
            << " error or warning line(s), the first: " << heard.front() << "\n";
  return 1;
}
