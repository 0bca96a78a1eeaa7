/*
 * Keeps at most one live panel per class name and drives its life. Open looks the name up in
 * panels_; on a miss Create builds the template, finds or attaches the panel component and
 * registers it, and the data and set-up steps run before the open step that both paths share.
 * Panels are held by handle, so one destroyed along with its scene is noticed and dropped by the
 * next Get. A panel may close itself in its own steps, so Open looks it up again after set-up and
 * after the open step before going on. Classes must be registered before they are opened.
 */
#include "screens/frame/panel_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_root.h"
#include "engine/world.h"
#include "frame/tween/anim_system.h"
#include "screens/frame/controls.h"
#include "tables/asset_names.h"

namespace {

// A static inside the function is built on the first call, so a class registered during static
// initialisation finds the map ready. The same holds for Types().
std::map<std::type_index, std::string>& Names() {
  static std::map<std::type_index, std::string> names;
  return names;
}

std::map<std::string, std::type_index, std::less<>>& Types() {
  static std::map<std::string, std::type_index, std::less<>> types;
  return types;
}

constexpr float kPopInSeconds = 0.2f;
// The child that pops in: every popup template has its frame there.
constexpr std::string_view kPopInFrame = "Offset";

}  // namespace

const std::vector<std::string> PanelManager::kHomePanels = {
    "UIMainPanel", "UIGameGuidePanel", "UIHudPanel", "UILoadingPanel", "UITipsPanel", "UIRoomOnePanel", "UIAnimationPanel"};

void PanelManager::RegisterName(std::type_index type, const std::string& className) {
  // The two maps are kept in step: Names() serves the calls by type, Types() the calls by name.
  // Registering a class again overwrites its entry.
  Names().insert_or_assign(type, className);
  Types().insert_or_assign(className, type);
}

std::vector<std::string> PanelManager::ClassNames() {
  std::vector<std::string> names;
  for (const auto& [name, type] : Types()) names.push_back(name);
  return names;
}

// The pointer leads into the map, whose nodes do not move, so it stays valid while other classes
// are registered.
const std::string* PanelManager::NameOf(std::type_index type) {
  const auto it = Names().find(type);
  if (it != Names().end()) return &it->second;
  engine::Log::Error(std::string("panel class ") + type.name() + " is not registered");
  return nullptr;
}

engine::UiRoot& PanelManager::Root() {
  // The root goes with its scene, so both an empty handle and a destroyed object lead to building
  // a new one.
  if (engine::UiRoot* root = root_.get(); root && !root->gameObject().isDestroyed()) return *root;
  engine::UiRoot* root = engine::UiRoot::Create("UIRoot", PanelLayer::Lowest, PanelLayer::Highest);
  root_ = root->handle<engine::UiRoot>();
  return *root;
}

engine::InterfaceCamera& PanelManager::UICamera() { return Root().camera(); }
engine::CanvasScaler& PanelManager::Scaler() { return Root().scaler(); }

// A lookup can remove a dead entry, which is why panels_ is mutable although this method is const.
Panel* PanelManager::Get(std::string_view className) const {
  const auto it = panels_.find(className);
  if (it == panels_.end()) return nullptr;
  Panel* panel = it->second.panel.get();
  if (!panel || panel->gameObject().isDestroyed()) {
    panels_.erase(it);  // destroyed from outside, with its scene
    return nullptr;
  }
  return panel;
}

std::vector<Panel*> PanelManager::Registered() const {
  // The names are copied out first because Get may erase an entry, which would break a loop
  // running over panels_ itself. The opening numbers are unique, so they alone decide the order.
  std::vector<std::pair<long, std::string>> order;
  for (const auto& [name, entry] : panels_) order.emplace_back(entry.order, name);
  std::sort(order.begin(), order.end());
  std::vector<Panel*> out;
  for (const auto& [at, name] : order)
    if (Panel* panel = Get(name)) out.push_back(panel);
  return out;
}

Panel* PanelManager::Open(const std::string& className, int layer, std::shared_ptr<PanelData> data, bool popIn) {
  Panel* panel = Get(className);
  if (!panel) {
    // Layer 9, for example, is logged and becomes 0. The check applies only to a new panel; one
    // that already exists stays on its layer, and popIn has no effect on it either.
    if (layer < PanelLayer::Lowest || layer > PanelLayer::Highest) {
      engine::Log::Error("panel " + className + ": no layer " + std::to_string(layer) + "; opening it on layer 0");
      layer = PanelLayer::Common;
    }
    panel = Create(className, layer);
    if (!panel) return nullptr;
    if (popIn) StartPopIn(*panel);
    panel->AcceptData(data);
    panel->setUp_ = true;
    panel->OnSetup();
    if (Get(className) != panel) return nullptr;  // it closed itself
  }
  // At a later opening AcceptData is not run, so the panel's stored data stays as it was; the new
  // data reaches only OnOpen, which decides what to do with it.
  panel->OnOpen(data);
  if (Get(className) != panel) return nullptr;  // it closed itself
  ShowPanel(*panel);
  return panel;
}

Panel* PanelManager::Create(const std::string& className, int layer) {
  const auto type = Types().find(className);
  if (type == Types().end()) {
    engine::Log::Error("panel class \"" + className + "\" is not registered");
    return nullptr;
  }
  engine::GameObject* object = engine::World::InstantiateResource(std::string(asset_names::kPanelTemplates) + className, Root().Layer(layer));
  if (!object) {
    engine::Log::Error("panel " + className + " cannot be built from its template");
    return nullptr;
  }
  Panel* panel = nullptr;
  // A component already on the template is matched by its exact class; one of a derived class does
  // not count. Without a match, one is created by its registered name and attached.
  for (const auto& c : object->components())
    if (const engine::Component& component = *c; std::type_index(typeid(component)) == type->second)
      panel = dynamic_cast<Panel*>(c.get());
  if (!panel) panel = dynamic_cast<Panel*>(object->Attach(engine::ComponentRegistry::Create(className), nullptr));
  if (!panel) {
    engine::Log::Error("\"" + className + "\" is registered but is not a panel");
    engine::World::Destroy(object);
    return nullptr;
  }
  object->setName(className);
  // The placement saved in the template's root is overridden, so every panel fills its layer.
  engine::RectTransform::Of(*object)->Stretch();
  object->transform().setLocalScale({1, 1, 1});
  object->transform().setLocalPosition({0, 0, 0});
  // Name, layer and entry are in place before Open runs any step, since Close() called from within
  // a step needs them to find the panel.
  panel->className_ = className;
  panel->layer_ = layer;
  panels_[className] = {panel->handle<Panel>(), ++opened_};
  return panel;
}

void PanelManager::StartPopIn(Panel& panel) {
  engine::GameObject* offset = controls::FindOptional(panel.gameObject(), kPopInFrame);
  if (!offset) {
    engine::Log::Warning("Dont find Offset in openning panel with tween! ");
    return;
  }
  // Set here as well, so that the frame starts at nothing whenever the tween takes its first step.
  offset->transform().setLocalScale({0, 0, 0});
  AnimSystem::Scale(offset, engine::Vector3{0, 0, 0}, {1, 1, 1}, kPopInSeconds);
}

void PanelManager::ShowPanel(Panel& panel) {
  panel.gameObject().SetActive(true);
  panel.OnShow();
}

void PanelManager::Show(std::string_view className) {
  if (Panel* panel = Get(className)) ShowPanel(*panel);
}

void PanelManager::Hide(std::string_view className) {
  if (Panel* panel = Get(className)) {
    panel->gameObject().SetActive(false);
    panel->OnHide();
  }
}

void PanelManager::Reopen(std::string_view className) {
  // Null tells the panel that no new data came, so it works from what it has stored.
  if (Panel* panel = Get(className)) panel->OnOpen(nullptr);
}

void PanelManager::Close(std::string_view className) {
  Panel* panel = Get(className);
  if (!panel) return;
  // The entry goes before the close step runs: a Close() from within OnClose then finds nothing
  // and returns, and the class can already be opened anew. The object itself is destroyed last, so
  // OnClose can still reach its controls.
  panels_.erase(panels_.find(className));
  panel->CloseStep();
  // A popup closed within its pop-in takes the tween with it, which would otherwise run on
  // into the destroyed frame.
  if (engine::GameObject* offset = controls::FindOptional(panel->gameObject(), kPopInFrame)) AnimSystem::StopAnim(offset, false);
  engine::World::Destroy(&panel->gameObject());
}

void PanelManager::HideAllExcept(const std::vector<std::string>& keep) {
  // Panels already hidden are passed over, so their OnHide does not run a second time.
  for (Panel* panel : Registered())
    if (panel->isShown() && std::find(keep.begin(), keep.end(), panel->className()) == keep.end())
      Hide(panel->className());
}
