/*
 * Keeps the installed library in one slot shared by Install, Uninstall and Library, with a logging
 * desktop library answering while the slot is empty.
 */
#include "platform/marketing/marketing_library.h"

#include <utility>

#include "platform/marketing/desktop_marketing_library.h"

namespace {

std::unique_ptr<MarketingLibrary>& Installed() {
  static std::unique_ptr<MarketingLibrary> library;
  return library;
}

}  // namespace

void MarketingPlatform::Install(std::unique_ptr<MarketingLibrary> library) { Installed() = std::move(library); }
void MarketingPlatform::Uninstall() { Installed().reset(); }

// The reference can dangle after the next Install or Uninstall, so fetch it per call.
MarketingLibrary& MarketingPlatform::Library() {
  static DesktopMarketingLibrary desktop;
  return Installed() ? *Installed() : desktop;
}
