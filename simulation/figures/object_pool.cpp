#include "simulation/figures/object_pool.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "frame/debug/debuger.h"

namespace {

constexpr const char* kTemplateFolder = "Prefabs/";

}  // namespace

engine::GameObject* ObjectPool::GetObj(const std::string& objName) {
  auto idle = pool.find(objName);
  if (idle != pool.end()) {
    auto& list = idle->second;
    std::erase_if(list, [](const engine::Handle<engine::GameObject>& h) { return !h; });
    if (!list.empty()) {
      engine::GameObject* object = list.front().get();
      list.erase(list.begin());
      object->SetActive(true);
      return object;
    }
  }
  const std::string path = kTemplateFolder + objName;
  if (!loaded_.contains(objName)) {
    if (!engine::Resources::Resolve(path, {".json"})) {
      if (missing_.insert(objName).second) Debuger::LogError("资源缺失！" + objName);
      return nullptr;
    }
    loaded_.insert(objName);
  }
  engine::GameObject* object = engine::World::InstantiateResource(path);
  if (object) object->setName(objName);
  return object;
}

void ObjectPool::RecycleObj(engine::GameObject* obj) {
  if (!obj) return;
  obj->SetActive(false);
  auto& list = pool[obj->name()];
  const bool idle = std::any_of(list.begin(), list.end(), [obj](const auto& h) { return h.get() == obj; });
  if (!idle) list.push_back(obj->handle());
}
