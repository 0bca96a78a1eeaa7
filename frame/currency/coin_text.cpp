#include "frame/currency/coin_text.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "frame/common/game_common.h"

std::optional<std::string> FloatCoinText(float coin) {
  if (!std::isfinite(coin)) return std::nullopt;
  return GameCommon::ScientificNotationChangeToD(fmt::format("{:.7G}", static_cast<double>(coin)));
}

float CoinTextToFloat(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return text.starts_with("-") ? -HUGE_VALF : HUGE_VALF;
  return error == std::errc() ? value : 0.0f;
}

int AmountToInt(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
