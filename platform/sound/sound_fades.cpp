#include "platform/sound/sound_fades.h"

#include <algorithm>

namespace {

struct ActiveFade {
  SoundFades::Fade fade;
  float elapsed = 0;
  bool started = false;
  float start = 0;
  int id = 0;
};

std::vector<ActiveFade>& All() {
  static std::vector<ActiveFade> all;
  return all;
}
int g_lastId = 0;

// Moves one fade on by `seconds`; true once it has reached its target.
bool Advance(ActiveFade& r, float seconds) {
  r.elapsed += seconds;
  const float sinceStart = r.elapsed - r.fade.delay;
  if (sinceStart < 0) return false;
  if (!r.started) {
    r.started = true;
    r.start = r.fade.from ? *r.fade.from : r.fade.get();
  }
  const float t = r.fade.duration > 0 ? sinceStart / r.fade.duration : 1.0f;
  const float value = r.start + (r.fade.to - r.start) * ApplySoundEase(r.fade.ease, t);
  r.fade.set(t >= 1.0f ? r.fade.to : value);
  return t >= 1.0f;
}

// Steps the fades of `ids` and runs the completions after, since a completion may start or
// cancel fades itself.
void StepIds(const std::vector<int>& ids, float seconds) {
  std::vector<std::function<void()>> completions;
  for (int id : ids) {
    auto& all = All();
    auto it = std::find_if(all.begin(), all.end(), [id](const ActiveFade& r) { return r.id == id; });
    if (it == all.end() || !Advance(*it, seconds)) continue;
    if (it->fade.onComplete) completions.push_back(std::move(it->fade.onComplete));
    all.erase(it);
  }
  for (auto& complete : completions) complete();
}

}  // namespace

void SoundFades::Start(Fade fade) {
  All().push_back({std::move(fade), 0, false, 0, ++g_lastId});
  // The start value is set in the frame the fade is made, as a tween's first update does.
  StepIds({g_lastId}, 0);
}

void SoundFades::Step(float seconds) {
  std::vector<int> ids;
  for (const ActiveFade& r : All()) ids.push_back(r.id);
  StepIds(ids, seconds);
}

void SoundFades::Cancel(const void* owner) {
  std::erase_if(All(), [owner](const ActiveFade& r) { return r.fade.owner == owner; });
}

int SoundFades::Running(const void* owner) {
  return static_cast<int>(std::count_if(All().begin(), All().end(), [owner](const auto& r) { return r.fade.owner == owner; }));
}

void SoundFades::Clear() { All().clear(); }
