/*
 * Exercises keyed lookup on the room, sound and fixture tables: Tem finds one row, Lis a filtered
 * list and Dic the whole table. Many expectations compare row pointers rather than contents, which
 * shows that the different routes hand out the same row objects. The tests only read the tables,
 * so they need no set-up and may run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tables/room_template.h"
#include "tables/sound_template.h"
#include "tests/tables/fixture_template.h"

namespace {

// Copies the keys out in row order, so a list of row pointers can be compared with literal keys
// and a wrong order fails too.
template <class Row>
std::vector<std::string> KeysOf(const std::vector<const Row*>& rows) {
  std::vector<std::string> keys;
  for (const Row* row : rows) keys.emplace_back(row->key);
  return keys;
}

TEST(TableMachinery, IntegerAndTextKeysFindTheSameRow) {
  const RoomTemplate* row = RoomTemplate::Tem(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->key, "1");
  EXPECT_EQ(RoomTemplate::Tem("1"), row);
  EXPECT_EQ(RoomTemplate::Tem(std::string("1")), row);
  EXPECT_EQ(RoomTemplate::Tem(std::string_view("1")), row);
  // Integers of other widths and signs end up as the same decimal text: 1L finds "1", 16u finds
  // "16" and -1 finds "-1".
  EXPECT_EQ(RoomTemplate::Tem(1L), row);
  EXPECT_EQ(RoomTemplate::Tem(16u)->key, "16");
  EXPECT_EQ(FixtureTemplate::Tem(-1)->label, "minus");
}

TEST(TableMachinery, MissingRowsAreNull) {
  EXPECT_EQ(RoomTemplate::Tem(17), nullptr);
  EXPECT_EQ(RoomTemplate::Tem(0), nullptr);
  EXPECT_EQ(RoomTemplate::Tem(""), nullptr);
  EXPECT_EQ(RoomTemplate::Tem("01"), nullptr);  // keys compare as exact text
  EXPECT_EQ(RoomTemplate::Tem(3, 4), nullptr);  // the joined key "3:4"
  // A null C string counts as a key that matches nothing. It differs from Lis() with no argument,
  // which lists the whole table.
  EXPECT_EQ(RoomTemplate::Tem(static_cast<const char*>(nullptr)), nullptr);
  EXPECT_TRUE(RoomTemplate::Lis(static_cast<const char*>(nullptr)).empty());
  EXPECT_TRUE(RoomTemplate::Lis(17).empty());
}

TEST(TableMachinery, SeveralKeysAreJoinedWithColons) {
  const SoundTemplate* button = SoundTemplate::Tem("Common", "button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button, SoundTemplate::Tem("Common:button"));
  EXPECT_EQ(FixtureTemplate::Tem("a", "b")->label, "a and b");
}

TEST(TableMachinery, ListTakesRowsWhoseKeyWithAColonBeginsWithThePrefix) {
  struct Case {
    std::vector<std::string> got;
    std::vector<std::string> expected;
  };
  // The colon closes the prefix as well as the key. Prefix "a" becomes "a:", which begins "a:",
  // "a:b:" and "a:bc:"; prefix "a", "b" becomes "a:b:", which "a:bc:" does not begin with.
  const Case cases[] = {
      {KeysOf(RoomTemplate::Lis("1")), {"1"}},  // not "10".."16"
      {KeysOf(RoomTemplate::Lis(1)), {"1"}},
      {KeysOf(RoomTemplate::Lis(12)), {"12"}},
      {KeysOf(FixtureTemplate::Lis("a")), {"a", "a:b", "a:bc"}},
      {KeysOf(FixtureTemplate::Lis("a", "b")), {"a:b"}},
      {KeysOf(FixtureTemplate::Lis("a:b")), {"a:b"}},
      {KeysOf(SoundTemplate::Lis("Common")), {"Common:sound_golden", "Common:button"}},
      {KeysOf(FixtureTemplate::Lis()), {"1", "10", "11", "-1", "a", "a:b", "a:bc"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TableMachinery, ListOfNoKeysIsEveryRowInTableOrder) {
  std::vector<std::string> expected;
  // Counting upwards tells table order from text order, in which "10" would come before "2".
  for (int step = 1; step <= 16; ++step) expected.push_back(std::to_string(step));
  EXPECT_EQ(KeysOf(RoomTemplate::Lis()), expected);
}

TEST(TableMachinery, TableIsBuiltOnceAndRowsAreShared) {
  const auto& first = RoomTemplate::Dic();
  const auto& second = RoomTemplate::Dic();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.size(), 16u);
  std::vector<const RoomTemplate*> rows(first.begin(), first.end());
  EXPECT_EQ(rows, RoomTemplate::Lis());
  EXPECT_EQ(first.Find("7"), RoomTemplate::Tem(7));
  EXPECT_TRUE(first.Contains("16"));
  // Asking for a missing key must not insert it, or the last size check would find 17 rows.
  EXPECT_FALSE(first.Contains("Common:sound_diamonds"));
  EXPECT_FALSE(SoundTemplate::Dic().Contains("Common:sound_diamonds"));
  EXPECT_EQ(RoomTemplate::Dic().size(), 16u);  // a later call adds nothing
}

TEST(TableMachinery, GeneratedFieldsKeepTheirTypesAndValues) {
  static_assert(std::is_same_v<decltype(FixtureTemplate::count), std::int32_t>);
  static_assert(std::is_same_v<decltype(FixtureTemplate::big), std::int64_t>);
  static_assert(std::is_same_v<decltype(FixtureTemplate::rate), float>);
  static_assert(std::is_same_v<decltype(FixtureTemplate::exact), double>);
  static_assert(std::is_same_v<decltype(FixtureTemplate::shown), bool>);
  const FixtureTemplate* one = FixtureTemplate::Tem(1);
  // The value needs more than 32 bits, so a narrowing anywhere on the way would show.
  EXPECT_EQ(one->big, 9000000000LL);
  EXPECT_EQ(one->rate, 0.5f);
  EXPECT_TRUE(one->shown);
  const FixtureTemplate* ten = FixtureTemplate::Tem(10);
  EXPECT_EQ(ten->count, INT32_MIN);
  EXPECT_EQ(ten->big, INT64_MIN);
  EXPECT_EQ(ten->exact, 1e-7);
  EXPECT_FALSE(ten->shown);
  const FixtureTemplate* eleven = FixtureTemplate::Tem(11);
  EXPECT_EQ(eleven->label, "tab\tand\nline\\");
  EXPECT_EQ(eleven->count, INT32_MAX);
  EXPECT_TRUE(eleven->shown);
}

TEST(TableMachinery, NewRowStartsEmpty) {
  // Declared without braces, so the zeros have to come from the members' own initialisers.
  RoomTemplate row;
  EXPECT_TRUE(row.key.empty());
  EXPECT_EQ(row.lock_star, 0);
  FixtureTemplate fixture;
  EXPECT_FALSE(fixture.shown);
  EXPECT_EQ(fixture.exact, 0.0);
}

}  // namespace
