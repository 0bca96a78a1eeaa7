// GameCommon's self-tests: each writes what came back to the log.
#include "engine/log.h"
#include "frame/common/game_common.h"

void GameCommonTest::Base64Test() {
  // Chinese characters take three UTF-8 bytes, so the round trip covers bytes above 127. Nothing
  // is compared; the reader of the log judges.
  const std::string text = "Temple 寺院 bells 钟声";
  const std::string encoded = GameCommon::ToBase64String(text);
  engine::Log::Info("base64string : " + encoded);
  engine::Log::Info("unbase64string : " + GameCommon::UnBase64String(encoded));
}

void GameCommonTest::SerializeDicTest() {
  // Key "3" holds 4, so a log line ending in 4 shows the value and not the key.
  const std::map<std::string, int> dic{{"1", 1}, {"2", 2}, {"3", 4}};
  const auto back = GameCommon::DeserializeDic<int>(GameCommon::SerializeDic(dic));
  engine::Log::Info("[SerializeDicTest]  : " + (back ? std::to_string(back->at("3")) : std::string("none")));
}

void GameCommonTest::GZipTest() {
  const std::string text = "Incense 香火 and lanterns 灯笼";
  const Bytes packed = GameCommon::CompressGZip(AsBytes(text));
  engine::Log::Info("[GZipTest]  : data" + AsText(GameCommon::UnGZip(packed)));
}
