/*
 * Covers the optional text lookup: while none is installed, Get returns the key itself, the state
 * restored at the end.
 */
#include <gtest/gtest.h>

#include "screens/frame/panel_texts.h"

namespace {
std::string Bracketed(const std::string& key) { return "<" + key + ">"; }
}  // namespace

TEST(PanelTextsTest, ShowKeysUntilTheLookupIsInstalled) {
  PanelTexts::SetLookup(nullptr);
  EXPECT_EQ(PanelTexts::Get("5193"), "5193");
  PanelTexts::SetLookup(&Bracketed);
  EXPECT_EQ(PanelTexts::Get("5193"), "<5193>");
  PanelTexts::SetLookup(nullptr);
}
