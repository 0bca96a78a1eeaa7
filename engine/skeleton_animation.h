#pragma once
// A figure's skeleton: named skeleton data, a set-up pose, an animation state advanced by
// scaled frame time × timeScale. SkeletonAnimation is the one drawn in the world,
// SkeletonGraphic the one drawn in the interface; they behave alike, and both draw the
// figure their data describes (its body and parts) in the pose of what their tracks
// play. While a test keeps the SkeletonJournal, every animation set is written to it so
// that the test can check what played; the game never keeps it, so it does not grow
// over a long play.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/figures/figure_look.h"
#include "engine/figures/pose.h"
#include "engine/skeleton_animation_state.h"

namespace engine {

class SkeletonData;
struct FigurePiece;

class SkeletonPlayer : public Component {
 public:
  const std::string& skeletonName() const { return skeletonName_; }
  // Loads the skeleton's data; without data the player has no animation state.
  void setSkeletonName(std::string name);

  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }

  // Null while the skeleton has no data.
  SkeletonAnimationState* AnimationState() { return state_.get(); }
  // Puts every bone back where the skeleton was drawn and every part back in its own
  // look; counted for tests.
  void SetToSetupPose() {
    ++setupPoses_;
    Wear({});
  }
  int setupPoseCount() const { return setupPoses_; }

  // AnimationState()->SetAnimation, recorded in the journal; null without state or animation.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
  // The animation a track plays now; empty when none.
  std::string CurrentAnimation(int track = 0) const;

  // Among the world's drawings, a higher order is drawn over a lower one.
  int sortingOrder() const { return sortingOrder_; }
  // What the figure looks like; null when its data names no body.
  const FigureLook* look() const;
  // Has the part (slot) wear one of its attachments, or its own look by the part's own
  // name. A part or attachment the figure lacks is logged and changes nothing.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  // The attachment the part wears now (the part's own name for its own look); none when
  // the figure has no such part.
  std::optional<std::string> Attachment(std::string_view slot) const;
  // The figure as it stands now, in its body's pixels, in drawing order; empty without
  // a look.
  std::vector<FigurePiece> Pieces() const;

  // "skeleton": data name; "timeScale"; "sortingOrder"; "animation" (with "loop", true
  // unless given) plays on track 0 from the start.
  void Configure(const Params& params) override;
  void Awake() override;
  void Update() override;

 private:
  std::string skeletonName_;
  const SkeletonData* data_ = nullptr;
  std::unique_ptr<SkeletonAnimationState> state_;
  void Wear(Attachments attachments);

  Attachments attachments_;
  // The parts last chosen, and what they were chosen for.
  struct Choice {
    const FigureLook* look = nullptr;
    std::string view;
    const BodyAnimation* last = nullptr;
    std::vector<ChosenPiece> pieces;
  };
  mutable Choice choice_;
  float timeScale_ = 1;
  int setupPoses_ = 0;
  int sortingOrder_ = 0;
  std::string startingAnimation_;
  bool startingLoop_ = true;
};

// A figure standing in the world, among the world's drawings while it is enabled.
class SkeletonAnimation : public SkeletonPlayer {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
class SkeletonGraphic : public SkeletonPlayer {};

struct SkeletonRecord {
  std::string object;  // the object's path in the scene
  std::string skeleton;
  std::string animation;
  bool loop = false;
  int track = 0;
  bool operator==(const SkeletonRecord&) const = default;
};

class SkeletonJournal {
 public:
  // Off until asked for; turning it off also forgets what it holds.
  static void Keep(bool keep);
  static const std::vector<SkeletonRecord>& Records();
  // Recorded only while the journal is kept.
  static void Add(SkeletonRecord record);
  static void Clear();
};

}  // namespace engine
