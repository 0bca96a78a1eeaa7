#pragma once
// The reward popup of a handed-in visitor task: once, or twice after a video.
#include "frame/save/item_data.h"

void OpenVisitorTaskReward(const ItemData& reward);
