#include "screens/hud/hud_dialogue.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "screens/hud/hud_anchor.h"

void HudDialogue::Configure(const engine::Params& params) {
  params.reference("contentText", contentText);
  params.reference("BG2", BG2);
}

void HudDialogue::Begin(engine::Transform* followTrs, const std::string& stringContent, bool isShowSpecialBg,
                        float time) {
  m_allTime = time;
  m_curTime = 0;
  if (engine::Text* text = contentText.get()) text->setText(stringContent);
  follow_ = followTrs ? followTrs->gameObject().handle() : engine::Handle<engine::GameObject>{};
  if (engine::GameObject* second = BG2.get()) second->SetActive(isShowSpecialBg);
}

void HudDialogue::LateUpdate() {
  if (m_allTime <= 0) return;
  if (const engine::GameObject* anchor = follow_.get())
    transform().setPosition(HudAnchor::InterfacePoint(anchor->transform(), engine::Camera::MainCamera()));
  m_curTime += engine::Time::deltaTime();
  if (m_curTime >= m_allTime) {
    m_allTime = 0;
    gameObject().SetActive(false);
  }
}
