#pragma once
// One cooking place of the kitchen screen: empty, locked (the place a video adds), or a
// queued dish that waits, cooks or is done and ready to collect.
#include <optional>

#include "frame/save/studio_kitchen_data.h"
#include "screens/frame/list_row.h"

class UIKitchenPanel;

class FoodClone : public ListRow {
 public:
  void Init(bool isWork, bool isUnlock, bool isHide, MakeFoodData* data, UIKitchenPanel* panel);
  void Update() override;

  // The row's dish: collected through the reward popup when done.
  void Collect();
  // The row's dish finished at once by a video while it still cooks or waits.
  void FinishByVideo();

 private:
  // The queue entry, found again by its position (the queue may have changed).
  MakeFoodData* Dish() const;

  UIKitchenPanel* panel_ = nullptr;
  int place_ = -1;
  bool hasDish_ = false;
};
