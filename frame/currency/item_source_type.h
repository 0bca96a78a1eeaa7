#pragma once
// Where a gain of coins, stars or items comes from, and what a spending is for; reported
// to analytics as their numbers. Source 0 (`other`) is never reported for a gain.

enum class GetItemSourceType {
  other = 0,
  farm = 1,
  beg = 2,
  duty = 3,
  plot = 4,
  scene = 5,
  achievement = 6,
  dailyTask = 7,
  mainLine = 8,
  minsGetMoney = 9,
  buyEquip = 10,
  buyRoom = 11,
  tuhao = 12,
  offline = 13,
  kitchen = 14,
  studio = 15,
  customerTask = 16,
  customerLevelUpReward = 17,
};

enum class UseItemSourceType {
  other = 0,
  buyRoom = 1,
  buyEquip = 2,
  gift = 3,
  duty = 4,
  beg = 5,
  farmUp = 6,
  kitchen = 7,
  kitchenEat = 8,
  studio = 9,
  studioUp = 10,
  saveRetinue = 11,
  customerTask = 12,
};

// Where a gem gain comes from; the gem functions take it and do not use it.
enum class GetGemSourceType {
  other = -1,
  begin = 0,
  task = 1,
  hotel = 2,
  videoReward = 3,
  warehouse = 4,
  mijing = 5,
  chef = 6,
  question = 7,
};

// The kinds of money a price is paid in.
enum class MontyType { coin = 1, gem = 2 };
