/*
 * Gives each bridge test the same clean start by wiping the process-wide stores in SetUp and again
 * in TearDown, because the bridge, preferences, clock and registries are shared between tests.
 * SetUp then installs a scriptable library, which tests steer and inspect through the native
 * pointer. Replies and timers only move when a test calls Frame.
 */
#pragma once
// A fresh bridge over the scriptable native library, an empty scene, an in-memory
// preference store and frame time from zero.
#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/bridge/broadcast_registry.h"
#include "platform/bridge/native_library.h"
#include "platform/bridge/native_messages.h"
#include "platform/bridge/qz_native.h"
#include "platform/native/scriptable_native_library.h"
#include "platform/sound/master_volume.h"

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    auto library = std::make_unique<ScriptableNativeLibrary>();
    // Taken before the move, which empties library; NativePlatform owns the object from then on
    // and this pointer only observes it.
    native = library.get();
    NativePlatform::Install(std::move(library));
  }
  void TearDown() override {
    Reset();
    NativePlatform::Uninstall();
  }

  static QZNative& bridge() { return QZNative::Instance(); }
  static void Frame() { engine::FrameLoop::Step(1.0f / 60.0f); }

  ScriptableNativeLibrary* native = nullptr;

 private:
  static void Reset() {
    engine::World::Clear();
    engine::Time::Reset();
    engine::Prefs::DeleteAll();
    engine::Application::ClearQuitRequest();
    engine::WallClock::UseSystem();
    NativeMessages::Clear();
    BroadcastRegistry::Clear();
    QZNative::ResetInstance();
    MasterVolume::Set(1.0f);
  }
};
