#pragma once
// Coin amounts cross the game as decimal texts.
#include <optional>
#include <string>

// A float amount as a coin text: the plain decimal digits of its value rounded to 7
// significant digits, "." as the point, no exponent, no trailing zeros (98765432 gives
// "98765430", 0.00001 gives "0.00001"). None for an infinite or undefined amount.
std::optional<std::string> FloatCoinText(float coin);

// A coin text as a float ("." as the point), infinite beyond the float range; 0 for a
// text that is no number.
float CoinTextToFloat(const std::string& text);

// The whole-number part of an amount text, as a gem count: 0 for a text that is no number,
// the nearest int for one beyond the int range.
int AmountToInt(const std::string& text);
