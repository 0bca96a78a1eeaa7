#pragma once

// The rule that holds each Thai equipment description to the material of its catalogue row.

#include "tests/text/text_rules.h"

TextRule ThaiDescriptionRule();
