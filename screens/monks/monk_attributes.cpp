/*
 * Looks up four labels by name under the given object and fills them from the monk's record; a
 * label that is absent is skipped.
 */
#include "screens/monks/monk_attributes.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "tables/monk_quality_template.h"

void ShowMonkAttributes(engine::GameObject& attList, const MonkData& monk) {
  const auto set = [&attList](const char* name, const std::string& text) {
    if (engine::GameObject* object = attList.Find(name))
      if (auto* label = object->GetComponent<engine::Text>()) label->setText(text);
  };
  set("Text_att1", std::to_string(monk.att1));
  set("Text_att2", std::to_string(monk.att2));
  set("Text_att3", std::to_string(monk.att3));
  // An unknown quality gives an empty text, which also clears the name of a monk shown here
  // before.
  const MonkQualityTemplate* quality = MonkQualityTemplate::Tem(monk.quality);
  set("Text_att4", quality ? Localization::Get(quality->name) : "");
}
