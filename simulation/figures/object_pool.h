#pragma once
// The one pool of figures: idle objects kept by the name of the template they were made
// from (a visitor kind's figure name), handed out again before a new one is made from
// the object templates ("Prefabs/<name>"). It keeps a bounded few idle: past that, the
// figure idle longest goes, so that over hours the figures made level off at those that
// walk at once.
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
  // Idle figures kept at most, of every name together.
  static constexpr size_t kMostIdle = 16;

  static ObjectPool& GetInstance() { return instance(); }

  // An idle object of the name, activated; else a new one from its template, named so.
  // None when there is no such template (logged once per name).
  engine::GameObject* GetObj(const std::string& objName);
  // Switches the object off and keeps it for the next GetObj of its name. An object that
  // is already idle stays idle once: it is not handed out twice.
  void RecycleObj(engine::GameObject* obj);

 private:
  struct Idle {
    engine::Handle<engine::GameObject> object;
    long since = 0;  // the order in which they became idle
  };
  // Destroys the one idle longest while more than kMostIdle are kept.
  void KeepFewIdle();

  std::map<std::string, std::vector<Idle>> pool;
  long recycled_ = 0;
  // Template names found among the resources, and those looked for in vain.
  std::set<std::string> loaded_;
  std::set<std::string> missing_;
};
