/*
 * Brings figures, coin pickups and build effects into the scene and reuses them. A visitor goes
 * from its table row to a pooled figure, into the folder of that figure's name, and is then
 * initialised and dressed. Both kinds of effect come from TakeEffect, which relies on the order of
 * the parent's children. CurMoneyScripts decides whether a gain becomes a new pickup or is added
 * to one already lying.
 */
#include "simulation/map/entrance.h"

#include <string>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/world.h"
#include "frame/debug/debuger.h"
#include "frame/tween/anim_system.h"
#include "simulation/figures/customer.h"
#include "simulation/figures/figure_looks.h"
#include "simulation/figures/money_script.h"
#include "simulation/figures/object_pool.h"
#include "simulation/map/map_random.h"
#include "tables/fluid_template.h"

namespace {

// A pickup lands a little below where it was earned, scattered by up to this each way.
const engine::Vector3 kCoinBelow{0, -0.6f, 0};
constexpr float kCoinScatter = 0.25f;
constexpr float kBuildEffectScale = 0.5f;

}  // namespace

void Entrance::Configure(const engine::Params& params) {
  params.reference("m_customNode", customNode_);
  params.reference("m_moneyParticle", moneyParticle_);
  params.reference("m_particleNode", particleNode_);
  params.reference("m_buildParticle", buildParticle_);
  params.reference("m_particleNode_build", particleNode_build_);
}

void Entrance::Init() {
  // The pickups fall along tweens: their engine is made as the map starts, not by the
  // first drop in the middle of a frame (it looks for its object in the scene).
  AnimSystem::GetInstance();
  engine::GameObject* root = customNode_.get();
  if (!root) return;
  // The figures are gathered first and recycled afterwards, because handing one back may change
  // its parent and with it the child lists being walked.
  std::vector<Customer*> figures;
  for (const auto& folder : root->children())
    for (const auto& figure : folder->children())
      if (auto* customer = figure->GetComponent<Customer>()) figures.push_back(customer);
  for (auto it = figures.rbegin(); it != figures.rend(); ++it) {
    (*it)->ResetData();
    ObjectPool::GetInstance().RecycleObj(&(*it)->gameObject());
  }
}

// Callers must expect null: for an unknown kind, when the pool gives no figure, or when the figure
// carries no Customer.
Customer* Entrance::CreateCustomer(const std::string& customerId, engine::Vector3 position, float speed,
                                   bool isAutoEnter) {
  const FluidTemplate* kind = FluidTemplate::Tem(customerId);
  if (!kind) {
    Debuger::LogError("no visitor kind " + customerId);
    return nullptr;
  }
  const std::string figureName(kind->spriteName);
  engine::GameObject* figure = ObjectPool::GetInstance().GetObj(figureName);
  if (!figure) return nullptr;
  if (engine::GameObject* root = customNode_.get()) {
    engine::GameObject* folder = nullptr;
    for (const auto& child : root->children()) {
      if (child->name() == figureName) {
        folder = child.get();
        break;
      }
    }
    if (!folder) {
      // Made on the first visitor with this figure name and found by name afterwards. Its neutral
      // scale and position keep it from changing the size of the figures below it.
      folder = engine::World::CreateObject(figureName, root);
      folder->transform().setLocalScale(engine::Vector3::One());
      folder->transform().setLocalPosition({});
    }
    figure->SetParent(folder);
  }
  figure->transform().setLocalScale(engine::Vector3::One());
  // The world position is set after the change of parent, so the move into the folder cannot shift
  // the figure.
  figure->transform().setPosition(position);
  auto* customer = figure->GetComponent<Customer>();
  if (!customer) {
    // Not a visitor's figure: back where it came from.
    Debuger::LogError("the figure " + figureName + " has no Customer");
    ObjectPool::GetInstance().RecycleObj(figure);
    return nullptr;
  }
  customer->Init(customerId, speed, isAutoEnter);
  customer->SetAnimatorController(AnimatorControllerType::Idle);
  // A new name starts at 0, so the first figure wears look 0 and the next look 1. The count goes
  // by figure name, so visitor kinds that share a figure also share the sequence.
  if (auto* looks = figure->GetComponent<FigureLooks>()) looks->Wear(nextLook_[figureName]++);
  return customer;
}

// Looking at the first child is enough to reuse effects in turn, since each one taken becomes the
// last. With A idle and B playing, A is taken and the order becomes B, A. If the first is still
// playing, a copy is made even when a later one is idle.
engine::GameObject* Entrance::TakeEffect(engine::GameObject* parent, const engine::GameObject* original,
                                         const char* prefix, int& counter) {
  if (!parent || !original) return nullptr;
  engine::GameObject* effect = nullptr;
  if (!parent->children().empty() && !parent->children().front()->activeSelf()) {
    effect = parent->children().front().get();
  } else {
    effect = engine::World::Clone(*original, parent);
    if (!effect) return nullptr;
    // The counter belongs to the caller, so pickups and build effects are numbered separately; a
    // reused effect keeps its name.
    effect->setName(prefix + std::to_string(counter++));
  }
  effect->SetActive(true);
  effect->SetAsLastSibling();
  return effect;
}

void Entrance::ShowMoneyEffect(engine::Vector3 position, const BigDecimal& gain, int areaId) {
  // An idle game is left open for hours and nobody collects: the map keeps a few coins
  // of an area, not one for every visit.
  MoneyScript* first = nullptr;
  int ofArea = 0;
  // The count rises only for live coins of this area, since the earlier conditions stop the
  // expression first. The test against 0 then holds just once, for the oldest of them.
  for (const auto& lying : CurMoneyScripts)
    if (MoneyScript* coin = lying.get(); coin && coin->MyAreaId == areaId && ofArea++ == 0) first = coin;
  if (ofArea >= kMostCoinsOfOneArea) {
    // With four coins of 10 lying, a fifth gain of 10 makes the first worth 20, and the area still
    // holds 50 in all.
    first->gain_ = first->gain_ + gain;
    return;
  }
  engine::GameObject* pickup = TakeEffect(particleNode_.get(), moneyParticle_.get(), "moneyEffect_", index);
  auto* coin = pickup ? pickup->GetComponent<MoneyScript>() : nullptr;
  if (!coin) return;
  const float up = MapRandom::DrawReal(-kCoinScatter, kCoinScatter);
  const float across = MapRandom::DrawReal(-kCoinScatter, kCoinScatter);
  engine::Vector3 at = position + kCoinBelow + engine::Vector3{across, up, 0};
  // Depth is taken from the final height, so this must follow the scatter.
  at.z = at.y;
  pickup->transform().setPosition(at);
  coin->Init(gain, areaId);
  // Added only after Init has received the gain and the area, because the count above goes by
  // MyAreaId.
  CurMoneyScripts.push_back(coin->handle<MoneyScript>());
}

void Entrance::ShowBuildEffect(engine::Vector3 position) {
  engine::GameObject* effect = TakeEffect(particleNode_build_.get(), buildParticle_.get(), "buildEffect_", buildindex);
  if (!effect) return;
  effect->transform().setLocalScale(engine::Vector3::One() * kBuildEffectScale);
  effect->transform().setPosition(position);
}
