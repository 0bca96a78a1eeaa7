/*
 * Hands the static debugStr, shared by all Info components, to the automatic layout.
 */
#include "frame/debug/info.h"

#include "engine/immediate_gui.h"

void Info::OnGUI() { engine::ImmediateGui::LayoutLabel(debugStr); }
