/*
 * Runs the farm screen, with its working monks on one side and the store of what they produced on
 * the other. Slot records live in the save data; FlushRole draws one of them, and Update keeps the
 * running times, the output bar and the speed text current. Sending a monk takes two steps, since
 * AddRole notes the slot and the answer arrives later as an event. The store is drawn by
 * FlushList, which each change to it here ends with, and which also refreshes the capacity.
 */
#include "screens/activities/farm_store/ui_form_panel.h"

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/frame/kit_colours.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/ui_choose_monk_panel.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/global_template.h"
#include "tables/miner_template.h"
#include "ui_paths/UIFarmClearPanel.h"
#include "ui_paths/UIFormPanel.h"

using namespace activity_parts;
using namespace controls;

namespace {

// The chooser's event carries a type, and OnChooseMonkSuc ignores answers with any other number.
constexpr int kMinerChooser = 5;
constexpr auto kItems = ui_paths::UIFormPanel::Offset::Store::Content::Items;

float Global(const char* name) {
  const GlobalTemplate* row = GlobalTemplate::Tem(name);
  return row ? row->goobal_num : 0;
}

// Role objects count from 0 but the add buttons from 1, so slot 0 pairs "role0" with "BtnAdd1".
std::string Role(int i) { return "Offset/Roles/role" + std::to_string(i); }

WorkMonkData* Miner(int i) {
  std::vector<WorkMonkData>& miners = UserDataManager::instance().MinerMonkDatas();
  return i >= 0 && static_cast<size_t>(i) < miners.size() ? &miners[static_cast<size_t>(i)] : nullptr;
}

// A monk's id is its position in the list, and 0 stands for nobody, so it is refused like an id
// past the end. The pointer goes stale when the list grows; fetch it again after calls that may
// add monks.
MonkData* MonkAt(int id) {
  std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  return id > 0 && static_cast<size_t>(id) < monks.size() ? &monks[static_cast<size_t>(id)] : nullptr;
}

}  // namespace

void UIFormPanel::OnSetup() {
  engine::GameObject* root = &gameObject();
  OnTap(root, ui_paths::UIFormPanel::Offset::BtnClose, [this] { Close(); });
  OnTap(root, ui_paths::UIFormPanel::Offset::BtnSpeed, [] { PanelManager::instance().Open("UIAddFarmSpeedPanel", PanelLayer::Common, nullptr, true); });
  for (int i = 0; i < kSlots; ++i) {
    OnTap(root, "Offset/RoleBtns/BtnAdd" + std::to_string(i + 1), [this, i] { AddRole(i); });
    OnTap(root, Role(i) + "/Info/" + std::to_string(i), [this, i] { BackRole(i); });
  }
  OnTap(root, ui_paths::UIFormPanel::Offset::Store::BtnUp, [] {
    if (UserDataManager::instance().MinerLv() >= static_cast<int>(MinerTemplate::Dic().size()))
      UITipsPanel::Say(Localization::Get("5017"), PanelLayer::Common);
  });
  OnTap(root, ui_paths::UIFormPanel::Offset::Store::BtnClear, [this] {
    auto confirm = std::make_shared<UIFarmClearPanelData>();
    // The confirmation may outlive this panel, so its callback goes through a handle and does
    // nothing once the store is gone.
    engine::Handle<engine::Component> self = handle();
    confirm->Callback = [self] {
      if (auto* store = dynamic_cast<UIFormPanel*>(self.get())) store->FlushList();
    };
    PanelManager::instance().Open("UIFarmClearPanel", PanelLayer::Common, std::move(confirm), true);
  });
  OnTap(root, ui_paths::UIFormPanel::Offset::Store::BtnGet, [this] { GetAll(); });
}

void UIFormPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  FlushTop();
  FlushList();
  // Opening an open panel again only redraws it. Without this flag the handlers would be
  // registered a second time, while OnClose removes them once.
  if (registered_) return;
  registered_ = true;
  EventMgr::Register(EventUtil::onFlushFormTop, this, &UIFormPanel::FlushTop);
  EventMgr::Register(EventUtil::onFlushFormList, this, &UIFormPanel::FlushList);
  EventMgr::Register(EventUtil::onChooseMonkSuc, this, &UIFormPanel::OnChooseMonkSuc);
}

void UIFormPanel::OnClose() {
  if (!registered_) return;
  EventMgr::Unregister(EventUtil::onFlushFormTop, this, &UIFormPanel::FlushTop);
  EventMgr::Unregister(EventUtil::onFlushFormList, this, &UIFormPanel::FlushList);
  EventMgr::Unregister(EventUtil::onChooseMonkSuc, this, &UIFormPanel::OnChooseMonkSuc);
  registered_ = false;
}

void UIFormPanel::FlushTop() {
  for (int i = 0; i < kSlots; ++i) FlushRole(i);
}

void UIFormPanel::FlushRole(int i) {
  const WorkMonkData* miner = Miner(i);
  if (!miner) return;
  engine::GameObject* root = &gameObject();
  // A slot has three states: empty with monkId 0, finished with a monk and no time left, or
  // working. Everything is hidden first, and each state then shows its own parts, so nothing
  // remains from the state before.
  const bool finished = miner->monkId != 0 && miner->curCountdown <= 0;
  ShowMonkFigure(Part(root, Role(i) + "/Model"), miner->monkId, finished ? "actor_read" : "actor_farm");
  Show(root, "Offset/RoleBtns/BtnAdd" + std::to_string(i + 1), false);
  Show(root, Role(i), false);
  Show(root, Role(i) + "/Info/Image/Text_End", false);
  Show(root, Role(i) + "/Info/Image/Text_Time", false);
  if (miner->monkId == 0) {
    Show(root, "Offset/RoleBtns/BtnAdd" + std::to_string(i + 1), true);
    return;
  }
  Show(root, Role(i), true);
  if (finished) {
    Show(root, Role(i) + "/Info/Image/Text_End", true);
    UITipsPanel::Say(Localization::Get("5075"), PanelLayer::Common);
    return;
  }
  Show(root, Role(i) + "/Info/Image/Text_Time", true);
  SetText(root, Role(i) + "/Info/Image/Text_Time", GameCommon::TransTimeSecondIntToString(miner->curCountdown, true));
}

void UIFormPanel::Update() {
  engine::GameObject* root = &gameObject();
  for (int i = 0; i < kSlots; ++i)
    if (const WorkMonkData* miner = Miner(i); miner && miner->monkId > 0 && miner->curCountdown > 0)
      SetText(root, Role(i) + "/Info/Image/Text_Time", GameCommon::TransTimeSecondIntToString(miner->curCountdown, true));
  GameMap* map = GlobalManager::instance().GameMap();
  // Without a map the value is -1, which hides the bar just as a finished countdown does.
  const float left = map ? map->FarmGetItemCD : -1;
  Show(root, ui_paths::UIFormPanel::Offset::Slider, left > 0);
  if (left > 0)
    if (engine::GameObject* fill = Part(root, ui_paths::UIFormPanel::Offset::Slider::Fill))
      if (auto* image = fill->GetComponent<engine::Image>()) {
        // A higher speed shortens the period, and the bar fills as the time left falls. A base of
        // 60 at speed 2 gives 30; with 12 left the fill is (30 - 12) / 30 = 0.6. A missing table
        // row makes the period 0 and the bar empty.
        const float period = Global("formOutputCD") / static_cast<float>(UserDataManager::MinerSpeed);
        image->setFillAmount(period > 0 ? (period - left) / period : 0);
      }
  std::string speed = Localization::Get("5076");
  if (UserDataManager::MinerBuffTime > 0) speed += GameCommon::TransTimeSecondIntToString(UserDataManager::MinerBuffTime, true);
  SetText(root, ui_paths::UIFormPanel::Offset::BtnSpeed::speedText, speed);
}

void UIFormPanel::AddRole(int i) {
  // The chooser's answer names the monk but not the slot, so the slot is remembered here until
  // OnChooseMonkSuc reads it.
  curIndex = i;
  auto choose = std::make_shared<UIChooseMonkPanelData>();
  choose->type = ChooseMonkTODO::miner;
  PanelManager::instance().Open<UIChooseMonkPanel>(PanelLayer::Common, std::move(choose), true);
}

void UIFormPanel::OnChooseMonkSuc(int type, int monkId) {
  if (type != kMinerChooser) return;
  WorkMonkData* miner = Miner(curIndex);
  MonkData* monk = MonkAt(monkId);
  // Slot and monk are both checked before either is written, so a bad id cannot leave a slot
  // filled without its monk marked busy.
  if (!miner || !monk) return;
  miner->monkId = monkId;
  monk->state = MonkData::kBusy;
  // The working time grows with the monk's att1: a table value of 60 and an att1 of 5 give 60 * 5
  // + 1 = 301.
  miner->curCountdown = Global("monkFormData") * static_cast<float>(monk->att1) + 1;
  UITipsPanel::Say(Localization::Format(Localization::Get("5013"), {MonkName(monkId)}));
  FlushRole(curIndex);
  EventMgr::Notify(EventUtil::onFlushRoomHud);
}

void UIFormPanel::BackRole(int i) {
  WorkMonkData* miner = Miner(i);
  if (!miner || miner->monkId == 0) {
    Debuger::LogError("UIFormPanel: miner slot " + std::to_string(i) + " holds nobody to call back");
    return;
  }
  const int id = miner->monkId;
  // The bed first: reading a room's list may add monks, which moves the monk list.
  const float bed = static_cast<float>(GlobalManager::instance().GetMonkBuffValue(id));
  if (MonkData* monk = MonkAt(id)) {
    monk->state = MonkData::kResting;
    // A bed value of 3 gives a countdown of 180.
    monk->sleepCountdown = bed * 60;
  }
  UITipsPanel::Say(Localization::Format(Localization::Get("5014"), {MonkName(id)}));
  // The slot is emptied only after its id was copied, as the monk and the tip still need it.
  // FlushRole then finds monkId 0 and shows the add button.
  miner->monkId = 0;
  miner->curCountdown = 0;
  FlushRole(i);
  UserDataManager& save = UserDataManager::instance();
  // The daily count rises with each monk called back, whether or not the work time had run out.
  save.SetDaily_miner(save.Daily_miner() + 1);
  EventMgr::Notify(EventUtil::onFlushFarmRed);
}

void UIFormPanel::FlushList() {
  engine::GameObject* items = FindControl(kItems);
  if (!items) return;
  int k = 0;
  for (const ItemData& stack : ItemManager::instance().MinerItemDatas().value_or(std::vector<ItemData>{})) {
    if (stack.id.value_or("").empty()) continue;
    // The cells already exist in the scene and are not cloned, so their number limits the kinds on
    // show. Stacks without an id take no cell, because k moves on only for those that are drawn.
    engine::GameObject* cell = items->GetChild(k);
    if (!cell) {
      Debuger::LogError("UIFormPanel: the store shows no more than " + std::to_string(k) + " kinds");
      break;
    }
    ++k;
    cell->SetActive(true);
    cell->setName("key" + *stack.id);
    if (auto* clone = cell->GetComponent<ItemClone>()) clone->InitInFarmBag(stack, this);
  }
  // Cells past the last stack are emptied rather than hidden, so the grid keeps its shape.
  for (int i = k; i < items->childCount(); ++i)
    if (auto* clone = items->GetChild(i)->GetComponent<ItemClone>()) clone->SetEmpty();
  FlushCapacity();
}

void UIFormPanel::FlushCapacity() {
  UserDataManager& save = UserDataManager::instance();
  // The saved capacity is brought in line with the level's row at each refresh; if the level has
  // no row, the saved value stays.
  if (const MinerTemplate* level = MinerTemplate::Tem(save.MinerLv())) save.SetMinerCapacity(level->value);
  const int held = ItemManager::instance().GetCurFarmItemNum();
  if (engine::Text* text = controls::Get<engine::Text>(gameObject(), ui_paths::UIFormPanel::Offset::Store::Text_Capacity)) {
    text->setText(Localization::Get("5005") + ":" + std::to_string(held) + "/" + std::to_string(save.MinerCapacity()));
    // The signal colour starts when the store is exactly full: 49/50 is still cream, 50/50 is not.
    text->setColor(held < save.MinerCapacity() ? kit_colours::kCream : kit_colours::kSignal);
  }
}

void UIFormPanel::GetAll() {
  List<ItemData>& store = ItemManager::instance().MinerItemDatas();
  if (!store || store->empty()) return;
  // The loop walks a copy, because taking items out may change the list it would be reading.
  const std::vector<ItemData> stacks = *store;
  for (auto it = stacks.rbegin(); it != stacks.rend(); ++it) {
    if (it->num <= 0) continue;
    const std::string id = it->id.value_or("");
    // Items are added only after UseItem has accepted the same number, so a refused stack is not
    // gained.
    if (ItemManager::instance().UseItem(id, it->num, false, UseItemSourceType::other))
      ItemManager::instance().AddItem(id, it->num, true, GetItemSourceType::farm);
  }
  // The animation is started before FlushList, which then redraws the cells from what is left.
  if (engine::GameObject* items = FindControl(kItems))
    for (int i = 0; i < items->childCount(); ++i)
      if (auto* clone = items->GetChild(i)->GetComponent<ItemClone>()) clone->ShowGotAnimation();
  FlushList();
}

void UIFarmClearPanel::OnSetup() {
  for (const char* path : {"Offset/BtnClose", "BtnMask"}) OnTap(&gameObject(), path, [this] { Close(); });
  OnTap(&gameObject(), ui_paths::UIFarmClearPanel::Offset::BtnOk, [this] {
    // The store has to be emptied before the callback, which redraws the farm screen from it. The
    // callback is optional.
    ItemManager::instance().MinerItemDatas() = std::vector<ItemData>{};
    if (data().Callback) data().Callback();
    Close();
  });
}

void UIAddFarmSpeedPanel::OnSetup() {
  // Both controls do the same, so a tap on the mask closes the panel just like the button.
  for (const char* path : {"Offset/BtnClose", "BtnMask"}) OnTap(&gameObject(), path, [this] { Close(); });
}
