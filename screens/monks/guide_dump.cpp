#include "screens/monks/guide_dump.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/render/hole.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/typewriter_effect.h"
#include "screens/monks/ui_game_guide_panel.h"

namespace {

bool Shows(const Panel& panel, const char* path) {
  const engine::GameObject* object = panel.FindControl(path);
  return object && object->activeInHierarchy();
}

std::string TextOf(const Panel& panel, const char* path) {
  auto* text = panel.Control<engine::Text>(path);
  return text ? text->text() : std::string();
}

// Where the arrow's tip is and the box its hint covers, in the pixels a tap takes, so that a
// test can hold the pointer clear of its target.
nlohmann::json Pointer(Panel& panel) {
  engine::GameObject* arrow = panel.FindControl("Arrow");
  engine::GameObject* hint = panel.FindControl("Arrow/Hint");
  const engine::RectTransform* plate = hint ? engine::RectTransform::Of(*hint) : nullptr;
  if (!arrow || !plate) return nullptr;
  const auto at = arrow->transform().position();
  const engine::Vector2 tip = engine::Harness::ToReference({at.x, at.y});
  // A hint flipped under its target has its corners the other way up.
  const auto corners = plate->GetWorldCorners();
  const engine::Vector2 a = engine::Harness::ToReference({corners[0].x, corners[0].y});
  const engine::Vector2 b = engine::Harness::ToReference({corners[2].x, corners[2].y});
  return {{"tip", {{"x", tip.x}, {"y", tip.y}}},
          {"hintBox", {{"left", std::min(a.x, b.x)}, {"top", std::min(a.y, b.y)}, {"right", std::max(a.x, b.x)},
                       {"bottom", std::max(a.y, b.y)}}}};
}

}  // namespace

nlohmann::json GuideDump() {
  PanelManager& panels = PanelManager::instance();
  nlohmann::json out = {{"key", 0}, {"pause", panels.Get<UIGameGuideMaskPanel>() != nullptr}};
  UIGameGuidePanel* step = panels.Get<UIGameGuidePanel>();
  if (!step) return out;
  out["key"] = step->key();
  out["shown"] = step->isShown();
  for (const char* part : {"Mask", "Frame", "BtnNext", "Arrow"}) out[part] = Shows(*step, part);
  const engine::GameObject* line = step->FindControl("Frame/LocalTextInfo");
  const auto* typing = line ? line->GetComponent<TypewriterEffect>() : nullptr;
  out["typing"] = typing && typing->IsTyping();
  out["canClose"] = step->canClose();
  out["line"] = TextOf(*step, "Frame/LocalTextInfo");
  out["hint"] = TextOf(*step, "Arrow/Hint/Text_Tips");
  const auto* mask = step->Control<engine::Image>("Mask");
  // In the pixels a tap takes (origin top left), so that a script taps through it as it reads.
  if (const auto hole = mask ? engine::ScreenHole(*mask) : std::nullopt) {
    const engine::Vector2 centre = engine::Harness::ToReference(hole->center);
    const engine::Vector2 corner = engine::Harness::ToReference(hole->center + hole->halfSize);
    out["hole"] = {{"x", centre.x}, {"y", centre.y}, {"halfWidth", corner.x - centre.x}, {"halfHeight", centre.y - corner.y}};
  }
  if (Shows(*step, "Arrow")) out["pointer"] = Pointer(*step);
  return out;
}
