/*
 * Registers two script commands that steer the simulated device. The video command looks up the
 * installed library at each run and changes its outcome setting, while the network command calls a
 * static function and needs no library. Both return true on success, or fill the error text and
 * return false.
 */
#include "platform/native/native_harness_commands.h"

#include <ostream>

#include "engine/harness.h"
#include "platform/bridge/native_library.h"
#include "platform/native/desktop_native_library.h"

void RegisterNativeHarnessCommands() {
  engine::Harness::AddCommand("video", [](engine::Harness&, const auto& args, std::ostream&, std::string& error) {
    using Outcome = DesktopNativeLibrary::VideoOutcome;
    // The cast also gives null for a library of another type, which is then reported as not
    // installed.
    auto* library = dynamic_cast<DesktopNativeLibrary*>(NativePlatform::Library());
    if (!library) return error = "the desktop native library is not installed", false;
    // A missing or surplus argument becomes an empty word, which matches no outcome and ends in
    // the usage error.
    const std::string what = args.size() == 1 ? args[0] : "";
    if (what == "earned")
      library->SetVideoOutcome(Outcome::Earned);
    else if (what == "not-earned")
      library->SetVideoOutcome(Outcome::NotEarned);
    else if (what == "none")
      library->SetVideoOutcome(Outcome::NoneReady);
    else if (what == "live")
      library->SetVideoOutcome(Outcome::Live);
    else
      return error = "expects earned, not-earned, none or live", false;
    return true;
  });
  engine::Harness::AddCommand("network", [](engine::Harness&, const auto& args, std::ostream&, std::string& error) {
    // The count is tested first so that args[0] exists when it is read.
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return error = "expects on or off", false;
    DesktopNativeLibrary::SetNetworkReachable(args[0] == "on");
    return true;
  });
}
