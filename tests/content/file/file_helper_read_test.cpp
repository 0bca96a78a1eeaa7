/*
 * Exercises FileHelper's readers for text, pictures and property lists, from disk and from a
 * loopback server. Text can be read by a direct call or by a task that hands its result to a
 * callback, and both give an empty string on failure. Pictures fail to null, and property lists
 * become JSON, falling back to an empty object or array. BinaryPlist produces the binary inputs,
 * which are written to the install folder before reading.
 */
#include <gtest/gtest.h>

#include <plist/plist.h>

#include <cstdlib>

#include "content/file/file_helper.h"
#include "tests/content/content_folders.h"
#include "tests/content/error_log.h"
#include "tests/content/run_task.h"
#include "tests/support/loopback_server.h"

namespace {

using FileHelperRead = ContentFolders;

TEST_F(FileHelperRead, TextsFromDiskAndUrls) {
  // The first three bytes are the UTF-8 byte order mark, which must not reach the returned text.
  Write(dir() / "t.txt", "\xEF\xBB\xBFhello");
  EXPECT_EQ(FileHelper::ReadFileAllText((dir() / "t.txt").string()), "hello");
  Write(dir() / "gbk.txt", "\xC4\xE3\xBA\xC3");  // 你好 in GBK
  EXPECT_EQ(FileHelper::ReadFileAllText((dir() / "gbk.txt").string(), "GBK"), "你好");
  {
    ErrorLog log;
    EXPECT_EQ(FileHelper::ReadFileAllText((dir() / "none.txt").string()), "");
    EXPECT_TRUE(log.Has("File not exist at: " + (dir() / "none.txt").string()));
  }

  test_support::LoopbackServer server;
  server.Answer("/ok.txt", {.status = 200, .body = "served"});
  server.Answer("/gone.txt", {.status = 404, .body = "<html>not found</html>"});
  EXPECT_EQ(FileHelper::ReadFileAllText(server.Url("/ok.txt")), "served");
  {
    // An error answer is no text of the file.
    ErrorLog log;
    EXPECT_EQ(FileHelper::ReadFileAllText(server.Url("/gone.txt")), "");
    EXPECT_FALSE(log.lines.empty());
  }
  // The limit is shared by the whole process. At 0.2 s the read gives up long before the 3 s
  // answer arrives.
  FileHelper::UrlReadLimitSeconds = 0.2;
  server.Answer("/slow.txt", {.status = 200, .body = "late", .delay = std::chrono::seconds(3)});
  EXPECT_EQ(FileHelper::ReadFileAllText(server.Url("/slow.txt")), "");
  // Put back by hand, or later URL reads in this run would keep the 0.2 s limit.
  FileHelper::UrlReadLimitSeconds = 10;
}

TEST_F(FileHelperRead, PerFrameReadsAlwaysCallBack) {
  Write(dir() / "t.txt", "frame text");
  // An optional tells a callback that never came from one that delivered an empty string; it is
  // reset before each read for the same reason.
  std::optional<std::string> got;
  ASSERT_TRUE(RunTask(FileHelper::ReadFileAllText((dir() / "t.txt").string(), [&](const std::string& t) { got = t; })));
  EXPECT_EQ(got, "frame text");

  got.reset();
  ASSERT_TRUE(RunTask(FileHelper::ReadFileAllText((dir() / "none").string(), [&](const std::string& t) { got = t; })));
  EXPECT_EQ(got, "");

  test_support::LoopbackServer server;
  server.Answer("/x", {.status = 500, .body = "boom"});
  got.reset();
  ASSERT_TRUE(RunTask(FileHelper::ReadFileAllText(server.Url("/x"), [&](const std::string& t) { got = t; })));
  EXPECT_EQ(got, "");
  // An empty callback is allowed, and the task still runs to its end.
  EXPECT_TRUE(RunTask(FileHelper::ReadFileAllText((dir() / "t.txt").string(), FileHelper::TextCallback{})));
}

TEST_F(FileHelperRead, InstallTextsAndPictures) {
  Write(install() / "store/a.txt", "installed");
  EXPECT_EQ(FileHelper::ReadStreamingAssetsFileAllText("store/a.txt"), "installed");

  engine::Texture2D picture(3, 2);
  // (2, 1) is the far corner of the 3 by 2 picture, so a flipped or swapped axis on the way
  // through PNG would show.
  picture.SetPixel(2, 1, {10, 20, 30, 255});
  Write(dir() / "p.png", picture.EncodeToPNG());
  const auto read = FileHelper::ReadTexture("file://" + (dir() / "p.png").string());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->width(), 3);
  EXPECT_EQ(read->GetPixel(2, 1), (engine::Color32{10, 20, 30, 255}));
  EXPECT_EQ(FileHelper::ReadTexture((dir() / "p.png").string()), nullptr);  // not an address
  EXPECT_EQ(FileHelper::ReadTexture("file://" + (dir() / "none.png").string()), nullptr);

  engine::Texture2DRef viaTask;
  // Kept apart from the texture so that a missing call and a call with null fail at different
  // assertions.
  bool called = false;
  ASSERT_TRUE(RunTask(FileHelper::ReadTexture("file://" + (dir() / "p.png").string(), [&](engine::Texture2DRef t) {
    viaTask = std::move(t);
    called = true;
  })));
  ASSERT_TRUE(called);
  ASSERT_NE(viaTask, nullptr);
  EXPECT_EQ(viaTask->height(), 2);
}

// Takes ownership of root and frees it together with its children, so callers must not use the
// node afterwards. The bytes are copied by length, since binary data may hold zeros, before the
// library's buffer is freed.
std::string BinaryPlist(plist_t root) {
  char* bytes = nullptr;
  std::uint32_t length = 0;
  plist_to_bin(root, &bytes, &length);
  std::string out(bytes, length);
  std::free(bytes);
  plist_free(root);
  return out;
}

TEST_F(FileHelperRead, PlistsXmlAndBinary) {
  Write(install() / "store/config.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>name</key><string>寺院</string>
  <key>count</key><integer>-3</integer>
  <key>ratio</key><real>0.5</real>
  <key>on</key><true/>
  <key>list</key><array><string>a</string><integer>2</integer></array>
</dict></plist>)");
  const nlohmann::json xml = FileHelper::ReadStreamingAssetsPlist("store/config.plist");
  EXPECT_EQ(xml["name"], "寺院");
  EXPECT_EQ(xml["count"], -3);
  EXPECT_DOUBLE_EQ(xml["ratio"].get<double>(), 0.5);
  EXPECT_EQ(xml["on"], true);
  // Elements keep their own types, so the text "a" and the number 2 share one array.
  EXPECT_EQ(xml["list"], nlohmann::json::array({"a", 2}));

  plist_t dict = plist_new_dict();
  // The dictionary takes over each item set into it, so the items need no freeing of their own.
  plist_dict_set_item(dict, "blob", plist_new_data("\0\xFF\x80", 3));
  // libplist counts dates from the start of 2001, so zero seconds reads back as
  // 2001-01-01T00:00:00Z.
  plist_dict_set_item(dict, "when", plist_new_date(0, 0));
  plist_dict_set_item(dict, "text", plist_new_string("binary form"));
  Write(install() / "store/binary.plist", BinaryPlist(dict));
  const nlohmann::json binary = FileHelper::ReadStreamingAssetsPlist("store/binary.plist");
  EXPECT_EQ(binary["text"], "binary form");
  EXPECT_EQ(binary["when"], "2001-01-01T00:00:00Z");
  // Has to stop the test on failure, because get_binary throws for a value of another type.
  ASSERT_TRUE(binary["blob"].is_binary());
  // The cast drops to the plain byte vector beneath the JSON binary type, leaving its subtype out
  // of the comparison.
  EXPECT_EQ(static_cast<const std::vector<std::uint8_t>&>(binary["blob"].get_binary()), (std::vector<std::uint8_t>{0x00, 0xFF, 0x80}));

  plist_t array = plist_new_array();
  plist_array_append_item(array, plist_new_string("first"));
  Write(install() / "store/array.plist", BinaryPlist(array));
  EXPECT_EQ(FileHelper::ReadStreamingAssetsPlistArray("store/array.plist"), nlohmann::json::array({"first"}));
  // The other kind of root, a missing file and bytes that are no plist give the empty form.
  EXPECT_EQ(FileHelper::ReadStreamingAssetsPlist("store/array.plist"), nlohmann::json::object());
  EXPECT_EQ(FileHelper::ReadStreamingAssetsPlistArray("store/none.plist"), nlohmann::json::array());
  // This file exists and can be read, so here it is the parsing that fails, not the opening.
  Write(install() / "store/junk.plist", "neither xml nor binary");
  EXPECT_EQ(FileHelper::ReadStreamingAssetsPlist("store/junk.plist"), nlohmann::json::object());
}

}  // namespace
