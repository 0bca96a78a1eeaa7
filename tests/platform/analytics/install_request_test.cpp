// The install request's query, percent-encoding and signature.
#include "platform/analytics/install_request.h"

#include <gtest/gtest.h>

namespace {

// Checks percent-encoding by itself, then whole install requests built from sample fields, a base
// address and a key. Encoding works on UTF-8 bytes, so one Chinese character becomes three
// escapes, and a space becomes %20, not a plus.
TEST(InstallRequestTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(PercentEncoded("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(PercentEncoded("Pixel 7+"), "Pixel%207%2B");
  EXPECT_EQ(PercentEncoded("a&b=c?d#e/f"), "a%26b%3Dc%3Fd%23e%2Ff");
  EXPECT_EQ(PercentEncoded("中"), "%E4%B8%AD");
  EXPECT_EQ(PercentEncoded(""), "");
}

// The sign is taken over the query in its encoded form, so encoding has to come first; the base
// address is no part of it.
TEST(InstallRequestTest, QueryEncodesEveryValueAndTheSignCoversWhatIsSent) {
  const InstallRequest request = BuildInstallRequest({.appId = "1224",
                                                      .deviceId = "dev-1",
                                                      .channel = "GOOGLE_PLAY",
                                                      .deviceType = "Pixel 7+",
                                                      .osFullName = "Android 13"},
                                                     "http://host/installs.do/fendrake/", "0123456789abcdef");
  EXPECT_EQ(request.query,
            "1224?id=dev-1&network=GOOGLE_PLAY&country=CN&deviceName=Pixel%207%2B&osName=android&osVersion=13");
  EXPECT_EQ(request.url, "http://host/installs.do/fendrake/" + request.query);
  // MD5 of the query followed by the key, worked out apart from this code.
  EXPECT_EQ(request.sign, "97f2a5405ee6cac4b25d0bcf51e3e13e");

  // An "&" or a space inside a value must not split the query. An empty device type keeps its
  // "deviceName=" pair, and "Android " is dropped wherever it occurs, so "Android 12 Android 1"
  // leaves "12 1", sent as 12%201.
  const InstallRequest odd = BuildInstallRequest(
      {.appId = "1224", .deviceId = "a&b", .channel = "X Y", .deviceType = "", .osFullName = "Android 12 Android 1"},
      "", "k");
  EXPECT_EQ(odd.query, "1224?id=a%26b&network=X%20Y&country=CN&deviceName=&osName=android&osVersion=12%201");
}

}  // namespace
