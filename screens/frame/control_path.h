#pragma once
// A path to a control of an interface template, typed with the components the template
// gives the node. The constants are generated from the templates (ui_paths/<Class>.h, one
// header per class the templates place: each panel's own, each widget's and row's), so a
// node or a component the template lacks does not compile:
//
//   #include "ui_paths/UIBagPanel.h"
//   namespace paths = ui_paths::UIBagPanel;
//   Control<engine::Button>(paths::Offset::BtnClose)->onClick.AddListener(...);
//
// A node with children is also a struct of its name, which holds its children's constants
// (the constant hides it in expressions; `using top = struct ui_paths::UITaskPanel::Offset;`
// names the struct, to shorten a run of paths below one node).
//
// A row made from a template node without a class of its own is reached with Below:
//   controls::Get<engine::Text>(row, ui_paths::Below(paths::Offset::Clone, paths::Offset::Clone::Text_Name));
#include <string_view>
#include <type_traits>

namespace engine {
class Text;
}  // namespace engine
class LocalizationText;

namespace ui_paths {

template <class... Components>
struct Node {
  std::string_view owner;   // the class whose object the path starts from
  std::string_view path;    // below that object
  std::string_view within;  // the row the path starts from, when it does not start at the owner
};

// A component class a lookup may ask for in place of the one the template names.
template <class Named, class Asked>
inline constexpr bool kIsA = std::is_same_v<Named, Asked>;
template <>
inline constexpr bool kIsA<LocalizationText, engine::Text> = true;

template <class Asked, class... Components>
inline constexpr bool kCarries = (kIsA<Components, Asked> || ...);

// `node`'s path from `row`, an object made from the template node at `row`'s path.
template <class... RowComponents, class... Components>
consteval Node<Components...> Below(Node<RowComponents...> row, Node<Components...> node) {
  if (row.owner != node.owner || node.path.size() <= row.path.size() || !node.path.starts_with(row.path) ||
      node.path[row.path.size()] != '/')
    throw "the node is not below the row";
  return {node.owner, node.path.substr(row.path.size() + 1), row.path};
}

}  // namespace ui_paths
