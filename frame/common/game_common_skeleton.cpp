/*
 * Restarts skeleton animations from the set-up pose, on interface skeletons and on world ones, and
 * swaps in random expressions. The overloads that take a game object look up its skeleton
 * component, log when there is none, and otherwise pass on to the overload that does the work.
 * That one resets the pose and clears the tracks before it starts the animation, so the former one
 * leaves nothing behind.
 */
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/skeleton_animation.h"
#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"

void GameCommon::ShowGLUISkeleton(engine::SkeletonGraphic& skeleton, std::string_view animationName, bool isLoop,
                                  int trackIndex, float timeScale) {
  skeleton.gameObject().SetActive(true);
  skeleton.setTimeScale(timeScale);
  skeleton.SetToSetupPose();
  // A missing state skips only the clearing; SetAnimation is still called, unlike in
  // ShowSkeletonAnimation.
  if (auto* state = skeleton.AnimationState()) state->ClearTracks();
  skeleton.SetAnimation(trackIndex, animationName, isLoop);
}

void GameCommon::ShowGLUISkeleton(engine::GameObject& element, std::string_view animationName, bool isLoop,
                                  int trackIndex, float timeScale) {
  auto* skeleton = element.GetComponent<engine::SkeletonGraphic>();
  if (!skeleton) {
    Debuger::LogError("no interface skeleton on " + element.Path());
    return;
  }
  ShowGLUISkeleton(*skeleton, animationName, isLoop, trackIndex, timeScale);
}

void GameCommon::ShowSkeletonAnimation(engine::SkeletonAnimation& skeleton, std::string_view animationName,
                                       bool isLoop) {
  skeleton.SetToSetupPose();
  auto* state = skeleton.AnimationState();
  // The pose is already reset here, so a figure without a state stays in its set-up pose.
  if (!state) return;
  state->ClearTracks();
  skeleton.SetAnimation(0, animationName, isLoop);
}

void GameCommon::ShowSkeletonAnimation(engine::GameObject& figure, std::string_view animationName, bool isLoop) {
  auto* skeleton = figure.GetComponent<engine::SkeletonAnimation>();
  if (!skeleton) {
    Debuger::LogError("没有SkeletonAnimation组件");
    return;
  }
  ShowSkeletonAnimation(*skeleton, animationName, isLoop);
}

void GameCommon::ChangeCustomBiaoqing(engine::SkeletonAnimation& skeleton) {
  if (!skeleton.Attachment("biaoqing")) return;
  // Range leaves out its upper bound, hence 7 for six expressions.
  skeleton.SetAttachment("biaoqing", "biaoqing" + std::to_string(engine::Random::Range(1, 7)));
}
