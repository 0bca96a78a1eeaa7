#pragma once
// The item cell of every item list and grid: an item's icon and a count. What a tap on it
// does depends on the Init it was filled by; each Init replaces the tap handlers of the
// cell's button. Controls: `Cur` (the selection mark), `Icon`, `Badge/Text_Num` (the count
// on its badge).
#include <functional>
#include <string>

#include "frame/save/item_data.h"
#include "screens/frame/list_row.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class Panel;

// What the monk gift list does when a gift cell is tapped.
class MonkBagChooser {
 public:
  virtual ~MonkBagChooser() = default;
  virtual void FlushInfo(const std::string& itemId) = 0;
};

// A begging preparation screen: takes one of an item into the team's bag, or refuses.
class BegBagTaker {
 public:
  virtual ~BegBagTaker() = default;
  virtual bool AddBegItem(const std::string& itemId) = 0;
};

// The farm store screen, redrawn after produce moved to the bag.
class FarmStoreList {
 public:
  virtual ~FarmStoreList() = default;
  virtual void FlushList() = 0;
};

class ItemClone : public ListRow {
 public:
  // The stack's icon and count; a tap opens the item's info.
  void Init(const ItemData& item, Panel* panel);
  void Init(const std::string& id, int count, Panel* panel);
  // "held/needed", red when the bag holds fewer; true when it holds enough. An id the item
  // table lacks leaves the cell as it was and answers false.
  bool InitNeedItem(const ItemData& needed, Panel* panel);
  // The icon alone; a tap opens the item's info.
  void Init_JustShow(const std::string& id, Panel* panel);
  // A gift of the monk gift list: a tap chooses it and marks this cell.
  void InitInMonkBag(const ItemData& item, MonkBagChooser* panel);
  // Food a begging team may take: each accepted tap takes one off the count shown.
  void InitInBegBag(const std::string& id, int count, BegBagTaker* panel);
  // Produce in the farm store: a tap moves one to the bag.
  void InitInFarmBag(const ItemData& stack, FarmStoreList* panel);
  void SetEmpty();
  // Flies the icon off from the cell (nothing for an empty cell).
  void ShowGotAnimation();

  const std::string& ItemId() const { return itemId_; }

 private:
  // Sets the id and icon, hides the mark and shows the badge; false for an unknown id.
  bool Show(const std::string& id);
  void SetCount(const std::string& text);
  engine::Text* Count() const;
  // The cell's button with every earlier handler removed.
  engine::Button* FreshTap() const;
  // The cell's button with `action` as its only handler.
  void OnTap(std::function<void(ItemClone&)> action);
  void TapOpensInfo();

  std::string itemId_;
};
