#pragma once
// The root of an interface tree drawn over the screen. Its rectangle covers the screen
// in canvas units (screen pixels divided by the scaler's factor), centred on the screen;
// children lay out inside it. A canvas is a root object of the scene. Canvases are drawn
// and hit-tested by sorting order, lowest first.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/component.h"

namespace engine {

class GameObject;
class InterfaceCamera;
class RectTransform;

class Canvas : public Component {
 public:
  // "sortingOrder": int.
  void Configure(const Params& params) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  int sortingOrder() const { return sortingOrder_; }
  float scaleFactor() const;
  RectTransform& rectTransform() const;
  // The interface camera on the canvas or below it, if any.
  const InterfaceCamera* worldCamera() const;

  // Follows the screen size and the scaler; cheap when nothing changed.
  void Refresh();

  // Enabled canvases, by sorting order (ties in the order they were enabled).
  static std::vector<Canvas*> All();
  // Every canvas refreshed and its layout groups and size fitters applied.
  static void ForceUpdateCanvases();
  // The canvas an object belongs to: the nearest one above it (or on it).
  static Canvas* Of(const GameObject& object);

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
