#pragma once
// The temple gate: it makes the street's figures out of the pool and keeps them in one
// folder per figure under the visitor root, drops the coin pickups that visits and
// decorations pay with and keeps those not yet collected, and plays the build effect
// where furniture is placed. Pickups and effects are reused, never destroyed.
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "frame/numbers/big_decimal.h"

namespace engine {
class GameObject;
}
class Customer;
class MoneyScript;

class Entrance : public engine::Component {
 public:
  // Coins of one area left lying at most; the gain of another drop adds to the one of its
  // area lying longest (a tap collects the whole area, so the sum stays the same).
  static constexpr int kMostCoinsOfOneArea = 4;

  // The root of the figures, one child folder per figure name.
  engine::Handle<engine::GameObject> customNode_;
  // The coin pickup to copy, and the parent of the pickups.
  engine::Handle<engine::GameObject> moneyParticle_;
  engine::Handle<engine::GameObject> particleNode_;
  // The build effect to copy, and the parent of the effects.
  engine::Handle<engine::GameObject> buildParticle_;
  engine::Handle<engine::GameObject> particleNode_build_;
  // The coin pickups lying on the map, not yet collected.
  std::vector<engine::Handle<MoneyScript>> CurMoneyScripts;
  int index = 0;
  int buildindex = 0;

  void Configure(const engine::Params& params) override;

  // When the map starts: every figure left under the visitor root goes back to the pool.
  void Init();
  // A figure of the visitor kind out of the pool, at the position, ready to walk, in the
  // kind's next look (FigureLooks); none when the kind's figure cannot be made.
  Customer* CreateCustomer(const std::string& customerId, engine::Vector3 position, float speed, bool isAutoEnter);
  // Drops a coin pickup worth the gain near the position, into the coin area; with the
  // area's most already lying, their first takes the gain instead.
  void ShowMoneyEffect(engine::Vector3 position, const BigDecimal& gain, int areaId);
  void ShowBuildEffect(engine::Vector3 position);

 private:
  // The first child of the parent when it is idle, else a new copy of the original named
  // by the prefix and the counter; made the last child and switched on.
  engine::GameObject* TakeEffect(engine::GameObject* parent, const engine::GameObject* original, const char* prefix,
                                 int& counter);

  // The look each kind's next figure wears, by figure name.
  std::map<std::string, size_t> nextLook_;
};
