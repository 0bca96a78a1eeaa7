#pragma once
// The toast the ads manager shows when it cannot offer a video, by text key ("5088" no
// network, "5089" no video ready). The screens install the opener (the toast panel with
// the key's localised text); until one is installed the key is logged.
#include <functional>
#include <string>

class AdTips {
 public:
  using Opener = std::function<void(const std::string& textKey)>;

  static void SetOpener(Opener opener);
  static void Show(const std::string& textKey);
};
