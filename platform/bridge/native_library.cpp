#include "platform/bridge/native_library.h"

#include "platform/bridge/native_messages.h"
#include "platform/bridge/qz_native.h"
#include "platform/shell/rx_application.h"

namespace {
std::unique_ptr<NativeLibrary>& Installed() {
  static std::unique_ptr<NativeLibrary> library;
  return library;
}
}  // namespace

void NativeLibrary::PostReply(int tag, const std::string& value, int action) {
  const std::string& separator = QZNative::ACTION_MESSAGE_SEPARATOR.front();
  NativeMessages::Send(RXApplication::kObjectName, "Native_Callback",
                       std::to_string(tag) + separator + value + separator + std::to_string(action));
}

void NativePlatform::Install(std::unique_ptr<NativeLibrary> library) { Installed() = std::move(library); }
NativeLibrary* NativePlatform::Library() { return Installed().get(); }
void NativePlatform::Uninstall() { Installed().reset(); }
