#pragma once
// The topmost interface drawing that hides the whole window: everything under it (the
// world, the drawings before it) would be painted over, so it is neither read nor drawn.
// The loading screen over the map is the case that matters: its first frame would
// otherwise read and upload the map's art that no one sees.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/ui/ui_draw_list.h"
#include "hosts/desktop/sprite_painter.h"

namespace temple::desktop {

// Its index in `items`; none when nothing covers the window. A cover is a plain image
// (no slicing, tiling, fill or kept aspect, no mask, no overlay hole) at full opacity over
// every pixel of the window, in plain colour or from an image file whose every pixel is
// opaque, which is known only once the file is read: `sprites` reads it then.
std::optional<size_t> OpaqueCover(const std::vector<engine::UiDrawItem>& items, int windowWidth, int windowHeight,
                                  SpritePainter& sprites);

}  // namespace temple::desktop
