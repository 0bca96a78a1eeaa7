/*
 * Draws an underline made of text. Awake finds the label, and Start clones it, as a child of
 * itself, into a row of underscores. The clone keeps the label's text component, so both widths
 * are measured in the same style.
 */
#include "screens/frame/widgets/link_button.h"

#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"

void LinkButton::Awake() {
  engine::GameObject* child = gameObject().Find("Text");
  auto* text = child ? child->GetComponent<engine::Text>() : nullptr;
  if (text) linkText = text->handle<engine::Text>();
}

void LinkButton::Start() { CreateLink(linkText.get()); }

int LinkButton::UnderscoreCount(float width, float underscoreWidth) {
  if (!(underscoreWidth > 0)) return 1;
  // The default rounding mode rounds halves to the even neighbour.
  const int n = static_cast<int>(std::nearbyint(width / underscoreWidth));
  // 105 / 10 is 10.5 and gives 10; 4 / 10 rounds to 0 and still gives one.
  return n >= 2 ? n : 1;
}

void LinkButton::CreateLink(engine::Text* text) {
  if (!text) return;
  engine::GameObject* copy = engine::World::Clone(text->gameObject(), &text->gameObject());
  if (!copy) return;
  copy->setName("Underline");
  copy->transform().setLocalScale({1, 1, 1});
  if (auto* rect = engine::RectTransform::Of(*copy)) {
    rect->Stretch();
    rect->setAnchoredPosition({0, 0});
  }
  auto* line = copy->GetComponent<engine::Text>();
  if (!line) return;
  // One underscore must be set before measuring, since its width is the divisor.
  line->setText("_");
  const int n = UnderscoreCount(text->preferredWidth(), line->preferredWidth());
  if (n >= 2) line->setText(std::string(static_cast<size_t>(n), '_'));
}
