// Every figure the game shows, found by the names the code and the tables build: it
// stands on a body, lasts a while in every animation it is asked to play, and every one
// of its parts hangs on a bone of that body, is drawn in one of its views, and shows a
// drawing that the atlases hold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <map>
#include <set>
#include <span>

#include "engine/figures/body.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/sprite_atlas.h"
#include "tables/asset_names.h"
#include "tables/fluid_template.h"
#include "tables/map_names.h"
#include "tables/plot_template.h"

namespace {

using Animations = std::span<const std::string_view>;

struct Figure {
  std::string tmpl;  // resource path of its object template
  Animations animations;
};

std::vector<Figure> FiguresTheGameShows() {
  std::vector<Figure> figures;
  const std::string folder(asset_names::kFigureTemplates);
  const Animations person(asset_names::kPersonAnimations), animal(asset_names::kAnimalAnimations);
  for (const FluidTemplate* kind : FluidTemplate::Lis()) {
    figures.push_back({folder + std::string(kind->spriteName), person});
    if (!kind->spriteUIName.empty()) figures.push_back({folder + std::string(kind->spriteUIName), person});
  }
  for (int id = 1; id <= asset_names::kMonkCount; ++id)
    figures.push_back({std::string(map_names::kRoleMonkTemplate) + std::to_string(id), person});
  if (const nlohmann::json* monks = engine::Resources::LoadJson(asset_names::kMonkConfig))
    for (const auto& figure : monks->value("spines", nlohmann::json::array())) figures.push_back({figure.get<std::string>(), person});
  for (const PlotTemplate* story : PlotTemplate::Lis()) {
    figures.push_back({folder + std::string(story->modelName), person});
    figures.push_back({folder + std::string(story->spineName), person});
  }
  for (std::string_view animal_figure : asset_names::kAnimalFigures) figures.push_back({std::string(animal_figure), animal});
  figures.push_back({std::string(asset_names::kPointingHand), Animations(asset_names::kPointingHandAnimations)});
  return figures;
}

// The skeleton names of a template's figure components, wherever they sit in it.
void CollectSkeletons(const nlohmann::json& object, std::vector<std::string>& skeletons) {
  // An instance shows what its template shows (components it adds come on top).
  if (object.contains("template"))
    if (const nlohmann::json* tmpl = engine::Resources::LoadJson(object.value("template", "")))
      CollectSkeletons(*tmpl, skeletons);
  for (const auto& component : object.value("components", nlohmann::json::array())) {
    const std::string type = component.value("type", "");
    if (type == "SkeletonAnimation" || type == "SkeletonGraphic") skeletons.push_back(component.value("skeleton", ""));
  }
  for (const auto& child : object.value("children", nlohmann::json::array())) CollectSkeletons(child, skeletons);
}

// Whether a sprite reference names a drawing of an atlas the build wrote (each atlas's
// list read once: a figure names hundreds of drawings).
bool Drawn(const std::string& sprite) {
  static std::map<std::string, std::set<std::string>, std::less<>> atlases;
  const size_t colon = sprite.find(':');
  if (colon == std::string::npos) {
    std::string why;
    return engine::Sprites::Exists(sprite, why);
  }
  const std::string atlas = sprite.substr(0, colon);
  if (!atlases.contains(atlas)) {
    std::set<std::string>& names = atlases[atlas];
    if (const nlohmann::json* file = engine::Resources::LoadJson("UI/Atlas/" + atlas))
      for (const auto& entry : file->value("sprites", nlohmann::json::array())) names.insert(entry.value("name", ""));
  }
  return atlases[atlas].contains(sprite.substr(colon + 1));
}

// What is wrong with one skeleton file for a figure asked to play `animations`.
std::vector<std::string> SkeletonFaults(const std::string& name, Animations animations) {
  std::vector<std::string> faults;
  const std::string path = "Skeletons/" + name;
  const nlohmann::json* skeleton = engine::Resources::LoadJson(path);
  if (!skeleton) return {path + " is missing"};
  const engine::Body* body = engine::Body::Load(skeleton->value("body", ""));
  if (!body) return {path + " stands on no body"};
  const nlohmann::json lengths = skeleton->value("animations", nlohmann::json::object());
  for (std::string_view animation : animations) {
    const std::string a(animation);
    if (!lengths.contains(a) || !lengths[a].is_number() || lengths[a].get<double>() <= 0)
      faults.push_back(path + " gives no length for " + a);
    if (!body->Animation(a)) faults.push_back(path + ": its body " + body->path() + " cannot play " + a);
  }
  std::set<std::string, std::less<>> drawn;
  for (const auto& view : {"front", "back"})
    for (const std::string& part : body->View(view)) drawn.insert(part);
  const nlohmann::json parts = skeleton->value("parts", nlohmann::json::object());
  for (const auto& [part, entry] : parts.items()) {
    const std::string where = path + " part " + part;
    if (body->BoneIndex(entry.value("bone", "")) < 0) faults.push_back(where + " hangs on no bone of " + body->path());
    if (!drawn.contains(part)) faults.push_back(where + " is drawn in no view of " + body->path());
    std::vector<std::string> sprites = {entry.value("sprite", "")};
    for (const auto& [key, replacement] : entry.items())
      if (replacement.is_object()) sprites.push_back(replacement.value("sprite", sprites.front()));
    const nlohmann::json attachments = entry.value("attachments", nlohmann::json::object());
    for (const auto& [attachment, fields] : attachments.items())
      if (fields.is_object()) sprites.push_back(fields.value("sprite", sprites.front()));
    for (const std::string& sprite : sprites)
      if (!sprite.empty() && !Drawn(sprite))
        faults.push_back(where + " shows " + sprite + ", which no atlas holds");
  }
  return faults;
}

class FigureCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetOutputEnabled(false);
    engine::Resources::SetRoot(TEMPLE_ASSETS_DIR);
    engine::Sprites::ClearCache();
  }
  void TearDown() override { engine::Log::SetOutputEnabled(true); }
};

}  // namespace

TEST_F(FigureCheckTest, EveryFigureTheGameShowsCanPlayWhatItIsAskedTo) {
  const std::vector<Figure> figures = FiguresTheGameShows();
  ASSERT_GE(figures.size(), 22u * 2 + 18u * 2 + 3u);
  std::vector<std::string> faults;
  for (const Figure& figure : figures) {
    const nlohmann::json* tmpl = engine::Resources::LoadJson(figure.tmpl);
    if (!tmpl) {
      faults.push_back(figure.tmpl + " is missing");
      continue;
    }
    std::vector<std::string> skeletons;
    CollectSkeletons(*tmpl, skeletons);
    if (skeletons.empty()) faults.push_back(figure.tmpl + " shows no figure");
    for (const std::string& skeleton : skeletons)
      for (std::string& fault : SkeletonFaults(skeleton, figure.animations)) faults.push_back(figure.tmpl + ": " + fault);
  }
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

// A visitor kind's head in the lists is its figure's own head, drawn into the icons.
TEST_F(FigureCheckTest, EveryVisitorKindHasItsHeadIcon) {
  std::vector<std::string> missing;
  for (const FluidTemplate* kind : FluidTemplate::Lis()) {
    const std::string icon = std::string(asset_names::kIconAtlas) + ":" + std::string(kind->spriteHeadName);
    if (!Drawn(icon)) missing.push_back(icon);
  }
  EXPECT_THAT(missing, ::testing::IsEmpty());
}

// Drawn figures only count for something if the check finds a real fault; a small
// skeleton of each kind of fault shows that it does.
TEST_F(FigureCheckTest, ASkeletonThatCannotDrawOrPlayIsNamedWithItsFault) {
  const Animations person(asset_names::kPersonAnimations);
  EXPECT_THAT(SkeletonFaults("no_such_figure", person), ::testing::ElementsAre("Skeletons/no_such_figure is missing"));
  engine::Resources::SetRoot(ASSET_FIXTURES "/figures");
  EXPECT_THAT(SkeletonFaults("broken", person),
              ::testing::UnorderedElementsAre(
                  "Skeletons/broken gives no length for actor_eat",
                  "Skeletons/broken part hat hangs on no bone of Figures/Bodies/tiny",
                  "Skeletons/broken part cape is drawn in no view of Figures/Bodies/tiny",
                  "Skeletons/broken part head shows Figures:no_such_drawing, which no atlas holds",
                  "Skeletons/broken: its body Figures/Bodies/tiny cannot play actor_write_b"));
}
