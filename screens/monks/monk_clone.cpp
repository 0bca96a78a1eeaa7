/*
 * Fills a roster row by joining two sources: the template gives the name and icon, the saved monk
 * its state and attributes. Init uses the template's key as the index into the saved list, then
 * sets up the wake and gift buttons. Their listeners keep just that index and call the static
 * openers, which need no row and put the number into the data of the panel they open.
 */
#include "screens/monks/monk_clone.h"

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/gl_ui_atlas.h"
#include "screens/frame/kit_colours.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/monk_attributes.h"
#include "screens/monks/ui_monk_bag_panel.h"
#include "screens/monks/ui_wake_up_monk_panel.h"
#include "tables/monk_template.h"
#include "ui_paths/MonkClone.h"
#include "screens/frame/controls.h"

void MonkClone::OpenWakeUp(int monkId) {
  auto wake = std::make_shared<UIWakeUpMonkPanelData>();
  wake->MonkId = monkId;
  PanelManager::instance().Open<UIWakeUpMonkPanel>(0, std::move(wake), true);
}

void MonkClone::OpenGifts(int monkId) {
  auto gifts = std::make_shared<UIMonkBagPanelData>();
  gifts->MonkId = monkId;
  PanelManager::instance().Open<UIMonkBagPanel>(0, std::move(gifts), false);
}

void MonkClone::Init(const MonkTemplate& config, UIMonkPanel*) {
  const std::string id(config.key);
  const std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  // The key must be numeric, as std::stoi throws otherwise. With 5 monks saved, key 4 is the last
  // one shown; key 5 returns below and leaves the row as it was.
  const int index = std::stoi(id);
  if (index < 0 || index >= static_cast<int>(monks.size())) return;
  const MonkData& monk = monks[static_cast<size_t>(index)];
  if (auto* name = controls::Find(gameObject(), ui_paths::MonkClone::Text_Name)) name->GetComponent<engine::Text>()->setText(Localization::Get(std::to_string(config.name)));
  if (auto* icon = controls::Find(gameObject(), ui_paths::MonkClone::Icon))
    if (auto* image = icon->GetComponent<engine::Image>()) GLUIAtlas::ShowSprite(*image, GLUIAtlas::AtlasType::Icon, config.icon, true);
  if (auto* info = controls::Find(gameObject(), ui_paths::MonkClone::Text_Info))
    if (auto* text = info->GetComponent<engine::Text>()) {
      // Each case sets the colour along with the text, so a row filled again does not keep the
      // colour of an earlier state.
      switch (monk.state) {
        case MonkData::kResting: text->setText(Localization::Get("5070")), text->setColor(kit_colours::kInk); break;
        case MonkData::kBusy: text->setText(Localization::Get("5069")), text->setColor(kit_colours::kSignal); break;
        default: text->setText(Localization::Get("5068")), text->setColor(kit_colours::kJade); break;
      }
    }
  if (engine::GameObject* wake = controls::Find(gameObject(), ui_paths::MonkClone::BtnAD)) {
    wake->SetActive(monk.state == MonkData::kResting);
    if (auto* button = wake->GetComponent<engine::Button>()) {
      // Init may run again on this row; clearing first keeps it at one listener.
      button->onClick.RemoveAllListeners();
      // Captures the number and not the monk, because the reference points into a vector whose
      // elements can move when a monk is added.
      button->onClick.AddListener([index] { OpenWakeUp(index); });
    }
  }
  if (engine::GameObject* list = controls::Find(gameObject(), ui_paths::MonkClone::AttList)) ShowMonkAttributes(*list, monk);
  if (engine::GameObject* gift = controls::Find(gameObject(), ui_paths::MonkClone::BtnGift))
    if (auto* button = gift->GetComponent<engine::Button>()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([index] {
        // The bag is read at the tap and not in Init, so items gained since the row was filled
        // count. An absent bag is the same as one without a stack of type 1: the player gets a
        // message and no panel.
        const List<ItemData>& bag = ItemManager::instance().ItemDatas();
        bool hasGift = false;
        if (bag)
          for (const ItemData& stack : *bag) hasGift = hasGift || stack.type() == 1;
        if (!hasGift) return UITipsPanel::Say(Localization::Get("5109"));
        OpenGifts(index);
      });
    }
}
