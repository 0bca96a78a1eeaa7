/*
 * Picks the story now open at each spot and stands its figure there. CheckPlot stores the key that
 * CheckPlotByData finds for each spot, then has FlushModel rebuild the figures; OpenPanel uses the
 * stored keys, so it shows what the last CheckPlot found. Complete runs CheckPlot again, since a
 * finished story can open others at any spot.
 */
#include "simulation/activities/story/plot_manager.h"

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/skeleton_animation.h"
#include "engine/world.h"
#include "frame/debug/debuger.h"
#include "frame/save/user_data_manager.h"
#include "simulation/figures/customer.h"
#include "simulation/game_ui.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/plot_template.h"

std::vector<PlotData>& PlotManager::PlotDatas_pos(int spot) {
  UserDataManager& store = UserDataManager::instance();
  switch (spot) {
// Makes one case for each spot in the list, pasting its number onto the accessor's name: spot 2
// calls PlotDatas_pos2. Other numbers fall through to the first spot's list.
#define TEMPLE_SPOT_CASE(P) \
  case P: return store.PlotDatas_pos##P();
    TEMPLE_STORY_SPOTS(TEMPLE_SPOT_CASE)
#undef TEMPLE_SPOT_CASE
  }
  return store.PlotDatas_pos1();
}

const std::string& PlotManager::CurPosKey(int spot) const {
  static const std::string none;
  return spot >= 1 && spot <= kSpots ? curPosKeys_[static_cast<size_t>(spot - 1)] : none;
}

void PlotManager::CheckPlot() {
  for (int spot = 1; spot <= kSpots; ++spot) curPosKeys_[static_cast<size_t>(spot - 1)] = CheckPlotByData(PlotDatas_pos(spot));
  for (int spot = 1; spot <= kSpots; ++spot) FlushModel(spot, curPosKeys_[static_cast<size_t>(spot - 1)]);
}

std::string PlotManager::CheckPlotByData(const std::vector<PlotData>& list) {
  const int stars = UserDataManager::instance().Star();
  for (const PlotData& story : list) {
    // List order decides among the open stories. With 10 stars, a story that needs 12 is passed
    // over and a later one that needs 8 can be chosen.
    if (story.isComplete || story.needStar > stars) continue;
    const std::string pre = story.pre.value_or("0");
    // A missing "pre" or "0" means no story has to come first.
    if (pre == "0" || IsComplete(pre)) return story.key.value_or("");
  }
  return "";
}

bool PlotManager::IsComplete(const std::string& key) {
  for (int spot = 1; spot <= kSpots; ++spot)
    for (const PlotData& story : PlotDatas_pos(spot))
      if (story.key == key) return story.isComplete;
  // A key found at no spot counts as not complete, so a story waiting for it stays closed.
  return false;
}

void PlotManager::FlushModel(int spot, const std::string& key) {
  GameMap* map = GlobalManager::instance().GameMap();
  if (!map || spot < 1 || spot > static_cast<int>(map->PlotPositions.size())) return;
  engine::GameObject* place = map->PlotPositions[static_cast<size_t>(spot - 1)].get();
  if (!place) return;
  if (key.empty()) {
    place->SetActive(false);
    return;
  }
  place->SetActive(true);
  engine::GameObject* holder = place->Find("Model");
  if (!holder) {
    Debuger::LogError("story spot " + place->name() + " has no Model to stand a figure in");
    return;
  }
  const auto& old = holder->children();
  for (auto it = old.rbegin(); it != old.rend(); ++it) {
    // Gone from sight now; the object itself goes at the end of the frame.
    (*it)->SetActive(false);
    engine::World::Destroy(it->get());
  }
  const PlotTemplate* row = PlotTemplate::Tem(key);
  if (!row) return;
  engine::GameObject* figure = engine::World::InstantiateResource("Prefabs/" + std::string(row->modelName), holder);
  if (!figure) return;
  // Taps go to the spot's own collider.
  if (auto* collider = figure->GetComponent<engine::BoxCollider>()) collider->setEnabled(false);
  figure->transform().setLocalPosition(engine::Vector3::Zero());
  figure->transform().setLocalScale(engine::Vector3::One());
  if (auto* visitor = figure->GetComponent<Customer>()) {
    if (engine::SkeletonAnimation* back = visitor->animator_back_.get()) back->gameObject().SetActive(false);
    if (engine::SkeletonAnimation* front = visitor->animator_.get()) {
      front->gameObject().SetActive(true);
      front->SetAnimation(0, kIdle, true);
    }
  }
}

void PlotManager::OpenPanel(int spot) {
  // Any number outside the spots, such as 0, opens the first one.
  if (spot < 2 || spot > kSpots) spot = 1;
  GameUi::Current().Open(to_open::Plot{CurPosKey(spot)});
}

void PlotManager::Complete(const std::string& key) {
  for (int spot = 1; spot <= kSpots; ++spot)
    for (PlotData& story : PlotDatas_pos(spot))
      if (story.key == key) story.isComplete = true;
  CheckPlot();
}
