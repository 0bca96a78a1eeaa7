#pragma once
// A start-up widget of the HUD layer that stands for one record (a post, a monk, a room, a
// field, a workbench): it keeps its anchor and the record's number, looks the record up
// whenever it reads it, and redraws on its refresh event, from its first Init until it is
// destroyed. Parts the template does not hold are left out.
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "screens/hud/hud_widget.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Text;
}  // namespace engine

class HudRecordWidget : public HudWidget {
 public:
  using HudWidget::Init;
  engine::Handle<engine::GameObject> doing, ok, beforeDoing, red;
  engine::Handle<engine::Text> text_time;
  engine::Handle<engine::Button> btn, btn_ad;
  engine::Vector3 offset_;

  void Configure(const engine::Params& params) override;
  ~HudRecordWidget() override;
  void Init(engine::Transform* anchor, int id) override;
  void OnDestroy() override;

  virtual void FlushPanel() = 0;

 protected:
  // The refresh event; 0 for none.
  virtual int RefreshEvent() const = 0;
  // What a tap on the widget's button does.
  virtual void OnTap() {}

  engine::Transform* Anchor() const;
  void Show(const engine::Handle<engine::GameObject>& part, bool shown) const;
  void ShowTime(const std::string& prefix, float seconds) const;
  // Over the anchor plus the offset as `camera` sees it.
  void StandAtAnchor(const engine::Camera* camera, bool withOffset = true);

  int id_ = 0;

 private:
  void StopListening();

  engine::Handle<engine::GameObject> anchor_;
  int registeredEvent_ = 0;
};
