/*
 * Holds the load pattern that the facade's templates consult and maps sub-game paths to the main
 * app's. The pattern is one shared object for the process, replaced by SetLoadPattern.
 */
#include "content/resources/resources_manager.h"

namespace {

std::shared_ptr<ILoadPattern>& Pattern() {
  static std::shared_ptr<ILoadPattern> pattern = std::make_shared<DefaultLoadPattern>();
  return pattern;
}

}  // namespace

const ILoadPattern& ResourcesManager::LoadPattern() { return *Pattern(); }

void ResourcesManager::SetLoadPattern(std::shared_ptr<ILoadPattern> pattern) {
  // Null restores the default, so LoadPattern has an object to dereference.
  Pattern() = pattern ? std::move(pattern) : std::make_shared<DefaultLoadPattern>();
}

std::string ResourcesManager::MainAppPath(const std::string& path) {
  std::string main = path;
  const std::string& from = SUBGAME_RESOURCES_DIRECTORY;
  // "Assets/Game//ui/a" becomes "Assets/MainApp/ui/a".
  for (auto at = main.find(from); at != std::string::npos; at = main.find(from, at + MAINGAME_RESOURCES_DIRECTORY.size()))
    main.replace(at, from.size(), MAINGAME_RESOURCES_DIRECTORY);
  return main;
}
