#include "hosts/desktop/scripted_run.h"

#include <iostream>
#include <ostream>

#include "engine/harness.h"
#include "hosts/desktop/screenshot.h"

namespace temple::desktop {

int RunScripted(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, const std::filesystem::path& script) {
  engine::Harness driver(FixedSteps(window));
  engine::Harness::AddCommand("screenshot", [&](engine::Harness&, const auto& args, std::ostream&, std::string& error) {
    if (args.size() != 1 || !args[0].ends_with(".png")) return error = "expects FILE.png", false;
    if (!SavePicture(window, renderer, frames, args[0])) return error = "cannot write " + args[0], false;
    return true;
  });
  std::string error;
  const bool ok = driver.RunScriptFile(script, std::cout, error);
  // The window goes away with this run; a later script has nothing to draw.
  engine::Harness::AddCommand("screenshot", [](engine::Harness&, const auto&, std::ostream&, std::string& why) {
    return why = "the window is closed", false;
  });
  std::cout.flush();
  if (ok) return 0;
  std::cerr << "temple: " << error << "\n";
  return 1;
}

}  // namespace temple::desktop
