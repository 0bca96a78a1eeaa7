// Scene and template files: instances with overrides, references between objects, and
// the errors a broken file gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/asset_check.h"
#include "engine/component_registry.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "recorder.h"

using engine::GameObject;
using engine::World;

namespace {

// Test component that takes the kinds of reference a file can write: one object, a list of
// objects, and a component on an object. It also takes a name that the asset check can look up.
class Linker : public engine::Component {
 public:
  engine::Handle<GameObject> target;
  std::vector<engine::Handle<GameObject>> targets;
  engine::Handle<Recorder> recorder;
  std::string look;
  bool targetKnownInAwake = false;

  // The handles are passed by reference and may still be empty when this returns, so nothing here
  // reads them. The tests expect them to be filled by the time Awake runs.
  void Configure(const engine::Params& params) override {
    params.reference("target", target);
    params.references("targets", targets);
    params.reference("recorder", recorder);
    look = params.name("look", "look");
  }
  // Takes a snapshot during Awake. Looking at target after the load could not tell a reference
  // resolved in time from one filled in late.
  void Awake() override { targetKnownInAwake = static_cast<bool>(target); }
};

// Registers the component types the fixture files name, points the resources at those files and
// gathers logged errors, so that a test can compare the wording of a failure. The world is static,
// so TearDown empties it for the next test.
class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ComponentRegistry::Register<Recorder>("Recorder");
    engine::ComponentRegistry::Register<Linker>("Linker");
    // The base class itself serves as a type with no fields of its own, which the "enabled" case
    // below uses.
    engine::ComponentRegistry::Register<engine::Component>("Plain");
    // Accepts a single name, "known", so any other look counts as missing when the check is asked.
    engine::AssetCheck::AddNameKind("look", [](std::string_view name, std::string&) { return name == "known"; });
    engine::Resources::SetRoot(ENGINE_FIXTURES);
    engine::Log::SetOutputEnabled(false);
    // Subscribers still receive messages while output is switched off; the tests that search
    // errors depend on it. The callback holds this, so it must be unsubscribed before the fixture
    // goes away.
    logId_ = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t == engine::LogType::Error) errors.push_back(m);
    });
  }
  void TearDown() override {
    engine::Log::Unsubscribe(logId_);
    engine::Log::SetOutputEnabled(true);
    World::Clear();
  }
  // Matches part of a message, so a case may leave out the prefix that says which file or template
  // the fault came from.
  bool Logged(const std::string& needle) const {
    return std::any_of(errors.begin(), errors.end(), [&](const auto& e) { return e.find(needle) != e.npos; });
  }
  // Searches inactive objects too, because the lamp in Room2 is switched off by an override. Null
  // means that either the object or its Linker is absent.
  static Linker* LinkerAt(std::string_view path) {
    GameObject* o = World::FindIncludingInactive(path);
    return o ? o->GetComponent<Linker>() : nullptr;
  }

  std::vector<std::string> errors;

 private:
  int logId_ = 0;
};

}  // namespace

// Room1 is placed as the template stands, and Room2 with overrides that change a tag, rename Door
// to FrontDoor, switch off its Lamp and add Shrine. Comparing the two shows that overrides touch
// one instance and not the template.
TEST_F(SceneFileTest, InstancesPlaceTheirTemplateWithTheOverridesOfTheFileThatPlacesThem) {
  ASSERT_TRUE(World::LoadSceneNow("Temple")) << ::testing::PrintToString(errors);
  GameObject* room1 = World::Find("/Map/Room1");
  ASSERT_NE(room1, nullptr);
  EXPECT_EQ(room1->transform().localPosition(), (engine::Vector3{1, 0, 0}));
  EXPECT_EQ(room1->GetComponent<Recorder>()->tag, "room");
  ASSERT_NE(room1->Find("Door/Lamp"), nullptr);
  ASSERT_NE(room1->Find("Bed"), nullptr) << "a template instanced inside a template";
  EXPECT_EQ(room1->Find("Bed")->transform().localPosition(), (engine::Vector3{0, 2, 0}));

  GameObject* room2 = World::Find("Map/Room2");
  ASSERT_NE(room2, nullptr);
  EXPECT_EQ(room2->GetComponent<Recorder>()->tag, "second") << "fields of a component merge into the template's";
  // A count of one shows that the override changed the template's Recorder instead of adding a
  // second one beside it.
  EXPECT_EQ(room2->GetComponentsInChildren<Recorder>(true).size(), 1u);
  EXPECT_EQ(room2->Find("Door"), nullptr);
  ASSERT_NE(room2->Find("FrontDoor/Lamp"), nullptr) << "an override renames; the next one still finds the object";
  EXPECT_FALSE(room2->Find("FrontDoor/Lamp")->activeSelf());
  EXPECT_EQ(room2->GetChild(room2->childCount() - 1)->name(), "Shrine") << "children are added after the template's";
  EXPECT_EQ(room1->Find("Shrine"), nullptr) << "other instances keep the template as it is";
}

// A leading slash means the top of the file that wrote the reference. In the template "/Door" is
// the Door of that instance, while "/Gate" in an override written by the scene is the scene's own
// root object, although both end up on the same Lamp.
TEST_F(SceneFileTest, ReferencesResolveFromTheTopOfTheFileThatWroteThemBeforeAnyAwake) {
  ASSERT_TRUE(World::LoadSceneNow("Temple")) << ::testing::PrintToString(errors);
  GameObject* room1 = World::Find("/Map/Room1");
  Linker* lamp = LinkerAt("/Map/Room1/Door/Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->target.get(), room1->Find("Door")) << "\"/Door\" in the template: from the instance's root";
  EXPECT_TRUE(lamp->targetKnownInAwake);
  EXPECT_EQ(LinkerAt("/Map/Room2/FrontDoor/Lamp")->target.get(), World::Find("/Gate"))
      << "\"/Gate\" written by the scene: from the scene's roots";

  Linker* bed = LinkerAt("/Map/Room1/Bed");
  EXPECT_EQ(bed->target.get(), room1->Find("Bed"));
  ASSERT_EQ(bed->targets.size(), 3u);
  EXPECT_EQ(bed->targets[0].get(), room1);
  EXPECT_EQ(bed->targets[1].get(), room1->Find("Bed"));
  EXPECT_FALSE(bed->targets[2]) << "null stays empty";
  // The file names an object, and the handle's type decides which component is taken from it.
  EXPECT_EQ(bed->recorder.get(), room1->GetComponent<Recorder>()) << "a component on the object found";

  Linker* gate = LinkerAt("/Gate");
  ASSERT_EQ(gate->targets.size(), 2u);
  EXPECT_EQ(gate->targets[0].get(), room1);
  EXPECT_EQ(gate->targets[1].get(), World::FindIncludingInactive("Room2/FrontDoor/Lamp"));
}

TEST_F(SceneFileTest, WorldFindTakesPaths) {
  ASSERT_TRUE(World::LoadSceneNow("Temple")) << ::testing::PrintToString(errors);
  struct Case {
    const char* path;
    const char* found;  // its full path, or null
  } cases[] = {
      {"Lamp", "Map/Room1/Door/Lamp"},   // a name: anywhere, the first active one
      {"Room2/Shrine", "Map/Room2/Shrine"},  // a path: below the first object of that name
      {"/Map/Room1/Bed", "Map/Room1/Bed"},   // from a root
      {"/Room1", nullptr},                   // Room1 is no root
      {"Room2/FrontDoor/Lamp", nullptr},     // inactive
      {"Map//Room1", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    GameObject* found = World::Find(c.path);
    // Path() gives no leading slash, so a search for "/Map/Room1/Bed" is compared with
    // "Map/Room1/Bed". A null row and a failed search both become "none".
    EXPECT_EQ(found ? found->Path() : "none", c.found ? c.found : "none") << c.path;
  }
  // The same path gave null in the table, so it was the inactive lamp, not a wrong path, that made
  // Find miss it.
  EXPECT_NE(World::FindIncludingInactive("Room2/FrontDoor/Lamp"), nullptr);
}

// References that pointed inside the original must point at the matching objects of the copy.
// Handles copied as they are would leave the new lamp tied to Room1's Door.
TEST_F(SceneFileTest, AScenesObjectIsCopiedWithItsReferencesAmongItsOwnObjects) {
  ASSERT_TRUE(World::LoadSceneNow("Temple")) << ::testing::PrintToString(errors);
  GameObject* copy = World::Clone(*World::Find("/Map/Room1"), World::Find("/Map"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Recorder>()->tag, "room");
  Linker* lamp = copy->Find("Door/Lamp")->GetComponent<Linker>();
  EXPECT_EQ(lamp->target.get(), copy->Find("Door"));
  EXPECT_EQ(copy->Find("Bed")->GetComponent<Linker>()->targets[0].get(), copy);
}

TEST_F(SceneFileTest, ABrokenSceneIsReportedWhereItIsWrongAndChangesNothing) {
  // A problem reads as file, object path, component and key, so the fault can be found from the
  // log alone. A fault inside a template names the template's file but keeps the path through the
  // scene, as in Map/Room1/Lamp. Text that does not parse gets a position in the file instead.
  struct Case {
    const char* scene;
    const char* problem;
  } cases[] = {
      {"Misspelled", "Prefabs/Misspelled.json: Map/Room1/Lamp: Recorder \"tga\": unknown key"},
      {"Dangling", "Scenes/Dangling.json: Map/Room1: Linker \"targets[1]\": \"../Room9\" finds no object"},
      {"BrokenJson", "Scenes/BrokenJson.json:3:39: syntax error"},
      {"Loop", "Prefabs/LoopBack.json: Start/LoopBack: template \"Prefabs/Loop\" contains itself "
               "(Prefabs/Loop → Prefabs/LoopBack → Prefabs/Loop)"},
  };
  // A good scene is loaded first so that each failed load has something it could damage; the loop
  // then checks that Temple is still active and whole.
  ASSERT_TRUE(World::LoadSceneNow("Temple")) << ::testing::PrintToString(errors);
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_FALSE(World::LoadSceneNow(c.scene)) << c.scene;
    EXPECT_TRUE(Logged(c.problem)) << c.scene << ": " << (errors.empty() ? "nothing logged" : errors.front());
    EXPECT_EQ(World::ActiveSceneName(), "Temple");
    EXPECT_NE(World::Find("/Map/Room1/Door/Lamp"), nullptr);

    // The check must report the same problem without the scene being loaded. It takes the resource
    // path with its folder, where LoadSceneNow takes the bare scene name.
    const auto checked = engine::AssetCheck::CheckScene(std::string("Scenes/") + c.scene);
    ASSERT_FALSE(checked.empty()) << c.scene;
    EXPECT_NE(checked.front().find(c.problem), std::string::npos) << checked.front();
  }
}

TEST_F(SceneFileTest, EveryFaultOfATemplateIsNamedWithItsObjectAndKey) {
  // The templates are built in memory, so messages start from the template's name and not from a
  // file. In these brace lists nlohmann makes an object when every element is a pair starting with
  // a string; the extra pair of braces around a component makes the list that holds it.
  struct Case {
    const char* what;
    nlohmann::json tmpl;
    const char* problem;
  } cases[] = {
      {"object key", {{"name", "A"}, {"actve", false}}, "template \"A\": A: unknown key \"actve\""},
      {"layer", {{"name", "A"}, {"layer", "Nowhere"}}, "A: \"layer\" must be a layer name"},
      {"vector", {{"name", "A"}, {"position", {1, 2}}}, "A: \"position\" must be three numbers"},
      {"type", {{"name", "A"}, {"components", {{{"type", "Nope"}}}}}, "A: unknown component type \"Nope\""},
      {"value",
       {{"name", "A"}, {"children", {{{"name", "B"}, {"components", {{{"type", "Recorder"}, {"tag", 3}}}}}}}},
       "A/B: Recorder \"tag\": must be a text, not 3"},
      {"enabled", {{"name", "A"}, {"components", {{{"type", "Plain"}, {"enabled", "no"}}}}},
       "A: Plain \"enabled\": must be true or false"},
      {"override", {{"name", "A"}, {"template", "Prefabs/Bed"}, {"overrides", {{"Pillow", {{"active", false}}}}}},
       "A: override \"Pillow\": no such object in the instance"},
      {"overrides alone", {{"name", "A"}, {"overrides", nlohmann::json::object()}},
       "A: \"overrides\" needs a \"template\""},
      {"missing template", {{"name", "A"}, {"template", "Prefabs/Nowhere"}}, "no resource \"Prefabs/Nowhere\""},
      {"reference kind", {{"name", "A"}, {"components", {{{"type", "Linker"}, {"target", 5}}}}},
       "A: Linker \"target\": must be an object path, not 5"},
      {"above the top", {{"name", "A"}, {"components", {{{"type", "Linker"}, {"target", "../.."}}}}},
       "A: Linker \"target\": \"../..\" goes above the scene"},
      {"component missing",
       {{"name", "A"}, {"components", {{{"type", "Linker"}, {"recorder", "."}}}}},
       "A: Linker \"recorder\": \".\" has no Recorder"},
  };
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_EQ(World::Instantiate(c.tmpl), nullptr) << c.what;
    EXPECT_TRUE(Logged(c.problem)) << c.what << ": " << (errors.empty() ? "nothing logged" : errors.front());
  }
  // Looked at once after the loop, so an object left behind by any of the cases would show here.
  EXPECT_TRUE(World::Roots().empty()) << "nothing of a broken template is built";
}

TEST_F(SceneFileTest, TheAssetCheckLooksUpEveryNameAComponentGives) {
  EXPECT_TRUE(engine::AssetCheck::CheckTemplate("Prefabs/Room").empty());
  const nlohmann::json* bed = engine::Resources::LoadJson("Prefabs/Bed");
  ASSERT_NE(bed, nullptr);
  nlohmann::json looks = {{"name", "Looks"}, {"children", nlohmann::json::array()}};
  for (const char* look : {"known", "unknown"})
    looks["children"].push_back({{"name", look}, {"components", {{{"type", "Linker"}, {"look", look}}}}});
  // Loading does not look names up (a missing sprite shows as a placeholder); the check does.
  ASSERT_NE(World::Instantiate(looks), nullptr);
  std::string why;
  EXPECT_TRUE(engine::AssetCheck::NameExists("look", "known", why));
  EXPECT_FALSE(engine::AssetCheck::NameExists("smell", "rose", why));
  // A kind nobody registered counts as a failure with a reason, so a mistyped kind cannot pass as
  // a name that exists.
  EXPECT_EQ(why, "names of kind \"smell\" have no check");
}
