/*
 * Checks that an excerpt keeps as many whole UTF-8 characters as fit the byte limit, then adds an
 * ellipsis and the full length in bytes. That ending comes on top of the limit.
 */
#include "engine/log_excerpt.h"

#include <gtest/gtest.h>

#include <string>

TEST(LogExcerpt, ShortTextsStayWholeLongOnesAreCutOnACharacterAndSayTheirLength) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t maxBytes;
    std::string excerpt;
  };
  const Case cases[] = {
      {"short", "ad param {}", 16, "ad param {}"},
      {"exactly the limit", "0123456789", 10, "0123456789"},
      {"one byte over", "0123456789a", 10, "0123456789… (11 bytes)"},
      // 广 is three bytes: a cut after its first byte keeps none of it.
      {"cut inside a character", "ab广告", 3, "ab… (8 bytes)"},
      {"cut after a character", "ab广告", 5, "ab广… (8 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::LogExcerpt(c.text, c.maxBytes), c.excerpt) << c.what;
  // One-byte characters let the cut fall exactly on the default limit.
  EXPECT_EQ(engine::LogExcerpt(std::string(1'000'000, 'x')).size(), engine::kLogExcerptBytes + std::string("… (1000000 bytes)").size());
}
