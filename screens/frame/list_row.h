#pragma once
// Base of the list rows `<Name>Clone`: a row object inside a panel's list container,
// filled by one of its Init operations and remembering what it shows.
#include "engine/component.h"

class ListRow : public engine::Component {};
