// The purchase event's fields and the events without parameters.
#include "platform/analytics/fendrake_event_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

const FendrakeEventStamp kStamp{
    .unixTime = 100, .seq = 3, .wifi = false, .appVersion = "1.1.3", .confVersion = "1130", .level = 2};

TEST(FendrakeEventTextTest, APurchaseCarriesItsNamedFieldsAndTheDollarRevenueOnlyInDollars) {
  EXPECT_EQ(FendrakeEventText("$pay", {"0.99", "USD", "gems_1", "Gems"}, kStamp),
            R"({"$action":"$pay","$time":100,"$seq":3,"$network_type":"4G","$app_version":"1.1.3",)"
            R"("$conf_version":"1130","$revenue":"0.99","$currency":"USD","$product_id":"gems_1",)"
            R"("$product_type":"Gems","$revenue_usd":"0.99","level":2})");
  const auto inYen = nlohmann::json::parse(FendrakeEventText("$pay", {"120", "JPY", "gems_1", "Gems"}, kStamp));
  EXPECT_FALSE(inYen.contains("$revenue_usd"));
  EXPECT_FALSE(inYen.contains("v1"));
}

TEST(FendrakeEventTextTest, AnEventWithoutParametersHasNoPositionalFields) {
  EXPECT_EQ(FendrakeEventText("certification", {}, kStamp),
            R"({"$action":"certification","$time":100,"$seq":3,"$network_type":"4G","$app_version":"1.1.3",)"
            R"("$conf_version":"1130","level":2})");
}

}  // namespace
