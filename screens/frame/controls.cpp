/*
 * Looks up objects by path and applies small changes to them. Find logs a missing object and
 * returns null, and the setters ignore null, so the result of a lookup can be passed straight to a
 * setter without a check. The overloads at the end, which take a root pointer, chain the two
 * steps: a null root does nothing and logs nothing, while a wrong path below a real root is
 * logged.
 */
#include "screens/frame/controls.h"

#include "engine/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/panel.h"

namespace controls {
namespace {

// The panel an object is part of, for messages; the object's own name outside any panel.
std::string OwnerOf(const engine::GameObject& object) {
  // The walk starts at the object itself and goes up, so with nested panels the nearest one is
  // named.
  for (const engine::GameObject* at = &object; at; at = at->parent())
    if (const Panel* panel = at->GetComponent<Panel>()) return panel->className();
  return object.name();
}

}  // namespace

engine::GameObject* Find(const engine::GameObject& root, std::string_view owner, std::string_view path,
                         std::string_view within) {
  // An empty path means the root itself. The cast is needed because the root comes in const while
  // callers get an object they may change.
  engine::GameObject* object = path.empty() ? const_cast<engine::GameObject*>(&root) : root.Find(path);
  if (!object)
    engine::Log::Error(std::string(owner) + ": no control \"" + std::string(path) + "\"" +
                       (within.empty() ? "" : " in \"" + std::string(within) + "\""));
  return object;
}

engine::GameObject* FindComputed(const engine::GameObject& root, std::string_view path) {
  return Find(root, OwnerOf(root), path);
}

engine::GameObject* FindOptional(const engine::GameObject& root, std::string_view path) {
  return path.empty() ? const_cast<engine::GameObject*>(&root) : root.Find(path);
}

void ReportMissingComponent(std::string_view owner, std::string_view path, const std::type_info& component) {
  // A component that has no registered name is reported by its demangled type name instead.
  std::string name = engine::ComponentRegistry::NameOf(component);
  if (name.empty()) name = engine::ComponentRegistry::Demangled(component);
  engine::Log::Error(std::string(owner) + ": \"" + std::string(path) + "\" lacks a " + name);
}

void SetShown(engine::GameObject* object, bool shown) {
  // SetActive is called only on a real change, so repeated refreshes with the same state leave the
  // object untouched.
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->setText(value);
}

void SetIcon(engine::Image* image, std::string_view iconName) {
  if (!image) return;
  image->setSprite(GLUIAtlas::GetSprite(GLUIAtlas::AtlasType::Icon, iconName));
  image->SetNativeSize();
}

void OnTap(engine::Button* button, std::function<void()> tap) {
  if (!button) return;
  // Earlier handlers go first; otherwise a row filled twice would run two actions on one tap.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(tap));
}

engine::GameObject* Part(const engine::GameObject* root, std::string_view computed) {
  return root ? FindComputed(*root, computed) : nullptr;
}

void Show(const engine::GameObject* root, std::string_view computed, bool shown) { SetShown(Part(root, computed), shown); }

void SetText(const engine::GameObject* root, std::string_view computed, const std::string& value) {
  if (root) SetText(GetComputed<engine::Text>(*root, computed), value);
}

void SetIcon(const engine::GameObject* root, std::string_view computed, std::string_view iconName) {
  if (root) SetIcon(GetComputed<engine::Image>(*root, computed), iconName);
}

void OnTap(const engine::GameObject* root, std::string_view computed, std::function<void()> tap) {
  if (root) OnTap(GetComputed<engine::Button>(*root, computed), std::move(tap));
}

}  // namespace controls
