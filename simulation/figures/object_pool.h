#pragma once
// The one pool of figures: idle objects kept by the name of the template they were made
// from (a visitor kind's figure name), handed out again before a new one is made from
// the object templates ("Prefabs/<name>"). Nothing in it is ever destroyed.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "frame/singletons/base_singleton.h"

namespace engine {
class GameObject;
}

class ObjectPool : public BaseSingleton<ObjectPool> {
 public:
  static ObjectPool& GetInstance() { return instance(); }

  // An idle object of the name, activated; else a new one from its template, named so.
  // None when there is no such template (logged once per name).
  engine::GameObject* GetObj(const std::string& objName);
  // Switches the object off and keeps it for the next GetObj of its name. An object that
  // is already idle stays idle once: it is not handed out twice.
  void RecycleObj(engine::GameObject* obj);

 private:
  std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> pool;
  // Template names found among the resources, and those looked for in vain.
  std::set<std::string> loaded_;
  std::set<std::string> missing_;
};
