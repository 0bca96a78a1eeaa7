#include "frame/save/record_fixture.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/harness.h"
#include "engine/json_text.h"
#include "frame/save/save_codec.h"
#include "frame/save/save_json_reader.h"
#include "frame/save/save_json_writer.h"
#include "frame/save/user_data_manager.h"

namespace {

// The first field of `given` that the record has not kept ("monkDatas.0.nmae"), judged by
// the record as the game writes it back: what the reader skipped is not there. A name
// spelt wrong would otherwise run as if left out.
std::optional<std::string> UnknownField(const nlohmann::json& given, const nlohmann::json& kept, const std::string& at) {
  if (given.is_object() && kept.is_object()) {
    for (const auto& [name, value] : given.items()) {
      const std::string path = at.empty() ? name : at + "." + name;
      if (!kept.contains(name)) return path;
      if (auto deeper = UnknownField(value, kept[name], path)) return deeper;
    }
  } else if (given.is_array() && kept.is_array()) {
    for (std::size_t i = 0; i < std::min(given.size(), kept.size()); ++i)
      if (auto deeper = UnknownField(given[i], kept[i], at + "." + std::to_string(i))) return deeper;
  }
  return std::nullopt;
}

}  // namespace

std::optional<UserData> RecordFixture::Read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  if (!in || std::filesystem::is_directory(file, ec)) {
    error = "cannot read the record " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The syntax first, for the place of a mistake; then every field as the save reader
  // takes it.
  const auto given = engine::JsonText::Parse(text.str(), file.string(), error);
  if (!given) return std::nullopt;
  try {
    UserData record = SaveCodec::Decode(text.str(), false);
    // A fixture is a game under way: it starts with its own figures, and with the first
    // run's grant (coins, invitations, the opening tasks) only when it says it is one.
    if (given->is_object() && !given->contains("isFirstEnterGame")) record.isFirstEnterGame = false;
    if (const auto unknown = UnknownField(*given, nlohmann::json::parse(SaveJsonWriter::Write(record)), "")) {
      error = file.string() + ": the record has no field \"" + *unknown + "\"";
      return std::nullopt;
    }
    return record;
  } catch (const std::exception& e) {
    error = file.string() + ": not a save record: " + e.what();
    return std::nullopt;
  }
}

namespace {

std::string SavedText() { return SaveJsonWriter::Write(UserDataManager::instance().RecordAsSaved()); }

}  // namespace

void RecordFixture::RegisterHarnessDump() {
  engine::Harness::AddDump(
      "record", [] { return nlohmann::json::parse(SavedText()); }, SavedText);
}
