#include "frame/debug/fps_display.h"

#include <fmt/format.h>

#include "engine/immediate_gui.h"
#include "engine/input.h"
#include "engine/time.h"
#include "frame/gate/game_gate.h"

void FPSDisplay::Start() {
  if (!GameGate::isDebug) return;
  deltaTime = engine::Time::unscaledDeltaTime();
  m_lastUpdateShowTime = engine::Time::realtimeSinceStartup();
}

void FPSDisplay::Update() {
  if (!GameGate::isDebug) return;
  ++m_frames;
  const float now = engine::Time::realtimeSinceStartup();
  if (now - m_lastUpdateShowTime < m_updateTime) return;
  deltaTime = (now - m_lastUpdateShowTime) / static_cast<float>(m_frames);
  m_frames = 0;
  m_lastUpdateShowTime = now;
}

void FPSDisplay::OnGUI() {
  if (!GameGate::isDebug) return;
  const int height = engine::Screen::height() * 2 / 100;
  engine::GuiStyle style{
      .color = engine::Color::White(), .alignment = engine::TextAnchor::UpperLeft, .fontSize = height};
  engine::ImmediateGui::Label({0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(height)},
                              fmt::format("{:.1f}ms({:.0f}fps)", deltaTime * 1000.0f, 1.0f / deltaTime), style);
}
