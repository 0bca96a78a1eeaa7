#pragma once
// Applies the layout groups and size fitters of a tree, deepest first, so that a group
// knows the final sizes of its children.
namespace engine {

class GameObject;

class Layout {
 public:
  static void Rebuild(GameObject& root);
};

}  // namespace engine
