#pragma once
// Particles from data: how many are emitted (a steady rate and bursts at set times of
// each round), how long each lives, how fast and where it flies, how gravity pulls it,
// and its colour and size over its life. Particles live in world space: once emitted
// they no longer follow the effect. The random draws come from the system's own seeded
// generator, so effects never disturb the game's random sequence and replay alike.
//
//   "rate": 12, "bursts": [[0, 20], [0.5, 8]], "maxParticles": 200,
//   "life": [0.6, 1.2], "speed": [1.5, 3], "direction": 90, "spread": 70, "radius": 0.1,
//   "gravity": 4, "size": [[0, 0.25], [1, 0.05]],
//   "color": [[0, "#FFE9A8FF"], [1, "#F4A04000"]], "sprite": "Effects/glow", "seed": 7
//
// Ranges are [min, max] or one number; speeds, sizes and the radius are world units at
// scale 1 (the effect's scale at emission multiplies them); "direction" is degrees from
// +x in the effect's plane, "spread" the width of the fan around it; "gravity" pulls
// down the screen (negative lifts, as smoke rises). Keys of "size" and "color" are at
// fractions of a particle's life.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Params;
struct Sprite;

struct ParticleRange {
  float min = 0, max = 0;
};

struct ParticleBurst {
  float time = 0;
  int count = 0;
};

struct ParticleSettings {
  float rate = 0;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 200;
  ParticleRange life{1, 1};
  ParticleRange speed{0, 0};
  float direction = 90;
  float spread = 360;
  float radius = 0;
  float gravity = 0;
  std::vector<std::pair<float, float>> size{{0, 0.2f}};
  std::vector<std::pair<float, Color>> color{{0, Color::White()}};
  std::shared_ptr<const Sprite> sprite;
  std::uint32_t seed = 0;  // 0: from the effect's name

  // From an effect's fields; those left out keep their defaults, faults are reported.
  static ParticleSettings Read(const Params& params);
  bool emits() const { return rate > 0 || !bursts.empty(); }
};

struct Particle {
  Vector3 position, velocity;
  float age = 0, life = 1;
  float scale = 1;  // the effect's scale when it was emitted
};

// Where an effect emits from and how it is turned and scaled, when it emits.
struct Emitter {
  Vector3 position;
  Quaternion rotation;
  float scale = 1;
};

class ParticleSystem {
 public:
  void Reset(std::uint32_t seed);
  // New particles, up to the settings' cap.
  void Emit(const ParticleSettings& settings, const Emitter& from, int count);
  // Ages and moves every particle; those past their life are gone.
  void Advance(const ParticleSettings& settings, float seconds);
  void Clear() { particles_.clear(); }

  const std::vector<Particle>& particles() const { return particles_; }
  static float SizeOf(const ParticleSettings& settings, const Particle& p);
  static Color ColorOf(const ParticleSettings& settings, const Particle& p);

 private:
  float Uniform();  // [0, 1)
  float Between(ParticleRange range) { return range.min + (range.max - range.min) * Uniform(); }

  std::vector<Particle> particles_;
  std::uint64_t state_ = 1;
};

}  // namespace engine
