#pragma once
// Waiting on another thread (the HTTP worker, a loopback server, the sound device) in real
// time: the bound is generous so a loaded machine only makes the wait longer, never the
// outcome different. Frames are stepped between looks where the answer must reach the game
// through them.
//
//   ASSERT_TRUE(test_support::WaitUntil([&] { return request->done(); }));
//   ASSERT_TRUE(test_support::WaitUntil([] { return finished; }, [&] { harness.Frames(1); }));
#include <chrono>
#include <thread>

namespace test_support {

inline constexpr std::chrono::seconds kThreadWaitLimit{20};

// True once `done` holds; false when it still does not after `limit`. `between` runs after
// each look that finds it not done.
template <class Done, class Between>
bool WaitUntil(Done done, Between between, std::chrono::milliseconds limit = kThreadWaitLimit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    between();
  }
  return true;
}

template <class Done>
bool WaitUntil(Done done, std::chrono::milliseconds limit = kThreadWaitLimit) {
  return WaitUntil(done, [] {}, limit);
}

}  // namespace test_support
