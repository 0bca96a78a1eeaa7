#pragma once
// Finding the controls of a screen's objects by their paths, and the small steps done on
// them. A control that is not there is a fault of the code or the template: the lookup
// logs an error naming the template (or the panel) and the path, every time. A part that
// a template may lack on purpose goes through the Optional lookups, which stay quiet.
//
// Paths are the generated constants of the templates (screens/frame/control_path.h); a
// path computed at run time is a plain text, and a test holds it to the template.
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/frame/control_path.h"

namespace controls {

// The object at `path` below `root`; null, with an error naming `owner`, when there is none.
engine::GameObject* Find(const engine::GameObject& root, std::string_view owner, std::string_view path,
                         std::string_view within = {});
// The same for a path computed at run time; the error names the panel `root` is part of.
engine::GameObject* FindComputed(const engine::GameObject& root, std::string_view path);
// The object at `path` below `root`, or null, quietly: for a part that may be missing.
engine::GameObject* FindOptional(const engine::GameObject& root, std::string_view path);
// The error for an object at a path that lacks the component looked for.
void ReportMissingComponent(std::string_view owner, std::string_view path, const std::type_info& component);

template <class... Cs>
engine::GameObject* Find(const engine::GameObject& root, ui_paths::Node<Cs...> node) {
  return Find(root, node.owner, node.path, node.within);
}

template <class... Cs>
engine::GameObject* FindOptional(const engine::GameObject& root, ui_paths::Node<Cs...> node) {
  return FindOptional(root, node.path);
}

// Component T of the object at `node`; null, with an error, when either is missing.
template <class T, class... Cs>
T* Get(const engine::GameObject& root, ui_paths::Node<Cs...> node) {
  static_assert(ui_paths::kCarries<T, Cs...>, "the template gives this node no such component");
  engine::GameObject* object = Find(root, node);
  if (!object) return nullptr;
  T* component = object->GetComponent<T>();
  if (!component) ReportMissingComponent(node.owner, node.path, typeid(T));
  return component;
}

// Component T of the object at a computed path; null, with an error naming the panel.
template <class T>
T* GetComputed(const engine::GameObject& root, std::string_view path) {
  engine::GameObject* object = FindComputed(root, path);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (object && !component) ReportMissingComponent(root.name(), path, typeid(T));
  return component;
}

template <class T, class... Cs>
T* GetOptional(const engine::GameObject& root, ui_paths::Node<Cs...> node) {
  static_assert(ui_paths::kCarries<T, Cs...>, "the template gives this node no such component");
  engine::GameObject* object = FindOptional(root, node);
  return object ? object->GetComponent<T>() : nullptr;
}

void SetShown(engine::GameObject* object, bool shown);
void SetText(engine::Text* text, const std::string& value);
// The named sprite of the icon atlas, at its native size.
void SetIcon(engine::Image* image, std::string_view iconName);
// The button's handlers replaced by `tap`.
void OnTap(engine::Button* button, std::function<void()> tap);

template <class... Cs>
void Show(const engine::GameObject& root, ui_paths::Node<Cs...> node, bool shown) {
  SetShown(Find(root, node), shown);
}
template <class... Cs>
void SetText(const engine::GameObject& root, ui_paths::Node<Cs...> node, const std::string& value) {
  SetText(Get<engine::Text>(root, node), value);
}
template <class... Cs>
void SetIcon(const engine::GameObject& root, ui_paths::Node<Cs...> node, std::string_view iconName) {
  SetIcon(Get<engine::Image>(root, node), iconName);
}
template <class... Cs>
void OnTap(const engine::GameObject& root, ui_paths::Node<Cs...> node, std::function<void()> tap) {
  OnTap(Get<engine::Button>(root, node), std::move(tap));
}

// The same from a root that may be missing (nothing then), and for paths computed at run
// time, whose errors name the panel the root is part of.
template <class... Cs>
void Show(const engine::GameObject* root, ui_paths::Node<Cs...> node, bool shown) {
  if (root) Show(*root, node, shown);
}
template <class... Cs>
void SetText(const engine::GameObject* root, ui_paths::Node<Cs...> node, const std::string& value) {
  if (root) SetText(*root, node, value);
}
template <class... Cs>
void SetIcon(const engine::GameObject* root, ui_paths::Node<Cs...> node, std::string_view iconName) {
  if (root) SetIcon(*root, node, iconName);
}
template <class... Cs>
void OnTap(const engine::GameObject* root, ui_paths::Node<Cs...> node, std::function<void()> tap) {
  if (root) OnTap(*root, node, std::move(tap));
}
template <class... Cs>
engine::GameObject* Part(const engine::GameObject* root, ui_paths::Node<Cs...> node) {
  return root ? Find(*root, node) : nullptr;
}
engine::GameObject* Part(const engine::GameObject* root, std::string_view computed);
void Show(const engine::GameObject* root, std::string_view computed, bool shown);
void SetText(const engine::GameObject* root, std::string_view computed, const std::string& value);
void SetIcon(const engine::GameObject* root, std::string_view computed, std::string_view iconName);
void OnTap(const engine::GameObject* root, std::string_view computed, std::function<void()> tap);

}  // namespace controls
