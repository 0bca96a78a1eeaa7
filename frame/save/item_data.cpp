/*
 * Finds an item's type through its table row; an unset id gives 0.
 */
#include "frame/save/item_data.h"

#include "tables/item_template.h"

int ItemData::type() const {
  const ItemTemplate* row = id ? ItemTemplate::Tem(*id) : nullptr;
  return row ? row->type : 0;
}
