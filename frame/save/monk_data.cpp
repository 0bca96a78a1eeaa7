/*
 * Fills a new monk from its table row; an id without a row keeps 0 for the attributes and the
 * quality.
 */
#include "frame/save/monk_data.h"

#include "tables/monk_template.h"

MonkData::MonkData(const std::string& monkId, int t) : id(monkId), state(kFree), type(t) {
  if (const MonkTemplate* row = MonkTemplate::Tem(monkId)) {
    att1 = row->att1;
    att2 = row->att2;
    att3 = row->att3;
    quality = row->quality;
  }
}
