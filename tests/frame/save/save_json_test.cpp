/*
 * Pins the text form of the save, in both directions. The writer's output is compared with exact
 * strings, since saved games depend on member names, order and number format, and the reader is
 * then fed the writer's output and hand-made texts. Reading has three outcomes: a value is taken,
 * a slot number out of range is dropped with a logged error, or the whole text is refused with
 * SaveFormatError. The last tests cover calendar days and the limits on nesting and size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "frame/save/save_codec.h"
#include "frame/save/save_json_reader.h"
#include "frame/save/save_json_writer.h"
#include "frame/save/user_data.h"
#include "tests/frame/support/log_capture.h"

namespace {

TEST(SaveJson, FloatsInTheGeneralFormWithSevenDigits) {
  // Seven significant digits decide the form: 1234567 fits as it is, while 12345678 has eight and
  // becomes 1.234568E+07. Small values turn to an exponent below 0.0001. The literal 9999999.5f is
  // already 10000000 as a float, because floats of that size step by whole numbers. Infinity is
  // written as the largest finite float.
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {5, "5"},          {-1, "-1"},          {0, "0"},          {20000000, "2E+07"},    {1234.5678f, "1234.568"},
      {0.0277f, "0.0277"}, {0.00001f, "1E-05"}, {0.0001f, "0.0001"}, {1234567, "1234567"}, {12345678, "1.234568E+07"},
      {9999999.5f, "1E+07"}, {-0.5f, "-0.5"},  {1e-10f, "1E-10"},  {3.4e38f, "3.4E+38"},  {100, "100"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},  // a broken countdown must not break the save
      {std::numeric_limits<float>::infinity(), "3.402823E+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveJsonWriter::FormatFloat(c.value), c.text) << c.value;
}

TEST(SaveJson, TextsEscapeEverythingOutsidePrintableAscii) {
  ItemData item("\"\\/\b\t\n\f\r\v\x7F" "a\xE5\xAF\xBA\xF0\x9F\x99\x8F", 1);
  EXPECT_EQ(SaveJsonWriter::Write(item),
            R"({"type":0,"id":"\"\\/\b\t\n\f\r\u000B\u007Fa\u5BFA\uD83D\uDE4F","num":1})");
  // An absent id is written as null, which is distinct from an empty text.
  item.id.reset();
  EXPECT_EQ(SaveJsonWriter::Write(item), R"({"type":0,"id":null,"num":1})");
  item.id = "\xFF";  // broken UTF-8 is written as the replacement character
  EXPECT_EQ(SaveJsonWriter::Write(item), R"({"type":0,"id":"\uFFFD","num":1})");
}

// A slot's numbers make a table key by arithmetic: one outside its two digits is refused
// where it is read, and never reaches the key.
TEST(SaveJson, SlotNumbersOutsideTheirRangeAreRefusedWhenRead) {
  // A refused number leaves the member at its constructor value, 1 for primaryId and 0 for the
  // other two, and the rest of the slot is still read. So 99 is kept, while 100 gives level 0 and
  // one error.
  const struct Case {
    const char* slot;
    int primaryId, level, unlocked;
    const char* logged;  // empty: nothing refused
  } cases[] = {
      {R"({"primaryId":2,"curSecondaryId":99,"unlockSecondaryNum":3})", 2, 99, 3, ""},
      {R"({"primaryId":2,"curSecondaryId":2147483647,"unlockSecondaryNum":3})", 2, 0, 3,
       "record.eqDatas_room3[1].curSecondaryId 2147483647 is outside 0 to 99"},
      {R"({"primaryId":2,"curSecondaryId":100})", 2, 0, 0, "record.eqDatas_room3[1].curSecondaryId 100"},
      {R"({"primaryId":-2147483648,"curSecondaryId":1})", 1, 1, 0, "record.eqDatas_room3[1].primaryId -2147483648"},
      {R"({"primaryId":3,"unlockSecondaryNum":-1})", 3, 0, 0, "record.eqDatas_room3[1].unlockSecondaryNum -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    LogCapture logs;
    // The slot under test comes second, after a valid one, so the logged path has to name index 1
    // and the first slot must add no error of its own.
    const UserData record = SaveJsonReader::Read<UserData>(
        std::string(R"({"eqDatas_room3":[{"primaryId":1,"curSecondaryId":1},)") + c.slot + "]}");
    ASSERT_TRUE(record.eqDatas_room3);
    ASSERT_EQ(record.eqDatas_room3->size(), 2u);
    const EquipmentData& slot = record.eqDatas_room3->at(1);
    EXPECT_EQ(slot.primaryId, c.primaryId);
    EXPECT_EQ(slot.curSecondaryId, c.level);
    EXPECT_EQ(slot.unlockSecondaryNum, c.unlocked);
    const auto errors = logs.Errors();
    if (std::string(c.logged).empty()) {
      EXPECT_TRUE(errors.empty());
    } else {
      ASSERT_EQ(errors.size(), 1u);
      // The expected text is only searched for, as some cases give just the start of the message.
      EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
    }
  }
}

TEST(SaveJson, RecordsListsAndDates) {
  // The whole string is compared, so member order and spelling, isDestory included, are fixed as
  // stored. The type is written as its number, 2.
  EquipmentData slot;
  slot.curSecondaryId = 1;
  slot.unlockSecondaryNum = 1;
  slot.type = EquipmentType::selfServiceMachine;
  EXPECT_EQ(SaveJsonWriter::Write(slot),
            R"({"primaryId":1,"curSecondaryId":1,"unlockSecondaryNum":1,"type":2,"isDestory":false,"tileIndex":0,"isRotate":false})");
  BegData beg;
  beg.OutMonkId = std::vector<int>{3, -4};
  EXPECT_EQ(SaveJsonWriter::Write(beg), R"({"Id":1,"CurBegNum":0,"CountDown":0,"IsDoing":false,"IsSuc":false,"OutMonkId":[3,-4]})");

  UserData data;
  // The 700 milliseconds are there to show that the stored date keeps whole seconds only.
  data.lastLeaveDate = DateTime{2026, 3, 3, 14, 5, 9, 700};
  const std::string json = SaveJsonWriter::Write(data);
  // Searching backwards from position 0 can match only at the start, so this checks the opening
  // members and their order.
  EXPECT_EQ(json.rfind(R"({"totalCoin":"0","totalCoin_accumulated":"0","totalExp":0,"level":1,)", 0), 0u);
  EXPECT_NE(json.find(R"("lastLeaveDate":"03/03/2026 14:05:09","lastRefreshDaliyDate":"01/01/0001 00:00:00")"),
            std::string::npos);
  // The closing brace in the expected text makes these two the last members of the record.
  EXPECT_NE(json.find(R"("curCustomerIds_Task":null,"customerTaskDatas":null})"), std::string::npos);
  for (const char* gap : {"\n", ": ", ", ", "{ ", " }"}) EXPECT_EQ(json.find(gap), std::string::npos) << gap;
}

TEST(SaveJson, ReadsBackWhatItWrites) {
  UserData data;
  // The first-run values also create the lists that are dereferenced below.
  data.SetDefaultData();
  // This has more digits than a double can hold, so it survives only if the coins travel as text.
  data.totalCoin = "123456789012345678901234567890.5";
  data.cumulativeTime = 1234.5678f;
  data.offlineMoney = 20000000;
  data.abTest = "\xE5\xAF\xBA\xF0\x9F\x99\x8F \"q\"";
  data.lastLeaveDate = DateTime{2026, 3, 3, 14, 5, 9, 700};
  data.tower2Data = DutyData();
  data.customerTaskDatas = std::vector<CustomerTaskData>(1);
  (*data.customerTaskDatas)[0].gotRewardInfos = std::vector<bool>{true, false};
  data.eqDatas_room2->push_back(EquipmentData());
  data.eqDatas_room2->back().type = EquipmentType::decorate;
  data.itemDatas->emplace_back("31", 4);

  const UserData back = SaveJsonReader::Read<UserData>(SaveJsonWriter::Write(data));
  EXPECT_EQ(back.totalCoin, data.totalCoin);
  // The float comes back as the seven digits that were written, not as the value set above.
  EXPECT_EQ(back.cumulativeTime, 1234.568f);
  EXPECT_EQ(back.offlineMoney, 20000000);
  EXPECT_EQ(back.abTest, data.abTest);
  EXPECT_EQ(back.lastLeaveDate, (DateTime{2026, 3, 3, 14, 5, 9, 0}));
  // One tower is set and the other left empty, to show that null and a present record stay apart.
  EXPECT_TRUE(back.tower2Data && !back.tower1Data);
  EXPECT_EQ((*back.customerTaskDatas)[0].gotRewardInfos, (std::vector<bool>{true, false}));
  EXPECT_EQ(back.eqDatas_room2->back().type, EquipmentType::decorate);
  EXPECT_EQ(back.itemDatas->back().id, "31");
  EXPECT_EQ(back.itemDatas->back().num, 4);
  EXPECT_FALSE(back.begData.has_value());
  // Reading starts from the constructor, not the first-run values.
  EXPECT_EQ(SaveJsonReader::Read<UserData>("{}").minerLv, 0);
  // Rounding happens only in the first write: writing the reloaded record gives the same text
  // again.
  EXPECT_EQ(SaveJsonWriter::Write(back), SaveJsonWriter::Write(data));
}

TEST(SaveJson, LenientWhereOldSavesNeedIt) {
  // Absent members keep the constructor value, unknown ones are skipped, an item's type
  // is dropped, integer literals fit float members, null lists stay null.
  const UserData data = SaveJsonReader::Read<UserData>(
      R"({"star":12,"newField":{"a":[1,2]},"itemDatas":[{"type":99,"id":"31","num":2}],"cumulativeTime":7,)"
      R"("totalExp":2.5E+1,"monkDatas":null,"curTasks":["3001"],"star":13})");
  EXPECT_EQ(data.star, 13);  // the last of a repeated member wins
  EXPECT_EQ(data.level, 1);
  // The unknown type 99 does not cost the item its other members.
  EXPECT_EQ(data.itemDatas->at(0).num, 2);
  EXPECT_EQ(data.cumulativeTime, 7);
  EXPECT_EQ(data.totalExp, 25);
  EXPECT_FALSE(data.monkDatas.has_value());
  EXPECT_EQ(data.curTasks, (std::vector<std::string>{"3001"}));
}

TEST(SaveJson, RefusesWhatDoesNotFit) {
  // The cases run from broken text and a wrong outermost value to members of the wrong kind.
  // 2147483648 and -2147483649 lie one past either end of a 32-bit integer. 1e39 is too large for
  // a float and 1e400 even for a double. A null is allowed for a whole list but not for a text
  // inside one, and dates need two-digit months and days.
  const char* bad[] = {
      "",
      "not json",
      R"({"star":1)",
      "[]",
      "null",
      R"({"star":1.5})",
      R"({"star":"1"})",
      R"({"star":null})",
      R"({"star":2147483648})",
      R"({"star":-2147483649})",
      R"({"totalExp":1e39})",
      R"({"totalExp":1e400})",
      R"({"isOpenGuide":1})",
      R"({"totalCoin":5})",
      R"({"curTasks":"3001"})",
      R"({"curTasks":[null]})",
      R"({"tower1Data":[]})",
      R"({"lastLeaveDate":null})",
      R"({"lastLeaveDate":"3/3/2026 14:05:09"})",
      R"({"lastLeaveDate":"02/30/2026 14:05:09"})",
      R"({"lastLeaveDate":"03/03/2026 24:00:00"})",
      R"({"eqDatas_room1":[{"type":"2"}]})",
  };
  for (const char* text : bad) EXPECT_THROW(SaveJsonReader::Read<UserData>(text), SaveFormatError) << text;
}

// A record saved on the last day of a month must load again, or the player starts over.
TEST(SaveJson, DatesOnMonthEndsReadBackAndImpossibleDaysAreRefused) {
  // 2024 and 2000 are leap years, the latter because it divides by 400. The last entry is the date
  // an untouched record holds, which must load as well.
  const DateTime readable[] = {
      {2025, 1, 31, 23, 59, 59, 0}, {2025, 2, 28, 12, 0, 0, 0}, {2024, 2, 29, 8, 30, 0, 0},
      {2000, 2, 29, 0, 0, 0, 0},    {2025, 4, 30, 18, 0, 0, 0}, {2025, 12, 31, 23, 59, 59, 0},
      {1, 1, 1, 0, 0, 0, 0},
  };
  for (const DateTime& date : readable) {
    UserData data;
    data.lastLeaveDate = date;
    const std::string json = SaveJsonWriter::Write(data);
    UserData back;
    // On failure the message shows 40 characters from the member's name on, enough for the whole
    // date.
    ASSERT_NO_THROW(back = SaveJsonReader::Read<UserData>(json)) << json.substr(json.find("lastLeaveDate"), 40);
    EXPECT_EQ(back.lastLeaveDate, date);
  }
  // 1900 divides by 100 but not by 400, so it has no 29 February. The other entries go one past a
  // month's last day, or use day 0 or month 13.
  const char* impossible[] = {
      "02/29/2025 12:00:00", "02/29/1900 12:00:00", "02/30/2024 12:00:00", "04/31/2025 12:00:00",
      "01/32/2025 12:00:00", "12/32/2025 12:00:00", "01/00/2025 12:00:00", "13/01/2025 12:00:00",
  };
  for (const char* date : impossible) {
    const std::string json = std::string(R"({"lastLeaveDate":")") + date + "\"}";
    EXPECT_THROW(SaveJsonReader::Read<UserData>(json), SaveFormatError) << date;
  }
}

TEST(SaveJson, BoundedInDepthAndSize) {
  // The brackets are balanced and sit in an unknown member, so depth is the only ground for
  // refusal, and it has to be counted even while skipping.
  std::string deep = R"({"newField":)";
  for (int i = 0; i < 40; ++i) deep += "[";
  for (int i = 0; i < 40; ++i) deep += "]";
  deep += "}";
  EXPECT_THROW(SaveJsonReader::Read<UserData>(deep), SaveFormatError);
  // The value alone fills the limit, so the member name and braces around it push the text over.
  std::string huge = R"({"abTest":")" + std::string(SaveJsonReader::kMaxTextBytes, 'a') + R"("})";
  EXPECT_THROW(SaveJsonReader::Read<UserData>(huge), SaveFormatError);
  // The stored cipher text is refused before it is deciphered.
  const std::string hugeStored(2 * SaveJsonReader::kMaxTextBytes, 'A');
  // Base64 shrinks by a quarter when decoded, so twice the limit would still give one and a half
  // times the limit.
  EXPECT_THROW(SaveCodec::Decode(hugeStored, true), SaveFormatError);
}

}  // namespace
