/*
 * Draws from the replacement function when one is set, otherwise from the engine's generator.
 */
#include "simulation/map/map_random.h"

#include "engine/random.h"

float MapRandom::DrawReal(float min, float max) { return Real ? Real(min, max) : engine::Random::Range(min, max); }

int MapRandom::DrawInt(int min, int max) { return Int ? Int(min, max) : engine::Random::Range(min, max); }
