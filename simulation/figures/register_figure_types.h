#pragma once

// Registers the figures' component types by name and fills the map's hooks into them.
void RegisterFigureTypes();
