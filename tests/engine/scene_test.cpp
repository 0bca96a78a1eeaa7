/*
 * Loads scenes and templates from fixture files, temporary files and text, then checks the objects
 * built, the searches that find them and what survives a scene switch. LoadSceneNow switches at
 * once, while LoadScene and LoadSceneFromText leave the change to the end of a frame, so those
 * tests call FrameLoop::Step before looking. Recorder components write their lifecycle calls to a
 * shared Journal, which shows the order of events and what was destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/component_registry.h"
#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "recorder.h"
#include "temp_dir.h"

using engine::World;

namespace {

// Makes its own object persistent as soon as it wakes, so a scene file can ask for this just by
// naming the component.
class KeepAcrossLoads : public engine::Component {
 public:
  void Awake() override { World::DontDestroyOnLoad(&gameObject()); }
};

// The Journal is shared between tests and is emptied before each one, since some compare its whole
// content. World::Clear removes persistent objects too, which a scene switch would leave for the
// next test.
class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ComponentRegistry::Register<Recorder>("Recorder");
    engine::ComponentRegistry::Register<KeepAcrossLoads>("KeepAcrossLoads");
    engine::Resources::SetRoot(ENGINE_FIXTURES);
    Journal().clear();
  }
  void TearDown() override { World::Clear(); }
};

// Looks for part of a message, so a test need only give the name that must appear in it.
bool Logged(const std::vector<std::string>& lines, const std::string& needle) {
  return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.find(needle) != l.npos; });
}

}  // namespace

TEST_F(SceneFiles, BuildsObjectsTransformsAndLayersFromTheFile) {
  ASSERT_TRUE(World::LoadSceneNow("First"));
  EXPECT_EQ(World::ActiveSceneName(), "First");
  engine::GameObject* root = World::Find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(World::Find("Keeper")->Find("Badge")->transform().localPosition(), (engine::Vector3{1, 2, 3}));
  // World position goes through the parent's scale.
  EXPECT_EQ(root->Find("Mover/Point")->transform().position(), (engine::Vector3{12, 0, 0}));
  // Awake of every object runs after the whole scene exists.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"keeper:Awake", "keeper:OnEnable", "root:Awake", "root:OnEnable"}));
}

TEST_F(SceneFiles, FindByPathSeesInactiveChildrenButGlobalFindDoesNot) {
  ASSERT_TRUE(World::LoadSceneNow("First"));
  engine::GameObject* root = World::Find("Root");
  ASSERT_NE(root->Find("A/B/C"), nullptr);
  EXPECT_EQ(root->Find("A/B/C")->Path(), "Root/A/B/C");
  EXPECT_EQ(root->Find("A/X"), nullptr);
  EXPECT_EQ(root->Find("A//B"), nullptr);
  EXPECT_EQ(World::Find("C"), nullptr) << "C sits under the inactive B";
  EXPECT_NE(World::FindIncludingInactive("C"), nullptr);
  // C is reported inactive because of its parent B: the state of the whole chain above an object
  // counts, not just its own flag.
  EXPECT_FALSE(root->Find("A/B/C")->activeInHierarchy());
}

TEST_F(SceneFiles, EverySearchOfTheWorldIsCounted) {
  ASSERT_TRUE(World::LoadSceneNow("First"));
  const struct {
    const char* what;
    // Wrapped in a function so that the counter can be read right before and right after a single
    // search.
    std::function<void()> search;
  } cases[] = {
      {"Find", [] { World::Find("Missing"); }},
      {"FindIncludingInactive", [] { World::FindIncludingInactive("Missing"); }},
      {"FindObjectOfType", [] { World::FindObjectOfType<KeepAcrossLoads>(); }},
      {"FindObjectsOfType", [] { World::FindObjectsOfType<Recorder>(); }},
  };
  for (const auto& c : cases) {
    const long before = World::SearchCount();
    c.search();
    // A search that finds nothing counts as well: both "Missing" cases must raise the counter by
    // exactly one.
    EXPECT_EQ(World::SearchCount(), before + 1) << c.what;
  }
  // A frame's tick must not search the world by itself, or the counter would no longer measure
  // what game code asks for.
  const long before = World::SearchCount();
  World::Tick();
  World::Roots().front()->Find("Missing");  // below one object: no search of the world
  EXPECT_EQ(World::SearchCount(), before);
}

TEST_F(SceneFiles, LoadingASceneKeepsPersistentObjectsOnly) {
  ASSERT_TRUE(World::LoadSceneNow("First"));
  // A handle turns false when its object is destroyed, so it can be tested after the switch, where
  // a raw pointer would dangle.
  engine::Handle<engine::GameObject> root = World::Find("Root")->handle();
  Journal().clear();

  ASSERT_TRUE(World::LoadScene("Second"));
  EXPECT_TRUE(root) << "the switch waits for the end of the frame";
  engine::FrameLoop::Step(0.016f);
  EXPECT_FALSE(root);
  EXPECT_NE(World::Find("Keeper"), nullptr);
  EXPECT_NE(World::Find("Badge"), nullptr) << "children of a persistent object stay too";
  EXPECT_NE(World::Find("Fresh"), nullptr);
  EXPECT_EQ(World::ActiveSceneName(), "Second");
  const auto& j = Journal();
  // The Journal was emptied after First had loaded, so what it holds now comes from the switch:
  // Root was destroyed and Keeper was not.
  EXPECT_NE(std::find(j.begin(), j.end(), "root:OnDestroy"), j.end());
  EXPECT_EQ(std::find(j.begin(), j.end(), "keeper:OnDestroy"), j.end());
}

TEST_F(SceneFiles, MissingSceneOrUnknownComponentIsAClearErrorAndChangesNothing) {
  std::vector<std::string> errors;
  const int id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  ASSERT_TRUE(World::LoadSceneNow("First"));
  // A missing scene is refused by the call itself, without waiting for the end of the frame.
  EXPECT_FALSE(World::LoadScene("Nowhere"));
  EXPECT_TRUE(Logged(errors, "\"Nowhere\""));
  // This scene file is found but names an unregistered component, and the objects of First must
  // survive the failed load.
  EXPECT_FALSE(World::LoadSceneNow("Broken"));
  EXPECT_TRUE(Logged(errors, "\"NoSuchThing\""));
  EXPECT_EQ(World::ActiveSceneName(), "First");
  EXPECT_NE(World::Find("Root"), nullptr);
  engine::Log::Unsubscribe(id);
}

TEST_F(SceneFiles, InstantiatesTemplatesUnderAParent) {
  engine::GameObject* parent = World::CreateObject("Parent");
  const nlohmann::json tmpl = {{"name", "Coin"}, {"position", {1, 0, 0}},
                               {"components", {{{"type", "Recorder"}, {"tag", "coin"}}}}};
  engine::GameObject* coin = World::Instantiate(tmpl, parent);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->parent(), parent);
  EXPECT_EQ(coin->GetComponent<Recorder>()->tag, "coin");
  EXPECT_EQ(World::FindObjectOfType<Recorder>(), coin->GetComponent<Recorder>());
  EXPECT_EQ(World::Instantiate({{"name", "Bad"}, {"components", {{{"type", "Nope"}}}}}, parent), nullptr);
  // Just the coin is there: the refused template left no half-built child under the parent.
  EXPECT_EQ(parent->childCount(), 1);
}

// A template made again and again is read once while the resources' cache holds; a
// cleared cache (new files, another root) reads it anew, and one with a fault is refused
// with its fault named every time.
TEST_F(SceneFiles, ATemplateIsReadOnceUntilTheResourcesCacheIsCleared) {
  TempDir root;
  engine::Resources::SetRoot(root.path());
  // Opening the stream replaces an earlier file, and the temporary stream closes at the end of the
  // statement, so the text is fully on disk before the next read.
  const auto write = [&root](const std::string& tag) {
    std::filesystem::create_directories(root.path() / "Prefabs");
    std::ofstream(root.path() / "Prefabs" / "Lamp.json")
        << R"({"name": "Lamp", "components": [{"type": "Recorder", "tag": ")" << tag << R"("}]})";
  };
  const auto madeTag = [] {
    engine::GameObject* lamp = World::InstantiateResource("Prefabs/Lamp");
    return lamp ? lamp->GetComponent<Recorder>()->tag : std::string("none");
  };
  write("first");
  EXPECT_EQ(madeTag(), "first");
  EXPECT_EQ(madeTag(), "first") << "made again from the one read";
  write("second");
  // Must come after the write and before the next use, since the template already read would
  // otherwise be used again.
  engine::Resources::ClearCache();
  EXPECT_EQ(madeTag(), "second") << "read anew after the cache was cleared";

  std::filesystem::create_directories(root.path() / "Prefabs");
  std::ofstream(root.path() / "Prefabs" / "Broken.json") << R"({"name": "Broken", "components": [{"type": "Nope"}]})";
  std::vector<std::string> errors;
  const int log = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  EXPECT_EQ(World::InstantiateResource("Prefabs/Broken"), nullptr);
  EXPECT_EQ(World::InstantiateResource("Prefabs/Broken"), nullptr);
  engine::Log::Unsubscribe(log);
  // Two attempts must give two messages. A refused template that was remembered without its fault
  // would fail silently the second time.
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [](const std::string& e) { return e.find("Nope") != e.npos; }), 2);
}

// With the flag set, the local position is worked out anew: B stays at (1,1,0) in the world, and
// under A at (5,0,0) that makes (1-5, 1-0, 0) = (-4,1,0).
TEST_F(SceneFiles, ReparentingKeepsWorldPositionWhenAsked) {
  engine::GameObject* a = World::CreateObject("A");
  a->transform().setLocalPosition({5, 0, 0});
  engine::GameObject* b = World::CreateObject("B");
  b->transform().setLocalPosition({1, 1, 0});
  b->SetParent(a, true);
  EXPECT_EQ(b->transform().position(), (engine::Vector3{1, 1, 0}));
  EXPECT_EQ(b->transform().localPosition(), (engine::Vector3{-4, 1, 0}));
  b->SetParent(nullptr);
  // Losing its parent makes B a root again, placed after the existing ones.
  EXPECT_EQ(World::Roots().back().get(), b);
  a->SetParent(a);  // refused, logged
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(SceneFiles, ScenesFromTextLoadAloneOrAddedAtTheEndOfTheFrameAndAreAnnounced) {
  ASSERT_TRUE(World::LoadSceneNow("First"));
  std::vector<std::string> announced;
  // The plus sign marks an additive load, so one list of strings can check name, mode and order
  // together.
  const int id = World::AddSceneLoaded([&](const std::string& scene, engine::LoadSceneMode mode) {
    announced.push_back(scene + (mode == engine::LoadSceneMode::Additive ? "+" : ""));
  });
  const auto added = World::LoadSceneFromText("Town", R"({"objects":[{"name":"Well"}]})", engine::LoadSceneMode::Additive);
  // A non-null result means the text was accepted, not that the scene exists. Its objects appear
  // during the next Step, and isDone turns true with them.
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(added->isDone());
  EXPECT_EQ(World::Find("Well"), nullptr);
  engine::FrameLoop::Step(0.016f);
  EXPECT_TRUE(added->isDone());
  EXPECT_TRUE(added->succeeded());
  EXPECT_NE(World::Find("Well"), nullptr);
  EXPECT_NE(World::Find("Root"), nullptr) << "an added scene keeps the loaded one";
  // Adding a scene does not change which one is active; a Single load does, as "Gate" shows below.
  EXPECT_EQ(World::ActiveSceneName(), "First");

  const auto alone = World::LoadSceneFromText("Gate", R"({"objects":[{"name":"Door"}]})", engine::LoadSceneMode::Single);
  engine::FrameLoop::Step(0.016f);
  EXPECT_TRUE(alone->succeeded());
  EXPECT_EQ(World::Find("Root"), nullptr);
  EXPECT_EQ(World::Find("Well"), nullptr);
  EXPECT_NE(World::Find("Keeper"), nullptr) << "persistent objects stay";
  EXPECT_EQ(World::ActiveSceneName(), "Gate");
  // First is absent because it was loaded before the listener was added.
  EXPECT_EQ(announced, (std::vector<std::string>{"Town+", "Gate"}));

  World::RemoveSceneLoaded(id);
  ASSERT_TRUE(World::LoadScene("Second"));
  engine::FrameLoop::Step(0.016f);
  // Still two entries after Second has loaded, so the removed listener was not called.
  EXPECT_EQ(announced.size(), 2u);

  std::vector<std::string> errors;
  const int log = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  // Bad text is refused at the call with null, so no operation is left to fail later. The second
  // text is valid JSON, but its "objects" is an object where a list is needed.
  EXPECT_EQ(World::LoadSceneFromText("Broken", "{not json", engine::LoadSceneMode::Single), nullptr);
  EXPECT_EQ(World::LoadSceneFromText("Shapeless", R"({"objects":{}})", engine::LoadSceneMode::Single), nullptr);
  engine::Log::Unsubscribe(log);
  EXPECT_TRUE(Logged(errors, "scene \"Broken\" is no scene"));
  EXPECT_EQ(World::ActiveSceneName(), "Second");
}
