// uipathgen --out DIR --registrations FILE... --templates FILE...
//
// Writes DIR/ui_paths/<Class>.h for every component class the interface templates place
// (each panel's own class on its root, and the classes of its widgets and rows). A template naming a type no registration declares fails, naming both.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/uipathgen/path_emitter.h"
#include "tools/uipathgen/template_tree.h"

namespace {

// Leaves an unchanged header untouched so that its includers are not rebuilt.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream old;
  old << in.rdbuf();
  if (in && old.str() == text) return true;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out << text);
}

// Every node below `node` that carries a class of the game's (not the engine's), by class.
void Collect(const uipathgen::TreeNode& node, const std::map<std::string, std::string>& classes, const std::string& file,
             const std::string& path, std::map<std::string, std::vector<uipathgen::TreeNode>>& owners) {
  for (const std::string& type : node.components) {
    const auto found = classes.find(type);
    if (found == classes.end())
      throw std::runtime_error(file + ": " + path + ": component type " + type + " is registered nowhere");
    if (!found->second.starts_with("engine::")) owners[type].push_back(node);
  }
  for (const auto& child : node.children) Collect(child, classes, file, path + "/" + child.name, owners);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, list;
  std::vector<std::string> registrations, templates;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" || arg == "--registrations" || arg == "--templates") {
      list = arg;
    } else if (list == "--out") {
      out = arg;
    } else if (list == "--registrations") {
      registrations.push_back(arg);
    } else if (list == "--templates") {
      templates.push_back(arg);
    }
  }
  if (out.empty() || templates.empty()) {
    std::cerr << "usage: uipathgen --out DIR --registrations FILE... --templates FILE...\n";
    return 2;
  }
  try {
    const auto classes = uipathgen::ReadRegistrations(registrations);
    std::map<std::string, std::vector<uipathgen::TreeNode>> owners;
    for (const std::string& file : templates) {
      const uipathgen::TreeNode tree = uipathgen::ReadTemplate(file);
      Collect(tree, classes, file, tree.name, owners);
    }
    for (const auto& [owner, trees] : owners) {
      const std::filesystem::path header = std::filesystem::path(out) / "ui_paths" / (owner + ".h");
      if (!WriteIfChanged(header, uipathgen::EmitHeader(owner, uipathgen::Common(trees), classes))) {
        std::cerr << "uipathgen: cannot write " << header << "\n";
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "uipathgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
