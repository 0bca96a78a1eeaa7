/*
 * Reads the ad parameters leniently from JSON text. FromJson refuses only a text whose root is not
 * an object; below that, each Read overload writes its field when the value has a fitting type and
 * otherwise leaves the default standing.
 */
#include "platform/ads/ad_param.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace {

void Read(const nlohmann::json& object, const char* key, int& field) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return;
  // The parser stores a whole number without a minus sign as unsigned, so this branch needs only
  // the upper bound and the one below only the lower. For example, 3000000000 is above 2147483647
  // and leaves the field as it was.
  if (it->is_number_unsigned()) {
    const auto value = it->get<unsigned long long>();
    if (value <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) field = static_cast<int>(value);
    return;
  }
  const auto value = it->get<long long>();
  if (value >= std::numeric_limits<int>::min()) field = static_cast<int>(value);
}

void Read(const nlohmann::json& object, const char* key, float& field) {
  // Whole numbers count too, so a delay written as 2 fills the field as 2.0.
  if (const auto it = object.find(key); it != object.end() && it->is_number()) field = it->get<float>();
}

void Read(const nlohmann::json& object, const char* key, bool& field) {
  if (const auto it = object.find(key); it != object.end() && it->is_boolean()) field = it->get<bool>();
}

AdParamData ReadData(const nlohmann::json& object) {
  AdParamData data;
  Read(object, "adButtMaxCount", data.adButtMaxCount);
  Read(object, "adButtPullCount", data.adButtPullCount);
  Read(object, "buttDelayTime", data.buttDelayTime);
  Read(object, "buttIfShow", data.buttIfShow);
  Read(object, "fingerIfShow", data.fingerIfShow);
  Read(object, "firstCloseButtSwitch", data.firstCloseButtSwitch);
  Read(object, "interIfShow", data.interIfShow);
  Read(object, "magicBoxIfShow", data.magicBoxIfShow);
  Read(object, "nativeCloseButtRange", data.nativeCloseButtRange);
  Read(object, "nativeNextTime", data.nativeNextTime);
  Read(object, "nativeRefTime", data.nativeRefTime);
  Read(object, "noFirstCloseButtPro", data.noFirstCloseButtPro);
  Read(object, "xiaXiangTime", data.xiaXiangTime);
  Read(object, "yiWaiTime", data.yiWaiTime);
  return data;
}

}  // namespace

std::optional<AdParam> AdParam::FromJson(std::string_view text) {
  // The last argument turns exceptions off: broken text comes back as a discarded value, tested
  // next.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  AdParam param;
  Read(root, "act", param.act);
  if (const auto it = root.find("data"); it != root.end() && it->is_object()) param.data = ReadData(*it);
  if (const auto it = root.find("msg"); it != root.end() && it->is_string()) param.msg = it->get<std::string>();
  return param;
}
