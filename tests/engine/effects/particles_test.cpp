// Particle effects from data: how many particles, for how long, where they fly, how
// they look over their lives, and that the effect reports its stop after the last one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/effects/particle_effect.h"
#include "engine/random.h"
#include "tests/engine/render/world_fixture.h"

using engine::ParticleEffect;

class Particles : public WorldScene {
 protected:
  ParticleEffect* Effect(nlohmann::json params, engine::Vector3 at = {}) {
    params["type"] = "ParticleEffect";
    return Make({{"name", "Sparks"}, {"position", {at.x, at.y, at.z}}, {"components", {params}}})
        ->GetComponent<ParticleEffect>();
  }
};

TEST_F(Particles, RateAndBurstsSetHowManyAreEmitted) {
  struct Case {
    const char* what;
    nlohmann::json params;
    float seconds;
    size_t alive;
  } cases[] = {
      {"ten a second for a second", {{"rate", 10}, {"duration", 1}}, 1.2f, 10},
      {"a burst at the start", {{"bursts", {{0, 20}}}}, 0.05f, 20},
      {"and a later one", {{"bursts", {{0, 20}, {0.5, 5}}}}, 0.6f, 25},
      {"no more than the cap", {{"bursts", {{0, 20}}}, {"maxParticles", 12}}, 0.05f, 12},
      {"a burst every round of a loop", {{"bursts", {{0, 3}}}, {"loop", true}, {"duration", 0.5}}, 1.6f, 12},
      {"a burst at the end of a round that is the last", {{"bursts", {{0.5, 4}}}, {"duration", 0.5}}, 0.6f, 4},
      {"nothing asked, nothing made", {{"duration", 1}}, 0.5f, 0},
  };
  for (const Case& c : cases) {
    NewScene();
    nlohmann::json params = c.params;
    params["life"] = 10;
    ParticleEffect* effect = Effect(params);
    RunSeconds(c.seconds);
    EXPECT_EQ(effect->particles().size(), c.alive) << c.what;
  }
}

TEST_F(Particles, EachLivesWithinItsRangeAndTheStopComesAfterTheLast) {
  ParticleEffect* effect = Effect({{"duration", 0.2}, {"bursts", {{0, 200}}}, {"life", {0.5, 1}}, {"seed", 3}});
  int stops = 0;
  effect->onStopped = [&stops](ParticleEffect&) { ++stops; };
  RunSeconds(0.05f);
  ASSERT_EQ(effect->particles().size(), 200u);
  float shortest = 1, longest = 0;
  for (const auto& p : effect->particles()) shortest = std::min(shortest, p.life), longest = std::max(longest, p.life);
  EXPECT_GE(shortest, 0.5f);
  EXPECT_LE(longest, 1);
  EXPECT_GT(longest - shortest, 0.4f) << "lives spread over the range";

  RunSeconds(0.4f);  // the round is over, none has died yet
  EXPECT_FALSE(effect->isEmitting());
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(effect->particles().size(), 200u);
  RunSeconds(0.3f);
  EXPECT_LT(effect->particles().size(), 200u);
  EXPECT_GT(effect->particles().size(), 0u);
  EXPECT_EQ(stops, 0);
  RunSeconds(0.35f);
  EXPECT_TRUE(effect->particles().empty());
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(stops, 1);

  effect->Play();
  RunSeconds(0.05f);
  effect->Stop();  // at once, its particles gone with it
  EXPECT_TRUE(effect->particles().empty());
  EXPECT_EQ(stops, 2);
}

TEST_F(Particles, TheyFlyFromTheEffectAndGravityBendsTheirPath) {
  // Straight right at 2 units a second, pulled down at 4.
  ParticleEffect* effect = Effect({{"bursts", {{0, 1}}}, {"life", 5}, {"speed", 2}, {"direction", 0}, {"spread", 0},
                                   {"gravity", 4}},
                                  {1, 2, 0});
  RunSeconds(0.05f);  // emitted at the effect's place
  effect->transform().setPosition({-3, -3, 0});  // no longer followed once out
  RunSeconds(1, 0.01f);
  const auto& p = effect->particles().at(0);
  EXPECT_NEAR(p.position.x, 1 + 2 * 1, 0.02f);
  EXPECT_NEAR(p.position.y, 2 - 0.5f * 4 * 1 * 1, 0.05f);

  // A fan of 60° about straight up, and the effect's scale shrinking it all.
  NewScene();
  auto* fan = Effect({{"bursts", {{0, 100}}}, {"life", 5}, {"speed", 1}, {"direction", 90}, {"spread", 60}});
  fan->transform().setLocalScale({0.5f, 0.5f, 0.5f});
  fan->Play();
  RunSeconds(0.05f);
  RunSeconds(1);
  for (const auto& q : fan->particles()) {
    const float angle = std::atan2(q.position.y, q.position.x) * engine::kRad2Deg;
    EXPECT_GE(angle, 60 - 0.01f);
    EXPECT_LE(angle, 120 + 0.01f);
    EXPECT_NEAR(q.position.Magnitude(), 0.5f, 0.03f);
  }
}

TEST_F(Particles, ColourAndSizeFollowTheirKeysOverEachLife) {
  Write("Effects/glow.json", R"({"size": [32, 32]})");
  ParticleEffect* effect = Effect({{"bursts", {{0, 1}}}, {"life", 2}, {"sortingOrder", 4}, {"sprite", "Effects/glow"},
                                   {"size", {{0, 0.5}, {1, 0.1}}}, {"color", {{0, "#FFE080FF"}, {1, "#FF804000"}}}});
  RunSeconds(0.05f);
  RunSeconds(1);  // half way through its life
  const auto& p = effect->particles().at(0);
  EXPECT_NEAR(engine::ParticleSystem::SizeOf(effect->settings(), p), 0.3f, 0.01f);
  const engine::Color c = engine::ParticleSystem::ColorOf(effect->settings(), p);
  EXPECT_NEAR(c.g, (0xE0 + 0x80) / 2 / 255.0f, 0.01f);
  EXPECT_NEAR(c.a, 0.5f, 0.01f);

  const auto items = engine::CollectWorldDrawList();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, engine::WorldDrawKind::Particle);
  EXPECT_EQ(items[0].sortingOrder, 4);
  // A 0.3-unit square about the particle: 57.6 screen pixels across.
  EXPECT_NEAR(items[0].corners[2].x - items[0].corners[0].x, 0.3f * kPixelsPerUnit, 0.5f);
  EXPECT_NEAR(items[0].color.a, 0.5f, 0.01f);
}

// An effect's particles are looked at only while one may show: what counts is where each
// particle is (they live in the world, not on the effect) and how far its image reaches.
TEST_F(Particles, AParticleIsListedWhileItsImageReachesTheScreen) {
  Write("Effects/glow.json", R"({"size": [32, 32]})");
  // The screen's right edge is 2.8125 units from the middle, its bottom 5; a particle's
  // image is 0.5 units across.
  const struct {
    const char* what;
    engine::Vector3 emittedAt, effectMovedTo;
    size_t listed;
  } cases[] = {
      {"reaching in past the right edge", {3.0f, 0, 0}, {3.0f, 0, 0}, 1},
      {"wholly past the right edge", {3.1f, 0, 0}, {3.1f, 0, 0}, 0},
      {"reaching up from below the bottom", {0, -5.2f, 0}, {0, -5.2f, 0}, 1},
      {"wholly below the bottom", {0, -5.3f, 0}, {0, -5.3f, 0}, 0},
      {"left behind on the screen by its effect", {0, 0, 0}, {50, 0, 0}, 1},
      {"left behind off the screen by an effect that came back", {50, 0, 0}, {0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    NewScene();
    ParticleEffect* effect = Effect(
        {{"bursts", {{0, 1}}}, {"life", 10}, {"sprite", "Effects/glow"}, {"size", {{0, 0.5}}}}, c.emittedAt);
    RunSeconds(0.05f);
    effect->transform().setPosition(c.effectMovedTo);
    ASSERT_EQ(effect->particles().size(), 1u) << c.what;
    EXPECT_EQ(engine::CollectWorldDrawList().size(), c.listed) << c.what;
  }
}

TEST_F(Particles, TheSameSeedFliesTheSameWayAndTheGamesRandomIsUntouched) {
  auto positions = [this](unsigned seed) {
    NewScene();
    engine::Random::Seed(42);
    Effect({{"bursts", {{0, 5}}}, {"life", 3}, {"speed", {1, 3}}, {"spread", 360}, {"radius", 0.5}, {"seed", seed}});
    RunSeconds(0.5f);
    std::vector<float> out;
    for (const auto& p : engine::World::Find("Sparks")->GetComponent<ParticleEffect>()->particles())
      out.insert(out.end(), {p.position.x, p.position.y});
    out.push_back(engine::Random::Value());  // the game's next draw
    return out;
  };
  const auto first = positions(7), again = positions(7), other = positions(8);
  EXPECT_EQ(first, again);
  EXPECT_NE(std::vector<float>(first.begin(), first.end() - 1), std::vector<float>(other.begin(), other.end() - 1));
  EXPECT_EQ(first.back(), other.back());
}

TEST_F(Particles, BadSettingsRefuseTheEffectNamingTheObjectAndTheKey) {
  nlohmann::json bad = {{"type", "ParticleEffect"},
                        {"bursts", {{0, -3}, {0.1, 2}}},
                        {"life", "long"},
                        {"size", {{0.5, 1}, {0.2, 2}}}};
  EXPECT_FALSE(Make({{"name", "Sparks"}, {"components", {bad}}}));
  EXPECT_EQ(CountLogged("Sparks: ParticleEffect \"bursts\": a burst must be [time, count]"), 1);
  EXPECT_EQ(CountLogged("Sparks: ParticleEffect \"life\": must be a number or [min, max]"), 1);
  EXPECT_EQ(CountLogged("Sparks: ParticleEffect \"size\": must be a value or keys"), 1);
}
