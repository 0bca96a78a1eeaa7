#pragma once
// Markers the layout tools read to offer a sorting-layer picker; at run time they carry
// nothing and do nothing.
#include "engine/component.h"

struct SortingLayerAttribute {};

class SortingLayerExposed : public engine::Component {};
