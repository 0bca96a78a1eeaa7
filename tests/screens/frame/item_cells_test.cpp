// Item cells, the item info and the bag, over the game's own templates.
#include <fmt/format.h>

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/items/ui_bag_panel.h"
#include "screens/frame/items/ui_item_info_panel.h"
#include "screens/frame/kit_colours.h"
#include "tables/item_template.h"
#include "tests/screens/support/with_screens.h"

namespace {

// The helpers dereference what they look up without a check, so the bag or the item info must
// already be open when one of them is used.
class ItemCells : public ScreensMapTest {
 protected:
  static ItemManager& Items() { return ItemManager::instance(); }
  // Looks the grid up anew on each call, because the tests close and reopen the bag between
  // checks.
  static engine::GameObject& Grid() {
    return *PanelManager::instance().Get<UIBagPanel>()->FindControl("Offset/Content/Items");
  }
  static ItemClone& Cell(engine::GameObject& grid, int i) { return *grid.GetChild(i)->GetComponent<ItemClone>(); }
  static std::string Count(const ItemClone& cell) {
    return cell.gameObject().Find("Badge/Text_Num")->GetComponent<engine::Text>()->text();
  }
  static bool Shown(const ItemClone& cell, const char* part) { return cell.gameObject().Find(part)->activeSelf(); }
  // A cell of its own, copied from the bag's cell template.
  static ItemClone& LooseCell() {
    // The bag is opened only to reach its cell template and stays open. The clone gets no parent,
    // so it does not count among the grid's children.
    auto* bag = PanelManager::instance().Open<UIBagPanel>();
    engine::GameObject* cell = engine::World::Clone(*bag->FindControl("Offset/Item"), nullptr);
    cell->SetActive(true);
    return *cell->GetComponent<ItemClone>();
  }
  static std::string InfoText(const char* path) {
    return PanelManager::instance().Get<UIItemInfoPanel>()->Control<engine::Text>(path)->text();
  }
};

TEST_F(ItemCells, TheBagGrowsWithItsStacksAndEmptiesTheCellsLeftOver) {
  PanelManager::instance().Open<UIBagPanel>();
  // The number of cells the grid starts with sets the size of the test, so a template with more or
  // fewer cells still makes the grid grow by three.
  const int ready = Grid().childCount();
  ASSERT_GT(ready, 0);
  // Stack i has the id 31 + i and the count i + 1, so index 1 is id 32 and the last one, index
  // ready + 2, holds ready + 3.
  for (int i = 0; i < ready + 3; ++i) Items().AddItem(std::to_string(31 + i), i + 1, true, GetItemSourceType::other);
  // Editing the list directly tells no panel, so the bag is closed and opened again to read it. It
  // now holds ready + 4 stacks, of which ready + 3 have an id.
  Items().ItemDatas()->insert(Items().ItemDatas()->begin() + 1, ItemData(std::string(), 5));  // a stack without an id
  PanelManager::instance().Close<UIBagPanel>();
  harness.Frames(1);

  PanelManager::instance().Open<UIBagPanel>();
  ASSERT_EQ(Grid().childCount(), ready + 3) << "grown by clones, the stack without an id leaving no gap";
  // Id 32 now lies at index 2 of the list but still fills the cell at index 1, because the stack
  // without an id takes no cell.
  EXPECT_EQ(Cell(Grid(), 1).ItemId(), "32");
  EXPECT_EQ(Grid().GetChild(1)->name(), "key32");
  EXPECT_EQ(Count(Cell(Grid(), ready + 2)), std::to_string(ready + 3));

  // Fewer stacks than cells: the rest stay in the grid, empty and still active.
  Items().ItemDatas()->resize(3);
  PanelManager::instance().Close<UIBagPanel>();
  harness.Frames(1);
  PanelManager::instance().Open<UIBagPanel>();
  // The three stacks kept are 31, the one without an id and 32, so cells 0 and 1 are filled and
  // each cell from index 2 on must be empty.
  for (int i = 0; i < Grid().childCount(); ++i) {
    SCOPED_TRACE(i);
    ItemClone& cell = Cell(Grid(), i);
    EXPECT_TRUE(cell.gameObject().activeSelf());
    EXPECT_EQ(cell.ItemId().empty(), i >= 2);
    EXPECT_EQ(Shown(cell, "Icon"), i < 2);
    EXPECT_EQ(Shown(cell, "Badge"), i < 2);
  }
}

TEST_F(ItemCells, ATapOnABagCellOpensItsInfo) {
  Items().AddItem("31", 4, true, GetItemSourceType::other);
  PanelManager::instance().Open<UIBagPanel>();
  Grid().GetChild(0)->GetComponent<engine::Button>()->Press();
  auto* info = PanelManager::instance().Get<UIItemInfoPanel>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->data().ItemKey, "31");
  EXPECT_EQ(InfoText("Offset/Text_Num"), "4");
  // An emptied cell no longer opens anything.
  Cell(Grid(), 0).SetEmpty();
  // The info from the first tap has to be closed before the second, or the last check would see
  // that one still open.
  PanelManager::instance().Close<UIItemInfoPanel>();
  Grid().GetChild(0)->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(PanelOpen("UIItemInfoPanel"));
}

TEST_F(ItemCells, ItemInfoCountsCoinsStarsAndStacks) {
  UserDataManager::instance().SetCoins(BigDecimal("1234567.5"));
  Save().SetStar(37);
  Items().AddItem("31", 6, true, GetItemSourceType::other);
  Items().AddItem("32", 9, false, GetItemSourceType::other);  // the store does not count
  struct Case {
    const char* key;
    const char* shown;
  };
  // Key 1 shows the coins and key 2 the stars. The other keys show what the bag holds, so 32, with
  // nine in the store alone, shows 0.
  for (const Case& c : {Case{"1", "1234567.5"}, Case{"2", "37"}, Case{"31", "6"}, Case{"32", "0"}}) {
    SCOPED_TRACE(c.key);
    auto data = std::make_shared<UIItemInfoPanelData>();
    data->ItemKey = c.key;
    PanelManager::instance().Open<UIItemInfoPanel>(0, data, true);
    EXPECT_EQ(InfoText("Offset/Text_Num"), c.shown);
    // The expected name goes through the table's text id and the localisation, so the check does
    // not depend on the language in use.
    EXPECT_EQ(InfoText("Offset/Title/Name"), Localization::Get(std::to_string(ItemTemplate::Tem(c.key)->item_name)));
    PanelManager::instance().Get<UIItemInfoPanel>()->Control<engine::Button>("BtnMask")->Press();
    EXPECT_FALSE(PanelOpen("UIItemInfoPanel"));
    harness.Frames(1);
  }
}

TEST_F(ItemCells, ABegFoodInfoNamesTheCharmItAdds) {
  const ItemTemplate* food = nullptr;
  // Finds the food by its use instead of a fixed id. If several rows match, the last one is taken,
  // and the assertion below stops the test if none does.
  for (const ItemTemplate* row : ItemTemplate::Dic())
    if (row->item_use == UIItemInfoPanel::kBegFoodUse) food = row;
  ASSERT_NE(food, nullptr);
  auto data = std::make_shared<UIItemInfoPanelData>();
  data->ItemKey = std::string(food->key);
  PanelManager::instance().Open<UIItemInfoPanel>(0, data, true);
  const std::string use = InfoText("Offset/DesUse");
  EXPECT_EQ(use.find("{0}"), std::string::npos) << use;
  // The g format drops trailing zeros, so a value of 5.0 is looked for as 5. The check above makes
  // sure the placeholder was replaced.
  EXPECT_NE(use.find(fmt::format("{:g}", food->value)), std::string::npos) << use;
}

TEST_F(ItemCells, NeededItemsCompareWhatTheBagHolds) {
  Items().AddItem("31", 2, true, GetItemSourceType::other);
  Items().AddItem("32", 5, false, GetItemSourceType::other);  // held in the store only
  struct Case {
    const char* id;
    int needed;
    bool enough;
    const char* shown;
  };
  // One cell serves all the cases, so each call must overwrite the text and colour of the one
  // before, as when 2/2 in cream turns to 2/3 in the signal colour.
  ItemClone& cell = LooseCell();
  for (const Case& c : {Case{"31", 2, true, "2/2"}, Case{"31", 3, false, "2/3"}, Case{"32", 1, false, "0/1"}}) {
    SCOPED_TRACE(std::string(c.id) + " x" + std::to_string(c.needed));
    // The answer is true when the bag holds at least the number needed: 2 of 2 is enough, 2 of 3
    // is not.
    EXPECT_EQ(cell.InitNeedItem(ItemData(c.id, c.needed), nullptr), c.enough);
    EXPECT_EQ(Count(cell), c.shown);
    EXPECT_EQ(cell.gameObject().Find("Badge/Text_Num")->GetComponent<engine::Text>()->color(),
              c.enough ? kit_colours::kCream : kit_colours::kSignal);
  }
  // An id the table lacks keeps what the cell showed and answers no.
  EXPECT_FALSE(cell.InitNeedItem(ItemData("no-such-item", 1), nullptr));
  // The cell takes over the unknown id even though it answers no.
  EXPECT_EQ(cell.ItemId(), "no-such-item");
  EXPECT_EQ(Count(cell), "0/1");
}

// Plays the listener for beg, farm and gift cells at once and records what they tell it. Cells get
// a plain pointer to it, so it must live as long as they can be tapped.
class CountingTaker : public BegBagTaker, public FarmStoreList, public MonkBagChooser {
 public:
  // The id is noted before the answer is given, so refused taps are listed in takes as well.
  bool AddBegItem(const std::string& id) override { return takes.push_back(id), accept; }
  void FlushList() override { ++flushes; }
  void FlushInfo(const std::string& id) override { chosen = id; }
  bool accept = true;
  std::vector<std::string> takes;
  int flushes = 0;
  std::string chosen;
};

TEST_F(ItemCells, BegCellsCountDownWhatTheTeamMayStillTake) {
  ItemClone& cell = LooseCell();
  CountingTaker panel;
  cell.InitInBegBag("31", 2, &panel);
  auto* tap = cell.gameObject().GetComponent<engine::Button>();
  panel.accept = false;
  tap->Press();
  EXPECT_EQ(Count(cell), "2") << "a refused tap changes nothing";
  panel.accept = true;
  tap->Press();
  EXPECT_EQ(Count(cell), "1");
  tap->Press();
  EXPECT_TRUE(cell.ItemId().empty());
  tap->Press();  // empty: no handler is left
  // Three of the four taps reached the panel: the refused one and the two that took the count from
  // 2 to 1 and then to empty.
  EXPECT_EQ(panel.takes, (std::vector<std::string>{"31", "31", "31"}));
  cell.InitInBegBag("31", 0, &panel);
  EXPECT_TRUE(cell.ItemId().empty()) << "nothing left to take makes the cell empty at once";
}

TEST_F(ItemCells, FarmCellsMoveOneFromTheStoreToTheBag) {
  struct Flights {
    int count = 0;
    void Note(engine::Vector3, std::string) { ++count; }
  } flights;
  EventMgr::Register(EventUtil::onShowAnimationGetItem, &flights, &Flights::Note);
  // A reference, not a copy, so it shows the flights counted after this line.
  const int& flown = flights.count;
  Items().AddItem("31", 1, false, GetItemSourceType::other);
  ItemClone& cell = LooseCell();
  CountingTaker panel;
  // The flag false picks the store, where the single item was put. The pointer is dereferenced at
  // once, so the stack must exist here.
  cell.InitInFarmBag(*Items().GetItemData("31", false), &panel);
  auto* tap = cell.gameObject().GetComponent<engine::Button>();
  tap->Press();
  // Moving the last item removes the whole stack, so the lookup gives null and not a stack of
  // zero.
  EXPECT_EQ(Items().GetItemData("31", false), nullptr);
  EXPECT_EQ(Items().GetItemNum("31"), 1);
  EXPECT_EQ(flown, 1);
  EXPECT_EQ(panel.flushes, 1);
  tap->Press();  // the store's stack is gone: nothing moves
  EXPECT_EQ(Items().GetItemNum("31"), 1);
  EXPECT_EQ(panel.flushes, 1);
}

TEST_F(ItemCells, GiftCellsTellTheirChoiceAndMarkIt) {
  ItemClone& cell = LooseCell();
  CountingTaker panel;
  cell.InitInMonkBag(ItemData("45", 3), &panel);
  EXPECT_FALSE(Shown(cell, "Cur"));
  cell.gameObject().GetComponent<engine::Button>()->Press();
  EXPECT_EQ(panel.chosen, "45");
  EXPECT_TRUE(Shown(cell, "Cur"));
  // Filling the same cell again just for show must clear what the gift use left behind: the mark
  // and the badge go, the icon stays.
  cell.Init_JustShow("31", nullptr);
  EXPECT_FALSE(Shown(cell, "Cur"));
  EXPECT_FALSE(Shown(cell, "Badge"));
  EXPECT_TRUE(Shown(cell, "Icon"));
}

}  // namespace
