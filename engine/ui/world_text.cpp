/*
 * Takes the label's look from parameters, with each current value passed as the fallback, and
 * keeps the label registered with WorldDrawings between OnEnable and OnDisable, which must stay
 * paired.
 */
#include "engine/ui/world_text.h"

#include <nlohmann/json.hpp>

#include "engine/params.h"
#include "engine/render/world_drawings.h"


namespace engine {

void WorldText::Configure(const Params& params) {
  text_ = params.value("text", text_);
  font_ = params.value("font", font_);
  fontSize_ = params.value("fontSize", fontSize_);
  characterSize_ = params.value("characterSize", characterSize_);
  anchor_ = ReadTextAnchor(params, "anchor", anchor_);
  color_ = params.color("color", color_);
  sortingOrder_ = params.value("sortingOrder", sortingOrder_);
}

void WorldText::OnEnable() { WorldDrawings::Add(*this, WorldDrawKind::Text); }

void WorldText::OnDisable() { WorldDrawings::Remove(*this); }

}  // namespace engine
