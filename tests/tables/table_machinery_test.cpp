#include <gtest/gtest.h>

#include "tables/room_template.h"

TEST(TableMachinery, Smoke) {
  EXPECT_EQ(RoomTemplate::Tem(1), RoomTemplate::Tem("1"));
  EXPECT_EQ(RoomTemplate::Lis().size(), 16u);
}
