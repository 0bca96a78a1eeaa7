#pragma once

#include <string>

#include "frame/save/save_types.h"

// An item stack of the bag or the produce store.
#define TEMPLE_ITEM_DATA_FIELDS(X) \
  X(Text, id, std::nullopt)        \
  X(int, num, 0)

class ItemData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_ITEM_DATA_FIELDS)

  ItemData() = default;
  ItemData(std::string _id, int _num) : id(std::move(_id)), num(_num) {}

  // The item table's type of id; 0 when the table has no such row.
  int type() const;

  // Read-only properties come before the fields in the stored text and are dropped when read.
  template <class Visitor>
  void VisitProperties(Visitor&& visit) const {
    visit("type", type());
  }
};
