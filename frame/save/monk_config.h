#pragma once
// The monk figures the screens show: one interface figure template per monk id, in id
// order, listed by the resource "Config/MonkConfig" ({"spines": ["Prefabs/...", ...]}).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class MonkConfig {
 public:
  // The figure template of monk id (1-based); null, logged, when the id has no figure.
  static const nlohmann::json* Get(int id);
  static const std::vector<std::string>& spines();
};
