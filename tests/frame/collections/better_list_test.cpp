/*
 * Drives a growable list whose arrays are handed back to a static pool, one pool for each item
 * type, and checks item order, capacities, array addresses and pool counts. Lists of the same type
 * share that pool, so an array released by one list can turn up inside another, and several tests
 * prove this by comparing Data() pointers. Pooled arrays also age by engine frames, which is why
 * clock and pools are reset around each test. Capacities matter as much as contents here, since
 * the capacity decides which pool line a released array joins.
 */
#include "frame/collections/better_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/time.h"

namespace {

using QZFramework::BetterList;

// The tests count pooled arrays exactly, so leftovers from an earlier test would break them.
// ResetPool acts on one item type at a time: a test that uses a third item type needs its own
// reset in both SetUp and TearDown.
class BetterListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    BetterList<int>::ResetPool();
    BetterList<std::pair<int, char>>::ResetPool();
  }
  void TearDown() override {
    BetterList<int>::ResetPool();
    BetterList<std::pair<int, char>>::ResetPool();
  }
  // Appends 0 to count - 1. On an empty list each item therefore equals its index; on a list that
  // already holds items the values start again from 0.
  static void Fill(BetterList<int>& list, int count) {
    for (int i = 0; i < count; ++i) list.Add(i);
  }
  static void NextFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Time::BeginFrame(1.0f / 60);
  }
};

TEST_F(BetterListTest, GrowsFrom32To64AndPoolsTheOldArray) {
  BetterList<int> list;
  list.Add(7);
  EXPECT_EQ(list.Capacity(), 32);
  // 1 + 31 = 32 items fill the first array exactly, so nothing has been handed to the pool yet.
  Fill(list, 31);
  EXPECT_EQ(BetterList<int>::PooledArrays(32), 0);
  list.Add(99);  // the 33rd
  EXPECT_EQ(list.Capacity(), 64);
  EXPECT_EQ(list.Count(), 33);
  EXPECT_EQ(list[0], 7);
  EXPECT_EQ(list[32], 99);
  EXPECT_EQ(BetterList<int>::PooledArrays(32), 1);

  // The pool holds just the 32-item array now, too short for 100, so this list cannot reuse it.
  BetterList<int> other;
  other.Reserve(100);  // at least 100, desired 64 x floor(100 / 32) = 192
  EXPECT_EQ(other.Capacity(), 192);
}

TEST_F(BetterListTest, ReleasedArraysWaitInTheOrderTheyCame) {
  BetterList<int> a;
  BetterList<int> b;
  a.Add(1);
  b.Add(2);
  // The addresses must be noted before Release, which gives the arrays away; later they identify
  // which array a new list received.
  const int* first = a.Data();
  const int* second = b.Data();
  a.Release();
  b.Release();
  EXPECT_EQ(BetterList<int>::PooledArrays(32), 2);

  // A pooled array joins the end of its length's line and the next list takes the front.
  BetterList<int> c;
  c.Add(3);
  EXPECT_EQ(c.Data(), first);
  BetterList<int> d;
  d.Add(4);
  EXPECT_EQ(d.Data(), second);
  EXPECT_EQ(BetterList<int>::PooledArrays(32), 0);

  // A growing list takes the shortest pooled array that is long enough.
  BetterList<int> big;
  big.Reserve(200);  // at least 200, desired 64 x floor(200 / 32) = 384
  EXPECT_EQ(big.Capacity(), 384);
  const int* bigArray = big.Data();
  big.Release();
  // c holds one item, so 40 more make 41 and it must grow at the 33rd. The 384-item array is the
  // one pooled array long enough, and the first item must survive the move.
  Fill(c, 40);
  EXPECT_EQ(c.Data(), bigArray);
  EXPECT_EQ(c[0], 3);
}

TEST_F(BetterListTest, IdleOddLengthArraysAreDroppedAfter12000Frames) {
  BetterList<int> odd;
  Fill(odd, 5);
  // Trim cuts the array to the item count, giving a length that is not a power of two.
  odd.Trim();
  EXPECT_EQ(odd.Capacity(), 5);
  odd.Release();
  BetterList<int> even;
  even.Add(1);
  even.Release();
  ASSERT_EQ(BetterList<int>::PooledArrays(5), 1);
  ASSERT_EQ(BetterList<int>::PooledArrays(32), 1);

  // 11990 frames plus the 4 in the loop make 11994, short of the limit; the second round ends at
  // 12008, past it.
  NextFrames(11990);
  BetterList<int> probe;
  for (int i = 0; i < 4; ++i) {  // the cleaner looks at one entry a frame
    NextFrames(1);
    probe.Reserve(1);
    probe.Release();
  }
  EXPECT_EQ(BetterList<int>::PooledArrays(5), 1);  // not idle long enough yet

  NextFrames(10);
  for (int i = 0; i < 4; ++i) {
    NextFrames(1);
    probe.Reserve(1);
    probe.Release();
  }
  EXPECT_EQ(BetterList<int>::PooledArrays(5), 0);
  EXPECT_EQ(BetterList<int>::PooledArrays(32), 1);  // powers of two stay
}

TEST_F(BetterListTest, IndexesOutsideTheCountAreErrors) {
  BetterList<int> list;
  Fill(list, 3);
  list.RemoveAt(2);  // the slot stays in the array
  EXPECT_THROW(list[2], std::out_of_range);
  EXPECT_THROW(list[-1], std::out_of_range);
  EXPECT_NO_THROW(list[1] = 5);
  EXPECT_EQ(list[1], 5);
  // A list that never held an item refuses index 0 too.
  BetterList<int> none;
  EXPECT_THROW(none[0], std::out_of_range);
}

TEST_F(BetterListTest, ToArrayIsACopyThatOutlivesTheArraysReuse) {
  BetterList<int> list;
  Fill(list, 5);
  std::vector<int> items = list.ToArray();
  EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 3, 4}));
  // ToArray also trims the list itself, so the array released next has length 5.
  EXPECT_EQ(list.Capacity(), 5);
  list.Release();
  // The next list trimmed to five items takes that very array from the pool.
  BetterList<int> five;
  Fill(five, 5);
  five.Trim();
  five[0] = -1;
  EXPECT_EQ(items[0], 0);

  BetterList<int> empty;
  EXPECT_TRUE(empty.ToArray().empty());
  EXPECT_EQ(empty.Capacity(), 0);
}

TEST_F(BetterListTest, InsertAppendsOutsideTheItemsAndShiftsInside) {
  BetterList<int> list;
  Fill(list, 3);
  // -1 appends 10, giving 0, 1, 2, 10. The count is then 4, so index 7 lies past the end and
  // appends 11. Index 1 is inside, so 12 pushes the rest along.
  list.Insert(-1, 10);
  list.Insert(list.Count() + 3, 11);
  list.Insert(1, 12);
  EXPECT_EQ(list.ToArray(), (std::vector<int>{0, 12, 1, 2, 10, 11}));
}

TEST_F(BetterListTest, InsertRangeChecksBothRanges) {
  BetterList<int> list;
  Fill(list, 3);
  const std::vector<int> source{7, 8, 9};
  // Takes two items from source position 1, so 8 and 9 go in before the old item 1.
  list.InsertRange(1, 1, &source, 2);
  EXPECT_EQ(list.ToArray(), (std::vector<int>{0, 8, 9, 1, 2}));
  list.AddRange(&source, 10);  // the count is the smaller of the two
  EXPECT_EQ(list.Count(), 8);
  // A null source or a count of zero changes nothing and does not throw.
  list.InsertRange(0, nullptr, 3);
  list.InsertRange(0, &source, 0);
  EXPECT_EQ(list.Count(), 8);

  EXPECT_THROW(list.InsertRange(-1, &source, 1), std::out_of_range);
  EXPECT_THROW(list.InsertRange(9, &source, 1), std::out_of_range);
  EXPECT_THROW(list.InsertRange(0, 2, &source, 2), std::out_of_range);  // runs past the source
  EXPECT_THROW(list.InsertRange(0, -1, &source, 1), std::out_of_range);
  EXPECT_EQ(list.Count(), 8);
}

TEST_F(BetterListTest, SearchRemovePopAndClear) {
  BetterList<int> list;
  EXPECT_FALSE(list.Contains(1));
  EXPECT_FALSE(list.Remove(1));
  // Pop on an empty list yields the default item and leaves the count at 0, so a caller cannot
  // tell it from a stored 0 without checking Count first.
  EXPECT_EQ(list.Pop(), 0);
  EXPECT_EQ(list.Count(), 0);
  Fill(list, 4);
  EXPECT_EQ(list.IndexOf(2), 2);
  EXPECT_EQ(list.IndexOf(9), -1);
  EXPECT_TRUE(list.Remove(1));
  EXPECT_EQ(list.Pop(), 3);
  EXPECT_EQ(list.ToArray(), (std::vector<int>{0, 2}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // Clear keeps the array. Its length is 2 because ToArray just trimmed it to the two items left.
  EXPECT_EQ(list.Capacity(), 2);
  int visited = 0;
  // The + 1 makes a visited item of value 0 show up in the sum as well.
  for (int item : list) visited += item + 1;
  EXPECT_EQ(visited, 0);
}

TEST_F(BetterListTest, SortIsStable) {
  BetterList<std::pair<int, char>> list;
  for (const auto& item : std::vector<std::pair<int, char>>{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}}) {
    list.Add(item);
  }
  // The comparer returns a difference, negative when l goes first. Equal keys keep the order they
  // were added in: b, e for 1, then d for 2, then a, c for 3.
  list.Sort([](const auto& l, const auto& r) { return l.first - r.first; });
  std::string order;
  for (const auto& item : list) order += item.second;
  EXPECT_EQ(order, "bedac");
}

}  // namespace
