/*
 * Runs one speech bubble from Begin to its timeout. Begin stores the duration, the text and a
 * handle to the anchor's object and places the bubble at once; LateUpdate places it again and adds
 * up the time until it switches the object off. Both place it through StandOver, which leaves the
 * choice of side to PlaceBubble.
 */
#include "screens/hud/hud_dialogue.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/params.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/hud/bubble_placement.h"
#include "screens/hud/hud_anchor.h"

namespace {
constexpr float kScreenMargin = 40;  // reference pixels the kit keeps between a panel and the screen's sides
}  // namespace

void HudDialogue::Configure(const engine::Params& params) {
  params.reference("contentText", contentText);
  params.reference("BG2", BG2);
}

void HudDialogue::Begin(engine::Transform* followTrs, const std::string& stringContent, bool isShowSpecialBg,
                        float time) {
  allTime_ = time;
  curTime_ = 0;
  if (engine::Text* text = contentText.get()) text->setText(stringContent);
  follow_ = followTrs ? followTrs->gameObject().handle() : engine::Handle<engine::GameObject>{};
  if (engine::GameObject* second = BG2.get()) second->SetActive(isShowSpecialBg);
  if (followTrs) StandOver(*followTrs);
}

void HudDialogue::LateUpdate() {
  // A duration of 0 marks a bubble with no line running; the timeout below sets it back to that.
  if (allTime_ <= 0) return;
  // When the handle yields no anchor, the bubble stays where it last stood and still runs out its
  // time.
  if (const engine::GameObject* anchor = follow_.get()) StandOver(anchor->transform());
  curTime_ += engine::Time::deltaTime();
  if (curTime_ >= allTime_) {
    allTime_ = 0;
    gameObject().SetActive(false);
  }
}

void HudDialogue::StandOver(const engine::Transform& anchor) {
  engine::Vector3 point = HudAnchor::InterfacePoint(anchor, engine::Camera::MainCamera());
  engine::Transform& self = transform();
  const auto* rect = engine::RectTransform::Of(gameObject());
  // The scale's x is negative after a mirrored placement, so its sign is dropped to keep the width
  // positive on the next call.
  const float scale = std::abs(self.lossyScale().x);
  const float width = rect->rect().width * scale;
  // At scale 1, a speaker at 1000, a width of 400 and a pivot of 0.25 on a 1080 wide screen give a
  // tip inset of 100. The bubble would reach 1300, past 1040, so it is mirrored and its tip is
  // pulled back to 940.
  const BubblePlacement placed = PlaceBubble(point.x, width, rect->pivot().x * width,
                                             static_cast<float>(engine::Screen::width()), kScreenMargin * scale);
  point.x = placed.tipX;
  self.setPosition(point);
  // Mirrored about its pivot, the tail's tip, the bubble keeps its tail over the speaker;
  // the line inside is mirrored back to read the right way round.
  const float side = placed.mirrored ? -1.0f : 1.0f;
  // The side is applied to the absolute x, as this runs each frame and multiplying the signed
  // value would flip the bubble back and forth.
  const engine::Vector3 own = self.localScale();
  self.setLocalScale({side * std::abs(own.x), own.y, own.z});
  if (engine::Text* text = contentText.get()) {
    const engine::Vector3 line = text->transform().localScale();
    text->transform().setLocalScale({side * std::abs(line.x), line.y, line.z});
  }
}
