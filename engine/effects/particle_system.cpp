/*
 * Reads particle settings from data and simulates the particles they describe. Read checks and
 * clamps the fields once; Emit then draws each particle's start values, Advance ages and moves it,
 * and SizeOf and ColorOf work out its look from its age on demand. The draws come from one
 * generator state, so the same seed and the same sequence of emissions give the same particles.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/json_values.h"
#include "engine/params.h"
#include "engine/ui/sprite_atlas.h"

namespace engine {
namespace {

// A single number gives equal ends, and a pair in the wrong order is swapped, so min never exceeds
// max. Other forms are reported and the fallback is kept.
ParticleRange ReadRange(const Params& params, const char* key, ParticleRange fallback) {
  const nlohmann::json* v = params.raw(key);
  if (!v) return fallback;
  if (v->is_number()) return {v->get<float>(), v->get<float>()};
  if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
    const float a = (*v)[0].get<float>(), b = (*v)[1].get<float>();
    return {std::min(a, b), std::max(a, b)};
  }
  params.Error(key, "must be a number or [min, max], not " + v->dump());
  return fallback;
}

// Reads a value that changes over a particle's life. The result has at least one key as long as
// the fallback does, which Sample relies on.
template <class Value, class Read>
std::vector<std::pair<float, Value>> ReadKeys(const Params& params, const char* key,
                                              std::vector<std::pair<float, Value>> fallback, Read read) {
  const nlohmann::json* v = params.raw(key);
  if (!v) return fallback;
  std::vector<std::pair<float, Value>> keys;
  // One value stands for the whole life.
  if (!v->is_array() || v->empty() || !(*v)[0].is_array()) {
    Value one;
    if (read(*v, one)) return {{0.0f, one}};
  } else {
    for (const auto& k : *v) {
      Value value;
      // A bad or falling key ends the loop early, leaving fewer keys than the input has; the size
      // check below then rejects the whole list. Equal fractions are allowed and make a sudden
      // jump.
      if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !read(k[1], value) ||
          (!keys.empty() && k[0].get<float>() < keys.back().first))
        break;
      keys.emplace_back(std::clamp(k[0].get<float>(), 0.0f, 1.0f), value);
    }
    if (keys.size() == v->size()) return keys;
  }
  params.Error(key, "must be a value or keys [[lifeFraction, value], ...] in rising order, not " + v->dump());
  return fallback;
}

// Holds the first value before the first key and the last value after the last, and mixes in
// between. Keys of 0.25 at 0 and 0.05 at 1 give 0.15 at half life. Of two keys at the same
// fraction the later wins, and since t lies below t1 and not below t0, the division is never by
// zero.
template <class Value, class Mix>
Value Sample(const std::vector<std::pair<float, Value>>& keys, float t, Mix mix) {
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t < keys[i].first) {
      const auto& [t0, a] = keys[i - 1];
      const auto& [t1, b] = keys[i];
      return mix(a, b, (t - t0) / (t1 - t0));
    }
  return keys.back().second;
}

}  // namespace

ParticleSettings ParticleSettings::Read(const Params& params) {
  ParticleSettings s;
  s.rate = std::max(0.0f, params.value("rate", s.rate));
  if (const nlohmann::json* bursts = params.raw("bursts")) {
    if (!bursts->is_array()) params.Error("bursts", "must be a list of [time, count], not " + bursts->dump());
    // A value that is not a list has been reported already and counts as empty here. Within a
    // list, a faulty burst is reported and skipped while the others are kept.
    for (const auto& b : bursts->is_array() ? *bursts : nlohmann::json::array()) {
      if (b.is_array() && b.size() == 2 && b[0].is_number() && b[1].is_number_integer() && b[1].get<int>() >= 0)
        s.bursts.push_back({std::max(0.0f, b[0].get<float>()), b[1].get<int>()});
      else
        params.Error("bursts", "a burst must be [time, count], not " + b.dump());
    }
  }
  s.maxParticles = std::max(0, params.value("maxParticles", s.maxParticles));
  s.life = ReadRange(params, "life", s.life);
  s.speed = ReadRange(params, "speed", s.speed);
  s.direction = params.value("direction", s.direction);
  s.spread = std::clamp(params.value("spread", s.spread), 0.0f, 360.0f);
  s.radius = std::max(0.0f, params.value("radius", s.radius));
  s.gravity = params.value("gravity", s.gravity);
  s.size = ReadKeys(params, "size", s.size, [](const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    out = std::max(0.0f, v.get<float>());
    return true;
  });
  s.color = ReadKeys(params, "color", s.color,
                     [](const nlohmann::json& v, Color& out) { return json_values::ReadColor(v, out); });
  if (params.contains("sprite")) s.sprite = Sprites::Find(params.name("sprite", "sprite"));
  s.seed = params.value("seed", s.seed);
  return s;
}

void ParticleSystem::Reset(std::uint32_t seed) {
  particles_.clear();
  // A zero seed becomes 1, the same state a new system starts with.
  state_ = seed ? seed : 1;
}

// SplitMix64: small, fast and good enough for where sparks fly.
float ParticleSystem::Uniform() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(const ParticleSettings& s, const Emitter& from, int count) {
  // Particles beyond the cap are dropped, not postponed: with 195 alive and a cap of 200, a burst
  // of 20 adds 5.
  const int room = s.maxParticles - static_cast<int>(particles_.size());
  for (int i = 0; i < std::min(count, room); ++i) {
    Particle p;
    // Centres the fan on the direction: 90 with a spread of 70 gives headings from 55 to 125
    // degrees. Each particle takes five draws in a fixed order, so adding or moving one changes
    // how every seeded effect plays.
    const float heading = (s.direction + (Uniform() - 0.5f) * s.spread) * kDeg2Rad;
    const float speed = Between(s.speed) * from.scale;
    // Evenly over the disc: the root keeps the middle from crowding.
    const float r = s.radius * from.scale * std::sqrt(Uniform());
    const float around = Uniform() * 2 * 3.14159265f;
    p.position = from.position + from.rotation * Vector3{r * std::cos(around), r * std::sin(around), 0};
    p.velocity = from.rotation * Vector3{std::cos(heading) * speed, std::sin(heading) * speed, 0};
    // The lower bound keeps age divided by life defined in SizeOf and ColorOf.
    p.life = std::max(1e-3f, Between(s.life));
    p.scale = from.scale;
    particles_.push_back(p);
  }
}

void ParticleSystem::Advance(const ParticleSettings& s, float seconds) {
  for (Particle& p : particles_) {
    p.age += seconds;
    // Gravity pulls along world y whatever the effect's rotation, scaled like the speed so that a
    // larger effect keeps the shape of its paths.
    p.velocity.y -= s.gravity * p.scale * seconds;
    p.position += p.velocity * seconds;
  }
  // Removal comes after ageing, so the particles left have an age below their life.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

float ParticleSystem::SizeOf(const ParticleSettings& s, const Particle& p) {
  return p.scale * Sample(s.size, p.age / p.life, [](float a, float b, float t) { return a + (b - a) * t; });
}

Color ParticleSystem::ColorOf(const ParticleSettings& s, const Particle& p) {
  return Sample(s.color, p.age / p.life, [](Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  });
}

}  // namespace engine
