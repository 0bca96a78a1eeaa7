/*
 * Saves the static screen size and restores it after clearing the world, so that neither leaks
 * into later tests.
 */
#pragma once
// A 1080 × 1920 screen and an empty scene, restored afterwards.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/world.h"

class PhysicsScene : public ::testing::Test {
 protected:
  // A derived SetUp must call this, or TearDown would restore a size of 0 by 0.
  void SetUp() override {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    engine::Screen::SetSize(1080, 1920);
  }
  void TearDown() override {
    engine::World::Clear();
    engine::Screen::SetSize(width_, height_);
  }

 private:
  int width_ = 0, height_ = 0;
};
