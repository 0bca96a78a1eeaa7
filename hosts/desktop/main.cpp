// temple: the game in a window. Without a display it says how to run the game without one.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/device.h"
#include "hosts/desktop/desktop_app.h"
#include "hosts/desktop/desktop_options.h"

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

}  // namespace

int main(int argc, char** argv) {
  using namespace temple::desktop;
  std::string error;
  auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "temple: " << error << "\n" << kUsage;
    return 2;
  }
  if (options->help) {
    std::cout << kUsage;
    return 0;
  }
  if (!HasDisplay()) {
    std::cerr << "temple: no display here (DISPLAY and WAYLAND_DISPLAY are unset), so no window.\n"
              << NoWindowAdvice(options->boot.dataDir) << "\n";
    return 2;
  }
  if (options->boot.language < 0) options->boot.language = LocaleLanguage();
  return RunDesktop(*options);
}
