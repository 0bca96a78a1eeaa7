/*
 * Instantiates a scene object from a .json resource and gives each text component below it, whose
 * object's name starts with "@", the localized string stored under that name.
 */
#include <string>

#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/common/common.h"

engine::GameObject* Common::InstantiateDump(std::string_view path, engine::GameObject* parent) {
  if (!engine::Resources::Resolve(path, {".json"})) return nullptr;
  engine::GameObject* copy = engine::World::InstantiateResource(path, parent);
  if (copy == nullptr) return nullptr;
  for (engine::Text* text : copy->GetComponentsInChildren<engine::Text>(true)) {
    const std::string& name = text->gameObject().name();
    // The "@" stays part of the key, and a key missing from the table blanks the text, because
    // GetString then returns an empty string.
    if (name.starts_with("@")) text->setText(GetString(name));
  }
  return copy;
}
