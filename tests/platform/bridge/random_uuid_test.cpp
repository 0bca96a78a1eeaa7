// Device ids are version-4 UUIDs of the RFC 4122 variant, which any reader of one accepts.
#include "platform/bridge/random_uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

TEST(RandomUuid, EveryIdIsAVersion4UuidAndNoneRepeats) {
  const std::regex version4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = RandomUuid();
    EXPECT_TRUE(std::regex_match(id, version4)) << id;
    EXPECT_TRUE(seen.insert(id).second) << id;
  }
}

}  // namespace
