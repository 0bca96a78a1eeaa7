/*
 * Fills two lookup tables in one call: the asset check learns how to judge a "sprite" name, and
 * the component registry learns which class each component name stands for. The strings are
 * matched against data, so changing one breaks the templates that use it, while a class can be
 * renamed freely if its string stays.
 */
#include "engine/ui/register_ui_types.h"

#include "engine/asset_check.h"
#include "engine/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/world_text.h"

namespace engine {

void RegisterUiTypes() {
  // The function captures nothing, so it can be called after this one returns. `why` is passed on
  // by reference, which lets Sprites::Exists hand its reason back to the checker.
  AssetCheck::AddNameKind("sprite", [](std::string_view name, std::string& why) { return Sprites::Exists(name, why); });
  ComponentRegistry::Register<RectTransform>("RectTransform");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<RawImage>("RawImage");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<Slider>("Slider");
  // Its base SlideControl has pure virtual methods and cannot be created, so it gets no name here.
  ComponentRegistry::Register<Scrollbar>("Scrollbar");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
  ComponentRegistry::Register<LayoutElement>("LayoutElement");
  ComponentRegistry::Register<Mask>("Mask");
  ComponentRegistry::Register<EventSystem>("EventSystem");
  ComponentRegistry::Register<InterfaceCamera>("InterfaceCamera");
  ComponentRegistry::Register<WorldText>("WorldText");
}

}  // namespace engine
