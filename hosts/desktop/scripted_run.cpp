#include "hosts/desktop/scripted_run.h"

#include <iostream>
#include <ostream>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/world.h"
#include "platform/capture/qz_capture_helper.h"
#include "hosts/desktop/screenshot.h"

namespace temple::desktop {

int RunScripted(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, const std::filesystem::path& script) {
  engine::Harness driver(FixedSteps(window));
  engine::Harness::AddCommand("screenshot", [&](engine::Harness&, const auto& args, std::ostream&, std::string& error) {
    if (args.size() != 1 || !args[0].ends_with(".png")) return error = "expects FILE.png", false;
    if (!SavePicture(window, renderer, frames, args[0])) return error = "cannot write " + args[0], false;
    return true;
  });
  // The capture service's picture of the screen, through the main camera (or a stand-in
  // when the scene has none: the desktop draws every layer either way).
  engine::Harness::AddCommand("capture", [](engine::Harness&, const auto& args, std::ostream&, std::string& error) {
    if (args.size() != 1 || !args[0].ends_with(".png")) return error = "expects FILE.png", false;
    engine::GameObject* standIn = nullptr;
    engine::Camera* camera = engine::Camera::MainCamera();
    if (!camera) {
      standIn = engine::World::CreateObject("Capture Camera");
      camera = standIn->AddComponent<engine::Camera>();
    }
    QZCaptureHelper::SetCaptureScreenParm(true, {0, 0});
    const bool captured = QZCaptureHelper::CaptureScreen(*camera, false, -1) != nullptr;
    if (standIn) engine::World::Destroy(standIn);
    if (!captured || !QZCaptureHelper::SaveLastScreenshot(args[0], false)) return error = "cannot write " + args[0], false;
    return true;
  });
  std::string error;
  const bool ok = driver.RunScriptFile(script, std::cout, error);
  // The window goes away with this run; a later script has nothing to draw.
  for (const char* command : {"screenshot", "capture"})
    engine::Harness::AddCommand(command, [](engine::Harness&, const auto&, std::ostream&, std::string& why) {
      return why = "the window is closed", false;
    });
  std::cout.flush();
  if (ok) return 0;
  std::cerr << "temple: " << error << "\n";
  return 1;
}

}  // namespace temple::desktop
