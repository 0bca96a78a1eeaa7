#include "platform/bridge/broadcast_registry.h"

#include <vector>

#include "engine/handle.h"

namespace {

struct Entry {
  int id;
  std::string name;
  BroadcastRegistry::Handler handler;
  bool owned;
  engine::Handle<engine::Component> owner;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
int g_lastId = 0;

bool Runs(const Entry& entry) {
  if (!entry.owned) return true;
  engine::Component* owner = entry.owner.get();
  return owner && owner->isActiveAndEnabled();
}

}  // namespace

int BroadcastRegistry::Add(std::string name, Handler handler, engine::Component* owner) {
  Entries().push_back({++g_lastId, std::move(name), std::move(handler), owner != nullptr,
                       owner ? owner->handle() : engine::Handle<engine::Component>()});
  return g_lastId;
}

void BroadcastRegistry::Remove(int id) {
  auto& entries = Entries();
  std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

int BroadcastRegistry::Dispatch(std::string_view name, const std::string& param) {
  std::vector<Entry> due;
  for (const Entry& entry : Entries())
    if (entry.name == name && Runs(entry)) due.push_back(entry);
  for (const Entry& entry : due) entry.handler(param);
  return static_cast<int>(due.size());
}

void BroadcastRegistry::Clear() { Entries().clear(); }
