#pragma once
// Filling a list container from data entries: the k-th shown entry takes the
// container's child k, or a copy of the row template when there is none (scale 1); the
// row is activated, named "key" followed by the entry's id and handed to `init`.
// Entries without an id are skipped. Returns the number of rows shown; what happens to
// the rows beyond is each screen's choice (HideRowsFrom hides them).
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/world.h"

template <class Entry, class IdOf, class Init>
int FillList(engine::GameObject& container, const engine::GameObject& rowTemplate, const std::vector<Entry>& entries,
             IdOf idOf, Init init) {
  int shown = 0;
  for (const Entry& entry : entries) {
    const std::string id = idOf(entry);
    if (id.empty()) continue;
    engine::GameObject* row = container.GetChild(shown);
    if (!row) {
      row = engine::World::Clone(rowTemplate, &container);
      if (!row) break;
      row->transform().setLocalScale({1, 1, 1});
    }
    if (!row->activeSelf()) row->SetActive(true);
    row->setName("key" + id);
    init(*row, entry);
    ++shown;
  }
  return shown;
}

inline void HideRowsFrom(engine::GameObject& container, int first) {
  for (int i = first; i < container.childCount(); ++i)
    if (container.GetChild(i)->activeSelf()) container.GetChild(i)->SetActive(false);
}
