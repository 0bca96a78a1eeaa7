/*
 * Chooses one of five object names by the current language and makes its object the active one.
 * ShowCurrentLanguageObject compares names with the chosen one, so the order of the array must
 * match the indices in CurrentLanguageObject.
 */
#include "screens/frame/loading/language_group.h"

#include "engine/game_object.h"
#include "frame/localization/localization.h"

std::string_view CurrentLanguageObject(const LanguageGroupObjects& names) {
  switch (Localization::GetCurrentLangageType()) {
    case Localization::LanguageType::TraditionalChinese: return names[1];
    case Localization::LanguageType::Japanese: return names[2];
    case Localization::LanguageType::Thai: return names[3];
    case Localization::LanguageType::Vietnamese: return names[4];
    // Simplified Chinese, and whatever type has no case above, takes the first name.
    default: return names[0];
  }
}

void ShowCurrentLanguageObject(engine::GameObject& root, const LanguageGroupObjects& names) {
  const std::string_view shown = CurrentLanguageObject(names);
  for (std::string_view name : names)
    if (engine::GameObject* object = root.Find(name)) object->SetActive(name == shown);
}
