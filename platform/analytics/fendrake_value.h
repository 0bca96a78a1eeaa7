#pragma once
// One positional parameter of an analytics event, kept as the text the event carries:
// texts as they are, whole numbers in decimal, fractional numbers as a plain decimal
// number (never an exponent), and an absent value as the empty text.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

class FendrakeValue {
 public:
  FendrakeValue() = default;
  FendrakeValue(std::nullopt_t) {}
  FendrakeValue(std::string text) : text_(std::move(text)) {}
  FendrakeValue(std::string_view text) : text_(text) {}
  FendrakeValue(const char* text) : text_(text ? text : "") {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FendrakeValue(T number) : text_(std::to_string(number)) {}
  FendrakeValue(double number);
  FendrakeValue(float number);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};
