/*
 * Tells the shared room view screen where the studio's close button, coin and star texts are.
 */
#include "screens/activities/ui_studio_panel.h"

#include "ui_paths/UIStudioPanel.h"

const RoomViewScreenBase::Controls& UIStudioPanel::Paths() const {
  using paths = struct ui_paths::UIStudioPanel::Offset;
  static constexpr Controls controls{paths::BtnClose, paths::Top::Text_CoinNum, paths::Top::Text_StarNum};
  return controls;
}
