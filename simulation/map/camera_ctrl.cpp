/*
 * Turns pointer input into movement and zoom of one camera. Update follows a press, the hold after
 * it and the release, checks them against the interface, room editing and the guide panel, and
 * passes the hold on to Pan; Pinch runs later in the same frame. Both raise
 * UserDataManager::IsDragCamera, which the next accepted press clears. A new size reaches the
 * camera through SetOrthographicSize, which keeps it in range.
 */
#include "simulation/map/camera_ctrl.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/params.h"
#include "engine/time.h"
#include "frame/debug/debuger.h"
#include "frame/math/easy_math.h"
#include "frame/save/user_data_manager.h"
#include "simulation/game_ui.h"
#include "simulation/map/global_manager.h"

namespace {

bool GuidePanelOpen() { return GameUi::Current().IsOpen(Screen::GameGuide); }

}  // namespace

void CameraCtrl::Configure(const engine::Params& params) {
  speed = params.value("speed", speed);
  smooth = params.value("smooth", smooth);
  left = params.value("left", left);
  right = params.value("right", right);
  down = params.value("down", down);
  up = params.value("up", up);
  sizeStart = params.value("sizeStart", sizeStart);
  sizeMin = params.value("sizeMin", sizeMin);
  sizeMax = params.value("sizeMax", sizeMax);
  sizeSpeed = params.value("sizeSpeed", sizeSpeed);
  IsOpen = params.value("IsOpen", IsOpen);
}

void CameraCtrl::Start() {
  if (!sizeAsked_) SetOrthographicSize(sizeStart);
}

engine::Camera* CameraCtrl::OwnCamera() { return gameObject().GetComponent<engine::Camera>(); }

void CameraCtrl::SetOrthographicSize(float size) {
  sizeAsked_ = true;
  // The clamped value is kept in curSize, so pinching past a limit builds up no excess: a request
  // for 10 with a maximum of 8.5 stores 8.5, and the next pinch the other way acts at once.
  curSize = std::clamp(size, sizeMin, sizeMax);
  if (engine::Camera* camera = OwnCamera()) camera->setOrthographicSize(curSize);
}

void CameraCtrl::Update() {
  if (!IsOpen) return;
  using engine::Input;
  const bool onePointer = Input::touchCount() <= 1;
  GlobalManager& global = GlobalManager::instance();
  if (onePointer && Input::GetMouseButtonDown(0)) {
    if (GameUi::Current().IsHitUI() || global.IsMouseDrag_RoomEdit || GuidePanelOpen()) return;
    p1 = Input::mousePosition();
    isDrag = true;
    UserDataManager::IsDragCamera = false;
  } else if (onePointer && Input::GetMouseButton(0)) {
    if (!isDrag || global.IsMouseDrag_RoomEdit || GuidePanelOpen()) return;
    Pan();
  }
  if (Input::GetMouseButtonUp(0)) isDrag = false;
  if (GuidePanelOpen()) return;
  Pinch();
  if (Input::touchCount() == 0) t = 0;
}

void CameraCtrl::Pan() {
  p2 = engine::Input::mousePosition();
  engine::Transform& self = transform();
  const engine::Vector3 here = self.localPosition();
  const engine::Vector2 moved = p2 - p1;
  const engine::Vector3 target{here.x + moved.x * speed, here.y + moved.y * speed, here.z};
  const float step = std::min(1.0f, engine::Time::deltaTime() * smooth);
  // A target outside the range is dropped, not clamped, and each axis is judged alone, so a drag
  // against one edge still slides along the other. At x 3.9 with speed -0.0025, a move of -100
  // pixels aims at 4.15, beyond 4, and x stays.
  if (target.x >= left && target.x <= right) {
    const engine::Vector3 now = self.localPosition();
    self.setLocalPosition({now.x + (target.x - now.x) * step, now.y, now.z});
  }
  if (target.y > down && target.y <= up) {
    // Read again because the x step may just have moved the camera; using the older position would
    // undo it.
    const engine::Vector3 now = self.localPosition();
    self.setLocalPosition({now.x, now.y + (target.y - now.y) * step, now.z});
  }
  // p1 still holds the previous frame's point here, so the test judges one frame's movement and
  // has to come before p1 is replaced.
  if (EasyMath::GetVectorSqrMagnitude({p1.x, p1.y, 0}, {p2.x, p2.y, 0}) > 100) UserDataManager::IsDragCamera = true;
  p1 = p2;
}

void CameraCtrl::Pinch() {
  using engine::Input;
  if (Input::touchCount() < 2) return;
  const engine::Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
  if (first.phase != engine::TouchPhase::Moved && second.phase != engine::TouchPhase::Moved) return;
  const float height = static_cast<float>(engine::Screen::height());
  const auto inside = [height](const engine::Touch& touch) {
    return touch.position.y > height * 0.01f && touch.position.y < height * 0.99f;
  };
  if (inside(first) && inside(second)) {
    const engine::Vector2 apart = first.position - second.position;
    curDist = std::sqrt(apart.x * apart.x + apart.y * apart.y);
    // The first measurement of a pinch becomes its own baseline, giving a change of 0; otherwise
    // the distance left from an earlier pinch would make the zoom jump.
    if (t == 0) {
      lastDist = curDist;
      t = 1;
    }
    curSize -= (curDist - lastDist) * sizeSpeed * engine::Time::deltaTime();
    Debuger::Log(fmt::format(" curSize <{}>", curSize));
    SetOrthographicSize(curSize);
  }
  lastDist = curDist;
  UserDataManager::IsDragCamera = true;
}
