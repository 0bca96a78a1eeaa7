/*
 * Fills a slot with a still figure of a monk at work and empties it again. The slot's children are
 * the only record of what was placed, so clearing removes whatever hangs under it.
 */
#include "simulation/activities/working_monk.h"

#include <string>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/world.h"
#include "simulation/figures/entity.h"
#include "tables/map_names.h"

engine::GameObject* PlaceWorkingMonk(engine::GameObject& slot, int monkId, AnimatorControllerType pose) {
  engine::GameObject* figure =
      engine::World::InstantiateResource(std::string(map_names::kRoleMonkTemplate) + std::to_string(monkId), &slot);
  if (!figure) return nullptr;
  figure->transform().setLocalPosition({0, 0, 0});
  figure->transform().setLocalScale({1, 1, 1});
  if (auto* collider = figure->GetComponent<engine::BoxCollider>()) collider->setEnabled(false);
  if (auto* entity = figure->GetComponent<Entity>()) {
    // Stopped before the pose is set, so that no behaviour of its own replaces the work pose.
    entity->IsBehaviourStop = true;
    entity->SetAnimatorController(pose);
    entity->ChangeVertical(false);
  }
  return figure;
}

void ClearWorkingMonks(engine::GameObject& slot) {
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
  // once.
  for (int i = slot.childCount() - 1; i >= 0; --i) engine::World::Destroy(slot.GetChild(i));
}
