/*
 * Follows mouse presses through a list of screen positions and toggles a flag when the list is
 * completed. CreateRuntimeCommand builds the object with its positions and first handler, and
 * Start turns areaRatio into a pixel radius. Update then tests each press against the position at
 * currentInx; once that index reaches the list's length, the next Update flips the flag, calls the
 * handlers and starts over.
 */
#include "frame/debug/runtime_debug.h"

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"

const char* CommandPosName(RuntimeDebug::CommandPosEnum pos) {
  static constexpr const char* kNames[] = {"LeftTop", "Top",    "RightTop",   "Right",
                                           "RightBottom", "Bottom", "LeftBottom", "Left"};
  const int index = static_cast<int>(pos);
  return index >= 0 && index < 8 ? kNames[index] : "";
}

RuntimeDebug* RuntimeDebug::CreateRuntimeCommand(const std::string& cmdName, std::vector<CommandPosEnum> cmds,
                                                 StateChanged onEnableStateChanged) {
  auto* command = engine::World::CreateObject(cmdName)->AddComponent<RuntimeDebug>();
  command->CommandPositions = std::move(cmds);
  command->SetOnEnableStateChangedCallback(std::move(onEnableStateChanged));
  return command;
}

void RuntimeDebug::SetOnEnableStateChangedCallback(StateChanged callback) {
  // Calling an empty std::function throws, so none is ever stored here.
  if (callback) OnEnableStateChanged.push_back(std::move(callback));
}

void RuntimeDebug::Start() {
  engine::World::DontDestroyOnLoad(&gameObject());
  // Computed once: a width of 1000 at ratio 0.2 gives a radius of 200 pixels, and a later change
  // of screen size does not alter it.
  areaInPixel = static_cast<int>(areaRatio * static_cast<float>(engine::Screen::width()));
}

bool RuntimeDebug::ValidateClickPos(CommandPosEnum targetPosEnum) const {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const float halfW = static_cast<float>(engine::Screen::width() / 2);
  const float halfH = static_cast<float>(engine::Screen::height() / 2);
  engine::Vector2 anchor;
  switch (targetPosEnum) {
    // Pointer positions have y growing upwards, so the top anchors lie at h and the bottom ones at
    // 0.
    case CommandPosEnum::LeftTop: anchor = {0, h}; break;
    case CommandPosEnum::Top: anchor = {halfW, h}; break;
    case CommandPosEnum::RightTop: anchor = {w, h}; break;
    case CommandPosEnum::Right: anchor = {w, halfH}; break;
    case CommandPosEnum::RightBottom: anchor = {w, 0}; break;
    case CommandPosEnum::Bottom: anchor = {halfW, 0}; break;
    case CommandPosEnum::LeftBottom: anchor = {0, 0}; break;
    case CommandPosEnum::Left: anchor = {0, halfH}; break;
    default: return false;
  }
  return (engine::Input::mousePosition() - anchor).Magnitude() <= static_cast<float>(areaInPixel);
}

void RuntimeDebug::Update() {
  // An empty list would otherwise count as completed on every frame and keep flipping the flag.
  if (CommandPositions.empty()) return;
  if (currentInx >= static_cast<int>(CommandPositions.size())) {
    IsSomethingEnabled = !IsSomethingEnabled;
    // Must be reset before the press check below, which would index past the end of the list.
    currentInx = 0;
    // Iterates over a copy so that a handler may register another one without invalidating the
    // loop; the newcomer is first called at the next flip.
    const auto handlers = OnEnableStateChanged;
    for (const auto& handler : handlers) handler(IsSomethingEnabled);
    engine::Log::Warning(
        fmt::format("Succeed: {}enabled {}", gameObject().name(), IsSomethingEnabled ? "True" : "False"));
  }
  if (!engine::Input::GetMouseButtonDown(0)) return;
  const CommandPosEnum target = CommandPositions[static_cast<std::size_t>(currentInx)];
  if (ValidateClickPos(target)) {
    engine::Log::Info(fmt::format("Passed: {}     {}    <----{}", gameObject().name(), CommandPosName(target),
                                  currentInx));
    ++currentInx;
  } else {
    // A wrong press is not tried as a new first press: for LeftTop, Top the presses LeftTop,
    // LeftTop, Top do not complete the list.
    currentInx = 0;
  }
}
