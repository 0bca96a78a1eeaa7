/*
 * Turns template JSON and registration sources into the data that path headers are built from. A
 * template is parsed whole, then copied node by node into a TreeNode tree, dropping repeated
 * sibling names on the way. Intersecting trees relies on that, since it pairs children by name
 * alone. Faults surface as std::runtime_error prefixed with the file.
 */
#include "tools/uipathgen/template_tree.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace uipathgen {
namespace {

TreeNode FromJson(const nlohmann::json& node, const std::string& file) {
  if (!node.is_object() || !node.contains("name") || !node["name"].is_string())
    throw std::runtime_error(file + ": a node without a name");
  TreeNode tree{node["name"].get<std::string>(), {}, {}};
  for (const auto& component : node.value("components", nlohmann::json::array()))
    if (component.contains("type") && component["type"].is_string()) tree.components.push_back(component["type"]);
  for (const auto& child : node.value("children", nlohmann::json::array())) {
    TreeNode built = FromJson(child, file);
    // Only the first child of a given name is kept, but a later duplicate is still built, so a
    // nameless node inside it fails the file too.
    const bool seen = std::any_of(tree.children.begin(), tree.children.end(),
                                  [&](const TreeNode& sibling) { return sibling.name == built.name; });
    if (!seen) tree.children.push_back(std::move(built));
  }
  return tree;
}

}  // namespace

TreeNode ReadTemplate(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file + ": cannot read");
  nlohmann::json document;
  try {
    in >> document;
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + ": " + e.what());
  }
  return FromJson(document, file);
}

// Needs at least one tree. Root names are not compared; the first tree supplies the name and the
// child order, so children A, B, C against C, A leave A, C.
TreeNode Common(const std::vector<TreeNode>& trees) {
  TreeNode common = trees.front();
  for (size_t i = 1; i < trees.size(); ++i) {
    const TreeNode& other = trees[i];
    std::erase_if(common.components, [&](const std::string& type) {
      return std::find(other.components.begin(), other.components.end(), type) == other.components.end();
    });
    std::vector<TreeNode> kept;
    for (const TreeNode& child : common.children)
      for (const TreeNode& match : other.children)
        if (match.name == child.name) kept.push_back(Common({child, match}));
    common.children = std::move(kept);
  }
  return common;
}

std::map<std::string, std::string> ReadRegistrations(const std::vector<std::string>& files) {
  static const std::regex call(R"(Register<\s*([A-Za-z_][A-Za-z0-9_:]*)\s*>\s*\(\s*\"([^\"]+)\"\s*\))");
  std::map<std::string, std::string> classes;
  for (const std::string& file : files) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file + ": cannot read");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const bool engine = ("/" + file).find("/engine/") != std::string::npos;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator(); ++it) {
      std::string cpp = (*it)[1];
      // Runs before the leading "::" is stripped, so in an engine file Foo becomes engine::Foo
      // while ::Foo becomes plain Foo.
      if (engine && cpp.find("::") == std::string::npos) cpp = "engine::" + cpp;
      if (cpp.starts_with("::")) cpp.erase(0, 2);
      // A name registered twice keeps the class read last, so file order matters.
      classes[(*it)[2]] = cpp;
    }
  }
  return classes;
}

}  // namespace uipathgen
