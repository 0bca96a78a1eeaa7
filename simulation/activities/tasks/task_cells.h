#pragma once
// The task and visitor tables write lists in their cells: "55:3,60:2" (a needed item per
// level), "0,2,4,6,8" (coins per level), "1,500" (a reward). These read them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/save/item_data.h"

namespace task_cells {

std::vector<std::string> Split(std::string_view text, char separator);
// Entry `index` of a list; none when the list is shorter.
std::optional<std::string> Entry(std::string_view text, char separator, int index);
// "id<separator>count" as an item stack; none when the text is not of that form ("0").
std::optional<ItemData> ItemStack(std::string_view text, char separator);
// Whole number or float in a cell; 0 for anything else.
int Int(std::string_view text);
float Float(std::string_view text);

}  // namespace task_cells
