#pragma once
// What an entrance needs to drop coin pickups in a test: a pickup to copy (on the coin
// layer, with its tap box) and the parent the pickups gather under.
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/world.h"
#include "simulation/figures/money_script.h"
#include "simulation/map/entrance.h"

inline void GiveCoinPickups(Entrance& entrance) {
  engine::GameObject* original = engine::World::CreateObject("MoneyPickup", &entrance.gameObject());
  original->setLayer(10);
  original->AddComponent<MoneyScript>();
  original->AddComponent<engine::BoxCollider>()->setSize({0.8f, 0.8f, 0.2f});
  original->SetActive(false);
  entrance.moneyParticle_ = original->handle();
  entrance.particleNode_ = engine::World::CreateObject("ParticleNode", &entrance.gameObject())->handle();
}

// The pickups lying on the map, not yet collected.
inline std::vector<MoneyScript*> LyingCoins(const Entrance& entrance) {
  std::vector<MoneyScript*> coins;
  for (const auto& coin : entrance.CurMoneyScripts)
    if (coin) coins.push_back(coin.get());
  return coins;
}
