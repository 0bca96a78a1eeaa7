/*
 * Reads a scene or template into nodes, builds them in check mode and returns the problems of both
 * stages in one list, reading problems first. Asset names are looked up in a table of checks that
 * other code fills through AddNameKind.
 */
#include "engine/asset_check.h"

#include <map>

#include "engine/object_build.h"
#include "engine/scene_file.h"

namespace engine {
namespace {

// Being local to the function, the table is created on first use, so checks can be registered
// during static initialisation. The transparent comparison lets a string_view be looked up without
// a copy.
std::map<std::string, AssetCheck::NameCheck, std::less<>>& Kinds() {
  static std::map<std::string, AssetCheck::NameCheck, std::less<>> kinds;
  return kinds;
}

// Builds the nodes apart from the world and lets them go again: nothing joins the scene.
std::vector<std::string> CheckNodes(std::vector<ObjectNode> nodes, std::vector<std::string> problems) {
  ObjectBuild build(ObjectBuild::Mode::Check);
  std::vector<std::shared_ptr<GameObject>> roots;
  for (auto& node : nodes) roots.push_back(build.Build(std::make_shared<const ObjectNode>(std::move(node)), nullptr));
  build.Finish();
  problems.insert(problems.end(), build.problems().begin(), build.problems().end());
  return problems;
}

}  // namespace

// Registering a kind again replaces its earlier check.
void AssetCheck::AddNameKind(std::string kind, NameCheck exists) { Kinds()[std::move(kind)] = std::move(exists); }

bool AssetCheck::NameExists(std::string_view kind, std::string_view name, std::string& why) {
  const auto it = Kinds().find(kind);
  if (it == Kinds().end()) {
    why = "names of kind \"" + std::string(kind) + "\" have no check";
    return false;
  }
  return it->second(name, why);
}

std::vector<std::string> AssetCheck::CheckScene(std::string_view resource) {
  std::vector<std::string> problems;
  auto roots = SceneFile::ReadScene(resource, problems);
  // Without nodes there is nothing to build, so only the reading problems are returned.
  if (!roots) return problems;
  return CheckNodes(std::move(*roots), std::move(problems));
}

std::vector<std::string> AssetCheck::CheckTemplate(std::string_view resource) {
  std::vector<std::string> problems;
  auto node = SceneFile::ReadTemplate(resource, problems);
  if (!node) return problems;
  std::vector<ObjectNode> nodes;
  nodes.push_back(std::move(*node));
  return CheckNodes(std::move(nodes), std::move(problems));
}

}  // namespace engine
