#include "content/register_types.h"

#include "content/download/web_request_download_test_component.h"
#include "engine/component_registry.h"

void RegisterContentTypes() {
  engine::ComponentRegistry::Register<WebRequestDownloadTest>("WebRequestDownloadTest");
  RegisterContentResets();
}
