#include "content/register_types.h"

#include "content/download/web_request_download_test_component.h"
#include "content/resources/resources_manager.h"
#include "engine/component_registry.h"
#include "platform/platform_hooks.h"

void RegisterContentTypes() {
  engine::ComponentRegistry::Register<WebRequestDownloadTest>("WebRequestDownloadTest");
  // The sound player's clips come through the facade until the game scene switches it to
  // the built-in resources.
  PlatformHooks::LoadClipByRelativePath.Set(
      [](const std::string& path) { return ResourcesManager::LoadByRelativePath<engine::AudioClip>(path); });
  PlatformHooks::TryLoadClipByRelativePath.Set(
      [](const std::string& path) { return ResourcesManager::TryLoadByRelativePath<engine::AudioClip>(path, false); });
  RegisterContentResets();
}
