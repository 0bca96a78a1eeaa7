#include "frame/debug/info.h"

#include "frame/debug/immediate_gui.h"

void Info::OnGUI() { ImmediateGui::LayoutLabel(debugStr); }
