/*
 * Times a press: LongPress(true) notes the start, and Update ends it once more than `Ping` seconds
 * have passed.
 */
#include "screens/frame/widgets/glui_press_on.h"

#include "engine/params.h"
#include "engine/time.h"
#include "frame/debug/debuger.h"

void GluiPressOn::Configure(const engine::Params& params) {
  Component::Configure(params);
  Ping = params.value("Ping", Ping);
}

void GluiPressOn::LongPress(bool start) {
  if (start) {
    IsStart = true;
    LastTime = engine::Time::time();
    Debuger::Log("长按开始");
    return;
  }
  IsStart = false;
  if (LastTime != 0) {
    LastTime = 0;
    Debuger::Log("长按取消");
  }
}

void GluiPressOn::Update() {
  if (!IsStart || !(Ping > 0) || !(LastTime > 0) || !(engine::Time::time() - LastTime > Ping)) return;
  Debuger::Log("长按触发");
  // Clearing both fields lets a press trigger once, and its later release logs no cancel.
  IsStart = false;
  LastTime = 0;
}
