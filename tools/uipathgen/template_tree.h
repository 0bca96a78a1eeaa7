#pragma once
// The node trees of the interface templates, as the game builds them: each node's name,
// its component types and its children, the first of several same-named children being
// the one a path finds.
#include <map>
#include <string>
#include <vector>

namespace uipathgen {

struct TreeNode {
  std::string name;
  std::vector<std::string> components;  // type names as the files spell them
  std::vector<TreeNode> children;
};

// The template file's tree; throws std::runtime_error naming the file on a malformed one.
TreeNode ReadTemplate(const std::string& file);

// The nodes that all of `trees` share, by name from their roots, each with the component
// types they all carry: what a path may count on below every object of one class.
TreeNode Common(const std::vector<TreeNode>& trees);

// Component type name -> C++ class, read from the `Register<Class>("Name")` calls of the
// registration sources; classes of files under an `engine/` folder are in namespace engine.
std::map<std::string, std::string> ReadRegistrations(const std::vector<std::string>& files);

}  // namespace uipathgen
