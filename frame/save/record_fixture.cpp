#include "frame/save/record_fixture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/harness.h"
#include "engine/json_text.h"
#include "frame/save/save_codec.h"
#include "frame/save/save_json_reader.h"
#include "frame/save/save_json_writer.h"
#include "frame/save/user_data_manager.h"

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
  if (!engine::JsonText::Parse(text.str(), file.string(), error)) return std::nullopt;
  try {
    return SaveCodec::Decode(text.str(), false);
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
