/*
 * Answers script lines with the state of the interface. Words from the script are resolved to a
 * control of an open panel, and become a press, a tap point, a condition's answer or a text dump.
 * RegisterUiHarnessCommands hands the functions to the harness, which calls them later. Pressing
 * and aiming both look the control up through ShownControl, so both refuse one that is not on
 * screen, while the dump also lists inactive objects. A failure returns false or an empty optional
 * and leaves its reason in the string passed in.
 */
#include "screens/frame/ui_harness_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/toggle.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"

namespace {

// Writes one line for the object, then recurses into its children, so a parent's line comes before
// those below it. An object hidden from the hierarchy is dropped with its whole subtree; an
// inactive one is still listed and descended into.
void DumpControl(engine::GameObject& object, const std::string& path, std::string& out) {
  if (object.hiddenFromHierarchy()) return;
  // This is the object's own flag: a child can read "active" here while an inactive parent keeps
  // it off the screen.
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
  for (const auto& child : object.children()) DumpControl(*child, path + "/" + engine::Harness::CopyName(*child), out);
}

// Accepts a word only if all of it is a finite number: "-3.5" passes, "12px" stops before the end,
// "inf" parses but is not finite. `out` may be written even when the result is false, as with the
// 12 of "12px".
bool Number(const std::string& word, float& out) {
  const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && ptr == word.data() + word.size() && std::isfinite(out);
}

// Puts a name containing spaces together again after the script line was split: {"Shop", "Btn",
// "Buy"} from 1 gives "Btn Buy". Starting past the end gives an empty string.
std::string Join(const std::vector<std::string>& words, size_t from) {
  std::string out;
  for (size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
  return out;
}

// The control at PATH inside an open panel, shown; none with the reason.
engine::GameObject* ShownControl(const std::string& panelName, const std::string& path, std::string& error) {
  const Panel* panel = PanelManager::instance().Get(panelName);
  if (!panel) return error = "no panel " + panelName + " is open", nullptr;
  // An empty path means the panel's own object.
  engine::GameObject* object = path.empty() ? &panel->gameObject() : engine::Harness::FindCopyBelow(panel->gameObject(), path);
  if (!object) return error = panelName + " has no control " + path, nullptr;
  // Looks at the parents too, so a control whose own flag is on is still refused inside a hidden
  // branch.
  if (!object->activeInHierarchy()) return error = path + " is not shown", nullptr;
  return object;
}

// Calls the component's own Press, so no touch and no hit test is involved; the "ui" target is the
// way to test those. An object with both components is pressed as a button.
bool Press(const std::vector<std::string>& args, std::string& error) {
  if (args.size() < 2) {
    error = "expects PANEL PATH";
    return false;
  }
  const std::string path = Join(args, 1);
  engine::GameObject* object = ShownControl(args[0], path, error);
  if (!object) return false;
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

std::optional<engine::Vector2> UiTarget(engine::Harness& harness, const std::vector<std::string>& words,
                                        std::string& error) {
  // Two numbers at the end are the offset, as long as a path stays before them.
  float dx = 0, dy = 0;
  size_t end = words.size();
  // {"Shop", "Btn", "10", "-5"} leaves the path "Btn" and the offset (10, -5). With three words,
  // as in {"Shop", "Item", "3"}, the number stays in the path. If only the first of the two words
  // parses, dx already holds a value, hence the reset in the other branch.
  if (words.size() >= 4 && Number(words[end - 2], dx) && Number(words[end - 1], dy))
    end -= 2;
  else
    dx = dy = 0;
  if (words.size() < 2) return error = "expects ui PANEL PATH [DX DY]", std::nullopt;
  engine::GameObject* control =
      ShownControl(words[0], Join(std::vector<std::string>(words.begin(), words.begin() + static_cast<long>(end)), 1), error);
  if (!control) return std::nullopt;
  const auto* rect = control->GetComponent<engine::RectTransform>();
  if (!rect) return error = control->name() + " has no rectangle", std::nullopt;
  // Interface world space is the screen's pixels.
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 are opposite, so their midpoint is the centre: (100, 200) and (300, 260) give
  // (200, 230).
  const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // Only the difference of the two points is used, so the offset gets the conversion's scale and
  // axis directions while its origin cancels out. If (0, 0) maps to (0, 1920) and (10, 5) to (20,
  // 1910), the tap moves by (20, -10).
  const engine::Vector2 origin = harness.ToScreen(0, 0), step = harness.ToScreen(dx, dy);
  return engine::Vector2{centre.x + step.x - origin.x, centre.y + step.y - origin.y};
}

// An empty result means the condition was malformed, false that it does not hold now. The note
// tells the panel's actual state in either case.
std::optional<bool> PanelCondition(const std::vector<std::string>& words, std::string& note) {
  if (words.size() != 2 || (words[1] != "shown" && words[1] != "hidden" && words[1] != "open" && words[1] != "closed"))
    return note = "expects 'panel NAME shown|hidden|open|closed'", std::nullopt;
  const Panel* panel = PanelManager::instance().Get(words[0]);
  note = words[0] + (!panel ? " is not open" : panel->isShown() ? " is shown" : " is hidden");
  const std::string& state = words[1];
  if (state == "closed") return !panel;
  if (!panel) return false;
  // For "shown" the comparison yields isShown, for "hidden" its opposite. A closed panel has
  // already returned false above, so it counts as neither.
  return state == "open" || (state == "shown") == panel->isShown();
}

// Searches all the texts still kept, not just the last one, although the note quotes only the
// last.
std::optional<bool> ToastCondition(const std::vector<std::string>& words, std::string& note) {
  if (words.empty()) return note = "expects 'toast TEXT'", std::nullopt;
  const std::string text = Join(words, 0);
  const auto& shown = UITipsPanel::Shown();
  note = shown.empty() ? "no toast was shown" : "the last toast was \"" + shown.back() + "\"";
  return std::find(shown.begin(), shown.end(), text) != shown.end();
}

}  // namespace

std::string DumpPanels() {
  std::vector<Panel*> panels = PanelManager::instance().Registered();
  // Sorting by layer and then class name keeps the dump independent of the order of registration,
  // so two dumps can be compared.
  std::stable_sort(panels.begin(), panels.end(), [](const Panel* a, const Panel* b) {
    return a->layer() != b->layer() ? a->layer() < b->layer() : a->className() < b->className();
  });
  std::string out;
  for (Panel* panel : panels) {
    out += fmt::format("panel {} layer={} {}\n", panel->className(), panel->layer(), panel->isShown() ? "shown" : "hidden");
    // Paths start below the panel, which is also where ShownControl begins its search.
    for (const auto& child : panel->gameObject().children()) DumpControl(*child, engine::Harness::CopyName(*child), out);
  }
  // A canvas of a scene's own, not the panels' root (a developer scene), follows the panels.
  for (engine::Canvas* canvas : engine::Canvas::All()) {
    engine::GameObject& root = canvas->gameObject();
    // Unlike a hidden panel, which is listed as such, an inactive canvas is left out altogether.
    if (root.GetComponent<engine::UiRoot>() != nullptr || !root.activeInHierarchy()) continue;
    out += fmt::format("canvas {}\n", root.name());
    for (const auto& child : root.children()) DumpControl(*child, engine::Harness::CopyName(*child), out);
  }
  return out;
}

// Registering touches no panel: the handlers capture nothing and ask for the panel manager or the
// toast list when they run.
void RegisterUiHarnessCommands() {
  engine::Harness::AddCommand("dump ui", [](engine::Harness&, const auto& args, std::ostream& out, std::string& error) {
    if (!args.empty()) return error = "dump ui takes no arguments", false;
    out << DumpPanels();
    return true;
  });
  engine::Harness::AddCommand("press", [](engine::Harness&, const auto& args, std::ostream&, std::string& error) {
    return Press(args, error);
  });
  engine::Harness::AddTarget("ui", UiTarget);
  engine::Harness::AddCondition("panel", PanelCondition);
  engine::Harness::AddCondition("toast", ToastCondition);
  engine::Harness::AddDump("toasts", [] {
    const auto& shown = UITipsPanel::Shown();
    return nlohmann::json(std::vector<std::string>(shown.begin(), shown.end()));
  });
}
