/*
 * Plays animations on a skeleton and works out the figure pieces that show it. Naming a skeleton
 * loads its data and makes a new animation state; Awake starts the configured animation, Update
 * moves the state on, and Pieces turns the playing tracks into a pose and the pose into placed
 * pieces. The choice of pieces is kept between calls and dropped whenever the attachments change.
 * Animations that start are also noted in a process-wide journal, which records only while told
 * to.
 */
#include "engine/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/figures/body.h"
#include "engine/figures/figure_look.h"
#include "engine/figures/pose.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/render/world_drawings.h"
#include "engine/skeleton_data.h"
#include "engine/time.h"

namespace engine {

namespace {
std::vector<SkeletonRecord>& Journal() {
  static std::vector<SkeletonRecord> records;
  return records;
}
bool kept = false;
}  // namespace

void SkeletonJournal::Keep(bool keep) {
  kept = keep;
  // Turning the journal off empties it; turning it on leaves what is already there.
  if (!keep) Clear();
}
const std::vector<SkeletonRecord>& SkeletonJournal::Records() { return Journal(); }
void SkeletonJournal::Add(SkeletonRecord record) {
  if (kept) Journal().push_back(std::move(record));
}
void SkeletonJournal::Clear() { Journal().clear(); }

void SkeletonPlayer::setSkeletonName(std::string name) {
  skeletonName_ = std::move(name);
  data_ = skeletonName_.empty() ? nullptr : SkeletonData::Load(skeletonName_);
  // Replacing the state drops whatever was playing. An empty name, or one that fails to load,
  // leaves both pointers null, which the methods below check.
  state_ = data_ ? std::make_unique<SkeletonAnimationState>(*data_) : nullptr;
  // What was worn belonged to the former skeleton's parts.
  Wear({});
}

void SkeletonPlayer::Wear(Attachments attachments) {
  attachments_ = std::move(attachments);
  // Must go with every change of attachments: the test in Pieces compares look, view and last, and
  // would not notice new ones.
  choice_ = {};
}

std::shared_ptr<TrackEntry> SkeletonPlayer::SetAnimation(int track, std::string_view animation, bool loop) {
  if (!state_) {
    Log::Error("skeleton on " + gameObject().Path() + " has no animation state");
    return nullptr;
  }
  auto entry = state_->SetAnimation(track, animation, loop);
  // A refused animation gives no entry and leaves no record.
  if (entry) SkeletonJournal::Add({gameObject().Path(), skeletonName_, std::string(animation), loop, track});
  return entry;
}

std::string SkeletonPlayer::CurrentAnimation(int track) const {
  if (!state_) return {};
  const auto entry = state_->GetCurrent(track);
  return entry ? entry->animation : std::string();
}

const FigureLook* SkeletonPlayer::look() const { return data_ ? data_->look() : nullptr; }

void SkeletonPlayer::SetAttachment(std::string_view slot, std::string_view attachment) {
  const std::optional<std::string> worn = Attachment(slot);
  const std::string where = "skeleton " + skeletonName_ + " on " + gameObject().Path();
  if (!worn) {
    Log::Error(where + " has no part \"" + std::string(slot) + "\"");
    return;
  }
  // No checks are needed on the look or the part, since Attachment returned a value only after
  // finding both.
  if (!look()->parts.find(slot)->second.attachments.contains(attachment)) {
    Log::Error(where + ": part \"" + std::string(slot) + "\" has no attachment \"" + std::string(attachment) +
               "\", so it keeps wearing \"" + *worn + "\"");
    return;
  }
  // Changed on a copy and handed to Wear, so that the kept choice of pieces is dropped as well.
  Attachments wearing = attachments_;
  wearing.insert_or_assign(std::string(slot), std::string(attachment));
  Wear(std::move(wearing));
}

std::optional<std::string> SkeletonPlayer::Attachment(std::string_view slot) const {
  const FigureLook* figure = look();
  if (!figure || !figure->parts.contains(slot)) return std::nullopt;
  const auto worn = attachments_.find(slot);
  // A part that was never dressed wears the attachment bearing its own name: "hat" wears "hat".
  return worn == attachments_.end() ? std::string(slot) : worn->second;
}

std::vector<FigurePiece> SkeletonPlayer::Pieces() const {
  const FigureLook* figure = look();
  if (!figure) return {};
  std::vector<PlayedAnimation> played;
  if (state_)
    for (const auto& [track, entry] : state_->tracks()) {
      const BodyAnimation* animation = figure->body->Animation(entry->animation);
      // A track whose animation the body does not know adds nothing to the pose.
      if (!animation) continue;
      float phase = 0;
      // The phase runs from 0 to 1. With a duration of 2 and a track time of 5, a loop gives 1 / 2
      // = 0.5, while a single play stays at 1, its end. A zero duration keeps phase 0 and avoids
      // the division.
      if (entry->duration > 0)
        phase = entry->loop ? std::fmod(entry->trackTime, entry->duration) / entry->duration
                            : std::min(entry->trackTime / entry->duration, 1.0f);
      played.push_back({animation, phase});
    }
  const Pose pose = EvaluatePose(*figure->body, played);
  // Pieces are chosen again only when one of these differs; placing them below follows the pose on
  // every call.
  if (choice_.look != figure || choice_.view != pose.view || choice_.last != pose.last)
    choice_ = {figure, pose.view, pose.last, ChoosePieces(*figure, pose, attachments_)};
  return PlaceChosen(choice_.pieces, pose);
}

void SkeletonPlayer::Configure(const Params& params) {
  // A key left out keeps the present value, and without "skeleton" the loaded figure stays. The
  // animation is only stored here; Awake starts it.
  if (params.contains("skeleton")) setSkeletonName(params.name("skeleton", "figure"));
  timeScale_ = params.value("timeScale", timeScale_);
  sortingOrder_ = params.value("sortingOrder", sortingOrder_);
  startingAnimation_ = params.value("animation", startingAnimation_);
  startingLoop_ = params.value("loop", startingLoop_);
}

void SkeletonAnimation::OnEnable() { WorldDrawings::Add(*this, WorldDrawKind::FigurePart); }

void SkeletonAnimation::OnDisable() { WorldDrawings::Remove(*this); }

void SkeletonPlayer::Awake() {
  // A figure that starts hidden wakes when first shown; what it was told to play while
  // hidden stands, and only a figure told nothing takes its template's animation.
  if (startingAnimation_.empty()) return;
  // Only track 0 counts: something playing on another track does not hold back the starting
  // animation.
  if (state_ && state_->tracks().count(0)) return;
  SetAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonPlayer::Update() {
  if (state_) state_->Update(Time::deltaTime() * timeScale_);
}

}  // namespace engine
