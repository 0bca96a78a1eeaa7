/*
 * Keeps one entry per track and moves its time forward by the scaled seconds given to Update().
 * Completions are reported as the entry's duration is passed. Setting a track swaps in a fresh
 * entry; a caller may still hold the old one, but Update() no longer advances it.
 */
#include "engine/skeleton_animation_state.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "engine/skeleton_data.h"

namespace engine {

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
  const auto duration = data_.Duration(animation);
  if (!duration) {
    Log::Error("skeleton " + data_.name() + " has no animation \"" + std::string(animation) + "\"");
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->track = track;
  entry->animation = std::string(animation);
  entry->loop = loop;
  entry->duration = *duration;
  tracks_[track] = entry;
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : found->second;
}

void SkeletonAnimationState::ClearTracks() { tracks_.clear(); }

void SkeletonAnimationState::Update(float seconds) {
  // A completion handler may set or clear tracks, so work on a snapshot.
  std::vector<std::shared_ptr<TrackEntry>> entries;
  for (const auto& [track, entry] : tracks_) entries.push_back(entry);
  for (const auto& entry : entries) {
    // A handler run earlier in this loop may have replaced or cleared this entry.
    if (GetCurrent(entry->track) != entry) continue;
    entry->trackTime += seconds * entry->timeScale;
    // A zero-length animation completes on its first step, and only once.
    int due = entry->duration > 0 ? static_cast<int>(entry->trackTime / entry->duration) : 1;
    if (!entry->loop) due = std::min(due, 1);
    // One long step can pass the end several times: a fresh looping entry of 0.8 seconds advanced
    // by 2.5 gets 3 calls, a non-looping one gets 1.
    while (entry->completions < due) {
      ++entry->completions;
      if (entry->onComplete) entry->onComplete(*entry);
      if (GetCurrent(entry->track) != entry) break;
    }
  }
}

}  // namespace engine
