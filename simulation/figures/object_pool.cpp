/*
 * Hands out figures by template name and takes them back switched off. The object's own name is
 * the key on both ways, so an object renamed while in use is filed under its new name. Within a
 * name the longest idle is handed out first.
 */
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
    // Idle objects may have been destroyed elsewhere; dropping their handles first means the front
    // one is alive.
    std::erase_if(list, [](const Idle& gone) { return !gone.object; });
    if (!list.empty()) {
      engine::GameObject* object = list.front().object.get();
      list.erase(list.begin());
      object->SetActive(true);
      return object;
    }
  }
  const std::string path = kTemplateFolder + objName;
  if (!loaded_.contains(objName)) {
    if (!engine::Resources::Resolve(path, {".json"})) {
      // A missing name is looked up again at each request, but insert reports it as new only once,
      // so it is logged once.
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
  // A second entry for the same object would let two callers share one figure.
  const bool idle = std::any_of(list.begin(), list.end(), [obj](const Idle& i) { return i.object.get() == obj; });
  if (idle) return;
  // The rising number lets KeepFewIdle compare idle times across names; the newcomer has the
  // highest and goes last.
  list.push_back({obj->handle(), recycled_++});
  KeepFewIdle();
}

void ObjectPool::KeepFewIdle() {
  size_t kept = 0;
  for (auto& [name, list] : pool) {
    std::erase_if(list, [](const Idle& gone) { return !gone.object; });
    kept += list.size();
  }
  for (; kept > kMostIdle; --kept) {
    // Each name's list is in the order its figures became idle: the longest idle of all
    // is the front of one of them.
    std::vector<Idle>* oldest = nullptr;
    for (auto& [name, list] : pool)
      if (!list.empty() && (!oldest || list.front().since < oldest->front().since)) oldest = &list;
    // More than kMostIdle are left here, so some list is not empty and oldest is set. With 17
    // idle, one is destroyed.
    engine::World::Destroy(oldest->front().object.get());
    oldest->erase(oldest->begin());
  }
}
