#pragma once
// Numbered tracks, each playing one animation of a skeleton from its start, looping or
// not. Time moves when the owning skeleton component advances it; an entry reports
// completion when it reaches the animation's duration (each time round when looping).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonData;

struct TrackEntry {
  int track = 0;
  std::string animation;
  bool loop = false;
  float duration = 0;
  float trackTime = 0;  // seconds since the entry started, already scaled
  float timeScale = 1;
  int completions = 0;
  std::function<void(TrackEntry&)> onComplete;
};

class SkeletonAnimationState {
 public:
  explicit SkeletonAnimationState(const SkeletonData& data) : data_(data) {}

  // Replaces what the track plays. Null (logged) when the skeleton has no such animation;
  // the track is left as it was.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  void ClearTracks();
  const std::map<int, std::shared_ptr<TrackEntry>>& tracks() const { return tracks_; }

  void Update(float seconds);

 private:
  const SkeletonData& data_;
  std::map<int, std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace engine
