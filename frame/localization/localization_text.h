#pragma once
// An interface text that shows the localised text of its key: every read looks the key
// up again, and a language switch rewrites it. With IsOpenLocalize off it is a plain text.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/handle.h"
#include "engine/ui/text.h"
#include "frame/localization/ui_font.h"

class LocalizationText : public engine::Text {
 public:
  std::string KeyString;
  engine::Handle<UIFont> CustomFont;
  bool IsOpenLocalize = true;

  // "keyString", "isOpenLocalize", "customFont" (the path of an object holding a UIFont,
  // relative to this object), plus the text's parameters.
  void Configure(const engine::Params& params) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  const std::string& text() override;
  // Reads the key again.
  void OnLocalize();

 private:
  int listenerId_ = 0;
};
