/*
 * Lists the bag's gifts for one monk and spends the chosen one. OnOpen clears the description and
 * hides the OK button, then FlushList fills the rows and picks the first. FlushInfo keeps the pick
 * in itemId, attId and raise, which Confirm later applies to the monk found by using MonkId as an
 * index into the save's list. Without gifts nothing is picked and OK stays hidden.
 */
#include "screens/monks/ui_monk_bag_panel.h"

#include <cmath>
#include <string>

#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/frame/fill_list.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/ui_monk_up_panel.h"
#include "tables/item_template.h"
#include "tables/monk_quality_template.h"
#include "ui_paths/UIMonkBagPanel.h"

namespace {
constexpr auto kContent = ui_paths::UIMonkBagPanel::Offset::Content;
constexpr auto kRow = ui_paths::UIMonkBagPanel::Offset::Item;

// to_string writes six decimals; the trailing zeros go first, then a bare point: 1.500000 becomes
// 1.5 and 10.000000 becomes 10. The point stops the stripping, so the zero of 10 survives.
std::string ValueText(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

void UIMonkBagPanel::OnSetup() {
  controls::OnTap(&gameObject(), ui_paths::UIMonkBagPanel::Offset::BtnClose, [this] { Close(); });
  controls::OnTap(&gameObject(), ui_paths::UIMonkBagPanel::Offset::BtnOk, [this] { Confirm(); });
  // The row is the pattern FillList works from, so it must not show as an entry itself.
  controls::Show(&gameObject(), kRow, false);
}

void UIMonkBagPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  controls::SetText(&gameObject(), ui_paths::UIMonkBagPanel::Offset::Text_Info, "");
  controls::Show(&gameObject(), ui_paths::UIMonkBagPanel::Offset::BtnOk, false);
  FlushList();
}

void UIMonkBagPanel::FlushList() {
  engine::GameObject* content = FindControl(kContent);
  engine::GameObject* row = FindControl(kRow);
  if (!content || !row) return;
  std::vector<ItemData> gifts;
  for (const ItemData& stack : ItemManager::instance().ItemDatas().value_or(std::vector<ItemData>{})) {
    // Stacks with no id or with one the item table lacks are dropped; type 1 is what this list
    // accepts.
    const ItemTemplate* item = ItemTemplate::Tem(stack.id.value_or(""));
    if (item && item->type == 1) gifts.push_back(stack);
  }
  const int shown = FillList(*content, *row, gifts, [](const ItemData& stack) { return stack.id.value_or(""); },
                             [this](engine::GameObject& object, const ItemData& stack) {
                               if (auto* clone = object.GetComponent<ItemClone>()) clone->InitInMonkBag(stack, this);
                             });
  HideRowsFrom(*content, shown);
  if (shown > 0)
    if (auto* first = content->GetChild(0)->GetComponent<ItemClone>()) {
      // FlushInfo clears the Cur mark on every row, so the first row is marked after the call, not
      // before.
      FlushInfo(first->ItemId());
      controls::Show(content->GetChild(0), "Cur", true);
    }
}

void UIMonkBagPanel::FlushInfo(const std::string& id) {
  itemId = id;
  if (engine::GameObject* content = FindControl(kContent))
    for (int i = 0; i < content->childCount(); ++i) controls::Show(content->GetChild(i), "Cur", false);
  const ItemTemplate* item = ItemTemplate::Tem(id);
  if (!item) return;
  attId = item->attId;
  // Cut toward zero because the attributes are whole numbers: 2.7 raises by 2.
  raise = static_cast<int>(std::trunc(item->value));
  std::string info = Localization::Get(std::to_string(item->item_use));
  // Text 6819 is the one that gets the gift's value filled in.
  if (item->item_use == 6819) info = Localization::Format(info, {ValueText(item->value)});
  controls::SetText(&gameObject(), ui_paths::UIMonkBagPanel::Offset::Text_Info, info);
  controls::Show(&gameObject(), ui_paths::UIMonkBagPanel::Offset::BtnOk, true);
}

void UIMonkBagPanel::Confirm() {
  std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  const int id = data().MonkId;
  // Entry 0 is not a monk, and an id at or past the list's size would read outside it. In these
  // cases nothing is spent and the panel stays open.
  if (itemId.empty() || id <= 0 || static_cast<size_t>(id) >= monks.size()) return;
  MonkData& monk = monks[static_cast<size_t>(id)];
  // Slot 0 is a filler so that attribute numbers 1 to 3 index directly; caps and kCapTips below
  // are laid out the same way.
  int* attributes[] = {nullptr, &monk.att1, &monk.att2, &monk.att3};
  if (attId >= 1 && attId <= 3) *attributes[attId] += raise;
  auto up = std::make_shared<UIMonkUpPanelData>();
  up->MonkId = id;
  up->AttId = attId;
  up->Value = raise;
  PanelManager::instance().Open<UIMonkUpPanel>(PanelLayer::Common, std::move(up), true);
  // A copy of its own, so the tracking call after UseItem reports the same gift whatever happens
  // to itemId meanwhile.
  const std::string given = itemId;
  ItemManager::instance().UseItem(given, 1, true, UseItemSourceType::gift);
  if (const MonkQualityTemplate* quality = MonkQualityTemplate::Tem(monk.quality)) {
    // The raise is added first and cut here: 48 plus 5 under a cap of 50 ends at 50 and shows that
    // attribute's tip. All three attributes are checked, not just the raised one, and without a
    // quality row none is capped.
    const int caps[] = {0, quality->att1, quality->att2, quality->att3};
    static const char* const kCapTips[] = {"", "5077", "5078", "5079"};
    for (int att = 1; att <= 3; ++att)
      if (*attributes[att] > caps[att]) {
        *attributes[att] = caps[att];
        UITipsPanel::Say(Localization::Get(kCapTips[att]), PanelLayer::Common);
      }
  }
  UserDataManager& save = UserDataManager::instance();
  save.SetDaily_gift(save.Daily_gift() + 1);
  save.SetCurSendGiftNum(save.CurSendGiftNum() + 1);
  // Comes after the caps, as does the tracking below, so both work with the final attributes.
  if (PanelManager::instance().Get("UIMonkPanel")) PanelManager::instance().Reopen("UIMonkPanel");
  FendrakeHelper::Track("giveItem", {id, given, monk.att1, monk.att2, monk.att3});
  Close();
}
