#pragma once
// The remote ad parameters the start-up asks the status service for, read from its JSON
// answer by field name. A field that is missing, or of another JSON type, keeps its
// default. Only the two delays are used.
#include <optional>
#include <string>
#include <string_view>

struct AdParamData {
  int adButtMaxCount = 0;
  int adButtPullCount = 0;
  float buttDelayTime = 0;
  bool buttIfShow = false;
  bool fingerIfShow = false;
  bool firstCloseButtSwitch = false;
  bool interIfShow = false;
  bool magicBoxIfShow = false;
  int nativeCloseButtRange = 0;
  int nativeNextTime = 0;
  int nativeRefTime = 0;
  int noFirstCloseButtPro = 0;
  int xiaXiangTime = 120;
  int yiWaiTime = 120;
};

struct AdParam {
  int act = 0;
  AdParamData data;
  std::optional<std::string> msg;

  // None when the text is not a JSON object.
  static std::optional<AdParam> FromJson(std::string_view text);
};
