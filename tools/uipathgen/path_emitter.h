#pragma once
// Writes one header per component class of the interface templates: a typed path constant
// for every node below an object carrying the class, nested as the tree is, so that code
// naming a node or a component the templates lack does not compile.
#include <map>
#include <string>

#include "tools/uipathgen/template_tree.h"

namespace uipathgen {

// The C++ spelling of a node's name: letters, digits and '_', never a keyword, never its
// parent's (a member may not share its class's name) nor an earlier sibling's.
std::string Identifier(const std::string& name, const std::string& parent);

// The header of `owner`'s paths: `tree` is the part every object carrying it shares,
// `classes` maps component type names to their C++ classes.
std::string EmitHeader(const std::string& owner, const TreeNode& tree, const std::map<std::string, std::string>& classes);

}  // namespace uipathgen
