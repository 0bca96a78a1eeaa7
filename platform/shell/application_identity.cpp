/*
 * Reads two texts from a JSON resource and hands them to the engine as a pair or not at all.
 */
#include "platform/shell/application_identity.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"

namespace {

constexpr const char* kResource = "Settings/ApplicationSettings";

// A missing key and a value that is not a string both give an empty text, so the caller needs one
// test for either. A file with "version": 2 is treated as having no version.
std::string Text(const nlohmann::json& file, const char* key) {
  const auto it = file.find(key);
  return it != file.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

bool ApplyApplicationIdentity() {
  const nlohmann::json* file = engine::Resources::LoadJson(kResource);
  const std::string identifier = file && file->is_object() ? Text(*file, "identifier") : "";
  const std::string version = file && file->is_object() ? Text(*file, "version") : "";
  if (identifier.empty() || version.empty()) {
    engine::Log::Info(std::string("the game's identity \"") + kResource +
                      "\" is missing or lacks its identifier or version; it runs without one");
    return false;
  }
  engine::Application::SetIdentity(identifier, version);
  return true;
}
