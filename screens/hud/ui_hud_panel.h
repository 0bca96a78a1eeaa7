#pragma once
// The HUD layer: the small widgets that hang over things in the temple scene. It does not
// poll the simulation: the simulation raises a show event with the scene object a widget
// must follow and an id, and the layer makes or reuses a widget of that kind, places it
// over its anchor and hands it the anchor; the widget then follows and redraws itself.
// A kind whose widget template the layer's template does not hold yet is skipped, with
// one log line.
#include <array>
#include <string>

#include "engine/handle.h"
#include "screens/frame/panel.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class HudWidget;

class UIHudPanelData : public PanelData {};

class UIHudPanel : public PanelOf<UIHudPanelData> {
 public:
  enum class Kind { Number, Hp, Dialogue, Tower, Monk, Farm, Room, Workbench, Room12Save };

  void Configure(const engine::Params& params) override;

  void ShowDialogue(engine::Transform* anchor, std::string text, float seconds);
  void ShowTower(engine::Transform* anchor, int post);
  void ShowHudNumber(engine::Transform* anchor, std::string amount);
  void ShowMonk(engine::Transform* anchor, int monk);
  void ShowFarm(engine::Transform* anchor, int field);
  void ShowRoom(engine::Transform* anchor, int room);
  void ShowWorkbench(engine::Transform* anchor, int bench);
  void ShowHp(engine::Transform* anchor, int tapsLeft, int tapsNeeded);
  void ShowRoom12Hud(engine::Transform* anchor);

 protected:
  void OnSetup() override;
  void OnClose() override;

 private:
  struct Slot {
    engine::Handle<engine::GameObject> widgetTemplate;
    engine::Handle<engine::GameObject> container;
    bool missingLogged = false;
  };

  // A widget of the kind placed over the anchor (or hidden), or none when the kind has no
  // template yet; `widget` is its widget component, none when the copy has none.
  engine::GameObject* Show(Kind kind, engine::Transform& anchor, HudWidget*& widget);
  engine::GameObject* Take(Kind kind);
  void ShowNumbered(Kind kind, engine::Transform* anchor, int id);
  void Wire(bool on);

  std::array<Slot, 9> slots_;
};
