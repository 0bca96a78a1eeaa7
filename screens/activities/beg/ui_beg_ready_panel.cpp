/*
 * Packs food for a begging trip, with one shared body for the team and the solo panel. OpenWith
 * resets the carried slots and fills the bag; from then on, adding or removing an item changes
 * carried first and then has FlushTitleName work out the score and isSuc again. The bag's stock is
 * not touched here, so the cells show stock minus what is carried. Ok checks the score once more
 * and calls SetOut, where each panel starts its own kind of trip.
 */
#include "screens/activities/beg/ui_beg_ready_panel.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "frame/common/game_common.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/activity_data.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/kit_colours.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "simulation/activities/beg/beg_manager.h"
#include "tables/beg_template.h"
#include "tables/item_template.h"

using namespace activity_parts;
using namespace controls;

namespace {

// Slots count from 0 in code and from 1 in the scene, so slot 0 is "Offset/Item1".
std::string Slot(size_t k) { return "Offset/Item" + std::to_string(k + 1); }
std::string Add(size_t k) { return "Offset/Text_Add" + std::to_string(k + 1); }

// The general number format: 2 as "2", 1.5 as "1.5".
std::string General(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

void BegReadyPanel::Setup() {
  engine::GameObject* root = &panel_.gameObject();
  OnTap(root, "Offset/BtnClose", [this] { panel_.Close(); });
  OnTap(root, "Offset/BtnOk", [this] { Ok(); });
  Show(root, "Offset/Item", false);
}

void BegReadyPanel::OpenWith(const std::vector<std::string>& freeMonks) {
  engine::GameObject* root = &panel_.gameObject();
  freeMonks_ = freeMonks;
  for (size_t k = 0; k < monks_; ++k)
    ShowMonkFigure(Part(root, "Offset/Model" + std::to_string(k + 1)),
                   k < freeMonks.size() ? std::atoi(freeMonks[k].c_str()) : 0, "actor_walk");
  // Carried and freeMonks_ must both be set before FlushTitleName below, which scores them.
  // Emptying the slots also makes the full stack counts in FlushBag correct.
  carried.assign(slots_, "");
  for (size_t k = 0; k < slots_; ++k) {
    Show(root, Slot(k) + "/Icon", false);
    OnTap(root, Slot(k), [] {});
  }
  FlushBag();
  FlushTitleName();
  for (size_t k = 0; k < slots_; ++k) SetText(root, Add(k), "");
}

void BegReadyPanel::FlushBag() {
  engine::GameObject* content = panel_.FindControl("Offset/Content");
  engine::GameObject* cell = panel_.FindControl("Offset/Item");
  if (!content || !cell) return;
  int shown = 0;
  for (const ItemData& stack : ItemManager::instance().ItemDatas().value_or(std::vector<ItemData>{})) {
    const std::string id = stack.id.value_or("");
    const ItemTemplate* row = id.empty() ? nullptr : ItemTemplate::Tem(id);
    // Only items of type 2 with a table row are offered. Skipped stacks do not advance shown, so
    // the cells stay without gaps.
    if (!row || row->type != 2) continue;
    engine::GameObject* object = content->GetChild(shown);
    if (!object) {
      object = engine::World::Clone(*cell, content);
      if (!object) break;
      object->transform().setLocalScale({1, 1, 1});
    }
    ++shown;
    object->SetActive(true);
    // FlushItemById later finds the cell by this name, so it has to be the bare item id.
    object->setName(id);
    if (auto* clone = object->GetComponent<ItemClone>()) clone->InitInBegBag(id, stack.num, this);
  }
  for (int i = shown; i < content->childCount(); ++i) content->GetChild(i)->SetActive(false);
}

// Fills the first empty slot: with slots 0 and 2 taken, the item goes to slot 1. False tells the
// caller that nothing was carried because all slots are full.
bool BegReadyPanel::AddBegItem(const std::string& itemId) {
  for (size_t k = 0; k < carried.size(); ++k) {
    if (!carried[k].empty()) continue;
    carried[k] = itemId;
    AddItem(k);
    return true;
  }
  UITipsPanel::Say(Localization::Get("5073"), PanelLayer::Common);
  return false;
}

void BegReadyPanel::AddItem(size_t k) {
  engine::GameObject* root = &panel_.gameObject();
  const ItemTemplate* row = ItemTemplate::Tem(carried[k]);
  Show(root, Slot(k) + "/Icon", true);
  if (row) SetIcon(root, Slot(k) + "/Icon", row->icon);
  OnTap(root, Slot(k), [this, k] { RemoveItem(k); });
  FlushTitleName();
  SetText(root, Add(k), "+" + General(row ? row->value : 0));
}

void BegReadyPanel::RemoveItem(size_t k) {
  if (k >= carried.size() || carried[k].empty()) return;
  engine::GameObject* root = &panel_.gameObject();
  // The id is copied because the slot is cleared before the bag cell is refreshed. FlushItemById
  // counts what is still carried, so clearing later would show one item too few.
  const std::string itemId = carried[k];
  Show(root, Slot(k) + "/Icon", false);
  carried[k].clear();
  SetText(root, Add(k), "");
  OnTap(root, Slot(k), [] {});
  FlushItemById(itemId);
  FlushTitleName();
}

void BegReadyPanel::FlushItemById(const std::string& itemId) {
  engine::GameObject* content = panel_.FindControl("Offset/Content");
  engine::GameObject* cell = content ? content->Find(itemId) : nullptr;
  auto* clone = cell ? cell->GetComponent<ItemClone>() : nullptr;
  if (!clone) return;
  // The same item may fill several slots. With five in stock and two carried, the cell shows 3.
  const int taken = static_cast<int>(std::count(carried.begin(), carried.end(), itemId));
  clone->InitInBegBag(itemId, ItemManager::instance().GetItemNum(itemId) - taken, this);
}

void BegReadyPanel::FlushTitleName() {
  engine::GameObject* root = &panel_.gameObject();
  const float score = BegManager::Score(carried, freeMonks_, monks_);
  // A solo trip has no fixed goal: the score selects the row, so config_ can change with each
  // item. The team keeps the row found in its OnSetup. Without a row the target reads 0, yet isSuc
  // stays false.
  if (Solo()) config_ = BegManager::instance().GetConfigByTotalValue_Solo(score);
  const int target = config_ ? config_->targetValue : 0;
  // Reaching the target exactly is enough: against a target of 10, a score of 10 succeeds and 9.5
  // does not.
  isSuc = config_ && score >= static_cast<float>(target);
  const std::string title = !isSuc ? "5024" : Solo() ? std::string(config_->title) : "5023";
  if (engine::Text* name = controls::GetComputed<engine::Text>(*root, "Offset/Text_Name")) {
    name->setText(Localization::Get(title));
    name->setColor(isSuc ? kit_colours::kCream : kit_colours::kSignal);
  }
  SetText(root, "Offset/Text_Score", Localization::Format(Localization::Get("6828"), {General(score), std::to_string(target)}));
  if (engine::GameObject* ok = Part(root, "Offset/BtnOk"))
    if (auto* plate = ok->GetComponent<engine::Image>())
      plate->setSprite(GLUIAtlas::GetSprite(GLUIAtlas::AtlasType::Game, isSuc ? "btn_red_m" : "btn_hui_s"));
  // The reward preview belongs to the solo panel, whose rewards change with the selected row. It
  // has two places, so further rewards in the row are not shown.
  if (!Solo() || !config_) return;
  const std::vector<std::string> rewards = GameCommon::StringToList_comma(config_->rewardSuc);
  for (size_t i = 0; i < 2; ++i) {
    const std::vector<std::string> pair = GameCommon::StringToList_colon(i < rewards.size() ? rewards[i] : "");
    const ItemTemplate* item = ItemTemplate::Tem(pair[0]);
    if (item) SetIcon(root, "Offset/Reward/R" + std::to_string(i + 1) + "Icon", item->icon);
    SetText(root, "Offset/Reward/Text_Num" + std::to_string(i + 1), pair.size() > 1 ? pair[1] : "");
  }
}

void BegReadyPanel::Ok() {
  // The score is worked out again so that the decision rests on what is carried now. Below the
  // target the tap does nothing more.
  FlushTitleName();
  if (!isSuc) return;
  SetOut();
}

void UIBegReadyPanel::OnSetup() {
  Setup();
  // This must be set before OnOpen, since OpenWith already scores against it.
  config_ = BegTemplate::Tem(data().BegId);
}

void UIBegReadyPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  OpenWith(data().FreeMonks);
  FendrakeHelper::Track("beg", {3, data().BegId});
}

void UIBegReadyPanel::SetOut() {
  // If the trip is refused, the panel stays open with its packed slots, and the map is not opened.
  if (!BegManager::instance().StartTeam(data().BegId, carried, FreeMonks())) return;
  Close();
  PanelManager::instance().Open("UIBegPanel", PanelLayer::Common);
}

void UIBegReadyFreePanel::OnOpen(const std::shared_ptr<PanelData>&) {
  OpenWith(data().FreeMonks);
  PanelManager::instance().Close("UIBegBeginPanel");
}

void UIBegReadyFreePanel::SetOut() {
  if (!BegManager::instance().StartSolo(carried, FreeMonks())) return;
  Close();
  // The map is opened again only if the manager already has it, while the team's version opens it
  // in any case.
  if (PanelManager::instance().Get("UIBegPanel")) PanelManager::instance().Open("UIBegPanel", PanelLayer::Common);
}
