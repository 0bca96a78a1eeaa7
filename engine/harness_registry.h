#pragma once
// What the layers have added to the harness's script language; shared by the harness's
// own files only.
#include <map>
#include <string>
#include <string_view>

#include "engine/harness.h"

namespace engine::harness_detail {

struct DumpEntry {
  Harness::Dump json;
  std::function<std::string()> text;
};

struct Registry {
  std::map<std::string, Harness::Command, std::less<>> commands;
  std::map<std::string, Harness::Target, std::less<>> targets;
  std::map<std::string, Harness::Condition, std::less<>> conditions;
  std::map<std::string, DumpEntry, std::less<>> dumps;
};

// With the engine's own commands, targets, conditions and dumps in place.
Registry& Get();
void AddBuiltIns(Registry& registry);  // harness_commands.cpp
void AddEngineDumpsAndConditions(Registry& registry);  // harness_dumps.cpp

std::string Join(const std::vector<std::string>& words, size_t from = 0, size_t to = std::string::npos);
bool ParseFloat(const std::string& s, float& out);
// A word of a script as an error message shows it: cut to a readable length.
std::string Shortened(std::string_view word);
bool ParseInt(const std::string& s, int& out);

}  // namespace engine::harness_detail
