#include "screens/frame/ui_harness_commands.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/frame/panel_manager.h"

namespace {

void DumpControl(engine::GameObject& object, const std::string& path, std::string& out) {
  out += fmt::format("  {} {}", path, object.activeSelf() ? "active" : "inactive");
  // Broken UTF-8 (a text cut inside a character) shows as U+FFFD rather than stopping the run.
  if (auto* text = object.GetComponent<engine::Text>())
    out += " text=" + nlohmann::json(text->text()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (const auto* image = object.GetComponent<engine::Image>()) {
    if (const auto& sprite = image->sprite())
      out += " sprite=" + engine::Sprites::ReferenceOf(*sprite) + (sprite->missing ? " (missing)" : "");
    if (image->type() == engine::ImageType::Filled) out += fmt::format(" fill={:g}", image->fillAmount());
  }
  if (const auto* toggle = object.GetComponent<engine::Toggle>()) out += toggle->isOn() ? " on" : " off";
  out += "\n";
  for (const auto& child : object.children()) DumpControl(*child, path + "/" + child->name(), out);
}

std::string Join(const std::vector<std::string>& words, size_t from) {
  std::string out;
  for (size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
  return out;
}

bool Press(const std::vector<std::string>& args, std::string& error) {
  if (args.size() < 2) {
    error = "expects PANEL PATH";
    return false;
  }
  const Panel* panel = PanelManager::instance().Get(args[0]);
  if (!panel) {
    error = "no panel " + args[0] + " is open";
    return false;
  }
  const std::string path = Join(args, 1);
  engine::GameObject* object = panel->gameObject().Find(path);
  if (!object) {
    error = args[0] + " has no control " + path;
    return false;
  }
  if (!object->activeInHierarchy()) {
    error = path + " is not shown";
    return false;
  }
  if (auto* button = object->GetComponent<engine::Button>()) {
    if (!button->IsInteractable()) return error = path + " is not interactable", false;
    button->Press();
    return true;
  }
  if (auto* toggle = object->GetComponent<engine::Toggle>()) {
    if (!toggle->IsInteractable()) return error = path + " is not interactable", false;
    toggle->Press();
    return true;
  }
  error = path + " is neither a button nor a toggle";
  return false;
}

}  // namespace

std::string DumpPanels() {
  std::vector<Panel*> panels = PanelManager::instance().Registered();
  std::stable_sort(panels.begin(), panels.end(), [](const Panel* a, const Panel* b) {
    return a->layer() != b->layer() ? a->layer() < b->layer() : a->className() < b->className();
  });
  std::string out;
  for (Panel* panel : panels) {
    out += fmt::format("panel {} layer={} {}\n", panel->className(), panel->layer(), panel->isShown() ? "shown" : "hidden");
    for (const auto& child : panel->gameObject().children()) DumpControl(*child, child->name(), out);
  }
  return out;
}

void RegisterUiHarnessCommands() {
  engine::Harness::AddCommand("dump ui", [](engine::Harness&, const auto& args, std::ostream& out, std::string& error) {
    if (!args.empty()) return error = "dump ui takes no arguments", false;
    out << DumpPanels();
    return true;
  });
  engine::Harness::AddCommand("press", [](engine::Harness&, const auto& args, std::ostream&, std::string& error) {
    return Press(args, error);
  });
}
