/*
 * Exercises a binary serializer with records that supply from_json and to_json, both in memory and
 * through files. The bytes carry the type's name ahead of the values, so a record can be read back
 * only as the type it was written from. The damage tests begin with valid bytes: cut or extended
 * ones must give none, while randomly changed ones only have to be survived.
 */
#include <gtest/gtest.h>

#include <random>

#include "content/file/simple_binary_serializer.h"
#include "tests/content/content_folders.h"

namespace {

struct Progress {
  std::string player = "";
  std::int64_t coins = 0;
  double ratio = 0;
  bool tutorialDone = false;
  std::vector<std::string> rooms;
  OrderedMap<std::int32_t> levels;
};

// The keys must match those in to_json below; a key spelled differently on one side would leave
// its member at the default after a round trip.
void from_json(const Json& json, Progress& record) {
  json_fields::Read(json, "player", record.player);
  json_fields::Read(json, "coins", record.coins);
  json_fields::Read(json, "ratio", record.ratio);
  json_fields::Read(json, "tutorialDone", record.tutorialDone);
  json_fields::Read(json, "rooms", record.rooms);
  json_fields::Read(json, "levels", record.levels);
}

void to_json(Json& json, const Progress& record) {
  json = Json{{"player", record.player}, {"coins", record.coins}, {"ratio", record.ratio},
              {"tutorialDone", record.tutorialDone}, {"rooms", record.rooms}, {"levels", record.levels}};
}

struct Other {
  std::string player;
};
void from_json(const Json& json, Other& record) { json_fields::Read(json, "player", record.player); }
void to_json(Json& json, const Other& record) { json = Json{{"player", record.player}}; }

Progress Sample() {
  // Each value differs from its member's default, so a field lost on the way is noticed. The coins
  // need more than 32 bits, and 0.25 is exact in binary, which allows a plain equality check.
  Progress progress{"монах 僧", -1234567890123, 0.25, true, {"hall", "tower"}, {}};
  progress.levels.set("hall", 3);
  progress.levels.set("gate", -1);
  return progress;
}

using SimpleBinary = ContentFolders;

TEST_F(SimpleBinary, RoundTripsThroughBytesAndFiles) {
  std::string bytes;
  ASSERT_TRUE(SimpleBinarySerializer::SerializeToBytes(Sample(), bytes));
  const auto back = SimpleBinarySerializer::FromBytes<Progress>(bytes, true);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->player, "монах 僧");
  EXPECT_EQ(back->coins, -1234567890123);
  EXPECT_EQ(back->ratio, 0.25);
  EXPECT_TRUE(back->tutorialDone);
  EXPECT_EQ(back->rooms, (std::vector<std::string>{"hall", "tower"}));
  ASSERT_EQ(back->levels.size(), 2u);
  // "hall" was set before "gate", so it comes first only if insertion order survives; sorted by
  // key, "gate" would lead.
  EXPECT_EQ(back->levels.begin()->first, "hall");
  EXPECT_EQ(*back->levels.find("gate"), -1);

  ASSERT_TRUE(SimpleBinarySerializer::WriteToFileByte(Sample(), (dir() / "save/p.bin").string()));
  EXPECT_EQ(SimpleBinarySerializer::ReadFromFileByte<Progress>((dir() / "save/p.bin").string(), true)->coins,
            -1234567890123);
  EXPECT_FALSE(SimpleBinarySerializer::ReadFromFileByte<Progress>((dir() / "none.bin").string(), true));
  EXPECT_FALSE(SimpleBinarySerializer::ReadFromFileByte<Progress>("", true));
}

TEST_F(SimpleBinary, BytesOfAnotherTypeOrDamagedBytesGiveNone) {
  std::string bytes;
  ASSERT_TRUE(SimpleBinarySerializer::SerializeToBytes(Sample(), bytes));
  // Other shares the key "player" with Progress, so its fields alone would not rule these bytes
  // out; the stored type name has to.
  EXPECT_FALSE(SimpleBinarySerializer::FromBytes<Other>(bytes, false));
  EXPECT_FALSE(SimpleBinarySerializer::FromBytes<Progress>("", false));
  EXPECT_FALSE(SimpleBinarySerializer::FromBytes<Progress>("TSB1", false));
  EXPECT_FALSE(SimpleBinarySerializer::FromBytes<Progress>(bytes + "x", false));
  for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_FALSE(SimpleBinarySerializer::FromBytes<Progress>(bytes.substr(0, cut), false)) << cut;

  // Every byte changed at random either reads back as a Progress or as none, never more.
  std::mt19937 random(11);
  // The seed is fixed, so a failing round can be repeated. A changed position may be hit twice or
  // get its old value back, which is why the result is not asserted.
  for (int round = 0; round < 2000; ++round) {
    std::string mutated = bytes;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes; ++i) mutated[random() % mutated.size()] = static_cast<char>(random());
    (void)SimpleBinarySerializer::FromBytes<Progress>(mutated, false);
  }
}

TEST_F(SimpleBinary, ALengthBeyondTheBytesIsRefusedBeforeAnythingIsMade) {
  std::string bytes;
  ASSERT_TRUE(SimpleBinarySerializer::SerializeToBytes(Other{"x"}, bytes));
  // "TSB1", the type name, then a map that claims four billion entries.
  const std::string name = "Other";
  std::string forged = "TSB1";
  // The length 5 of "Other" is written low byte first. Both counts are built with an explicit size
  // of 4, or the literal's zero bytes would end the string early. No entry follows the claimed
  // count of 4294967295.
  forged += std::string("\x05\x00\x00\x00", 4) + name + "\x08" + std::string("\xFF\xFF\xFF\xFF", 4);
  std::string error;
  EXPECT_FALSE(SimpleBinarySerializer::Decode(forged, "Other", error));
  EXPECT_EQ(error, "damaged");
}

}  // namespace
