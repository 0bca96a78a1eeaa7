/*
 * Averages the frame time over windows of at least updateTime_ real seconds and draws it as
 * milliseconds and a rate. Start opens the first window, Update counts frames and closes each
 * window, and OnGUI only reads the resulting deltaTime.
 */
#include "frame/debug/fps_display.h"

#include <fmt/format.h>

#include "engine/immediate_gui.h"
#include "engine/input.h"
#include "engine/time.h"
#include "frame/gate/game_gate.h"

void FPSDisplay::Start() {
  if (!GameGate::isDebug) return;
  // Gives OnGUI a figure to show until the first window closes.
  deltaTime = engine::Time::unscaledDeltaTime();
  lastUpdateShowTime_ = engine::Time::realtimeSinceStartup();
}

void FPSDisplay::Update() {
  if (!GameGate::isDebug) return;
  ++frames_;
  const float now = engine::Time::realtimeSinceStartup();
  if (now - lastUpdateShowTime_ < updateTime_) return;
  // 30 frames in 0.5 s give 0.0167 s, shown as "16.7ms(60fps)".
  deltaTime = (now - lastUpdateShowTime_) / static_cast<float>(frames_);
  frames_ = 0;
  lastUpdateShowTime_ = now;
}

void FPSDisplay::OnGUI() {
  if (!GameGate::isDebug) return;
  const int height = engine::Screen::height() * 2 / 100;
  engine::GuiStyle style{
      .color = engine::Color::White(), .alignment = engine::TextAnchor::UpperLeft, .fontSize = height};
  engine::ImmediateGui::Label({0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(height)},
                              fmt::format("{:.1f}ms({:.0f}fps)", deltaTime * 1000.0f, 1.0f / deltaTime), style);
}
