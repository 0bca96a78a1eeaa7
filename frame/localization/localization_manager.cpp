/*
 * Gives a localised text its starting colour, size and layer, finding the layer by name.
 */
#include "frame/localization/localization_manager.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "frame/localization/localization_text.h"

void LocalizationManager::InitValue(LocalizationText& txt) {
  // Colour channels run from 0 to 1, so 50 of 255 is about 0.196.
  constexpr float kGrey = 50.0f / 255.0f;
  txt.setColor({kGrey, kGrey, kGrey, 1});
  txt.rectTransform().setSizeDelta({160, 100});
  txt.gameObject().setLayer(engine::World::NameToLayer(kUILayerName));
}
