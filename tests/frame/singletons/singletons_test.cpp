/*
 * Checks lazily made instances, a resettable singleton, a heap object pool and singletons that are
 * engine components. Small helper types count constructions or write down the hooks they receive,
 * so a test can read how often and in which order the code under test called them. Those counters
 * and journals are static and are not put back between tests, so a helper type serves one test.
 * The component tests also share the engine world, which their fixture empties before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/singletons/base_singleton.h"
#include "frame/singletons/heap_object_pool.h"
#include "frame/singletons/mono_singleton.h"
#include "frame/singletons/singleton.h"
#include "tests/frame/support/log_capture.h"

namespace {

struct CountedManager : BaseSingleton<CountedManager> {
  static inline int constructed = 0;
  CountedManager() { ++constructed; }
  int value = 0;
};

// The first check needs a process in which nothing has touched CountedManager yet, so another test
// that uses this type could break it.
TEST(BaseSingletonTest, TheFirstAccessMakesTheOneInstance) {
  EXPECT_EQ(CountedManager::constructed, 0);
  CountedManager& first = CountedManager::instance();
  first.value = 5;
  CountedManager& second = CountedManager::instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.value, 5);
  EXPECT_EQ(CountedManager::constructed, 1);
}

struct Service : Singleton<Service> {
  static inline std::vector<std::string> journal;
  void Init() override { journal.push_back("Init"); }
  void Dispose() override { journal.push_back("Dispose"); }
  int value = 0;
};

// Release drops the instance without calling Dispose, so the journal stays at one "Init". The next
// access builds a new object: value is back to 0 instead of 3, and Init runs a second time.
TEST(SingletonTest, InitialisedOnFirstAccessAndReleasedWithoutDispose) {
  Service::Instance().value = 3;
  EXPECT_EQ(Service::Instance().value, 3);
  EXPECT_EQ(Service::journal, (std::vector<std::string>{"Init"}));
  Service::Release();
  EXPECT_EQ(Service::journal, (std::vector<std::string>{"Init"}));
  EXPECT_EQ(Service::Instance().value, 0);
  EXPECT_EQ(Service::journal, (std::vector<std::string>{"Init", "Init"}));
  Service::Release();
}

struct Pooled : IHeapObjectInterface {
  std::vector<std::string> hooks;
  void OnInit() override { hooks.push_back("init"); }
  void OnPop() override { hooks.push_back("pop"); }
  void OnPush() override { hooks.push_back("push"); }
};

// With a put back first and b second, b comes out before a. OnInit runs once, when the object is
// made, while OnPop runs at each take, the first one included.
TEST(HeapObjectPoolTest, LastInFirstOutThenNew) {
  using Pool = HeapObjectPool<Pooled>;
  auto a = Pool::GetObject();
  auto b = Pool::GetObject();
  EXPECT_EQ(a->hooks, (std::vector<std::string>{"init", "pop"}));
  Pool::PutObject(a);
  Pool::PutObject(b);
  EXPECT_EQ(Pool::GetCount(), 2);
  EXPECT_EQ(Pool::GetObject(), b);
  EXPECT_EQ(Pool::GetCount(), 1);
  EXPECT_EQ(Pool::GetObject(), a);
  EXPECT_EQ(Pool::GetCount(), 0);
  // The pool is empty while a and b are still held, so this take has to make a third object.
  auto c = Pool::GetObject();
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(Pool::GetCount(), 0);
  EXPECT_EQ(a->hooks, (std::vector<std::string>{"init", "pop", "push", "pop"}));
}

// Had the second put stored a again, the count would be 2 and two callers would be handed the same
// vector. The last take proves that they are not.
TEST(HeapObjectPoolTest, ADoublePutIsIgnored) {
  using Pool = HeapObjectPool<std::vector<int>>;
  auto a = Pool::GetObject();
  Pool::PutObject(a);
  Pool::PutObject(a);
  Pool::PutObject(nullptr);
  EXPECT_EQ(Pool::GetCount(), 1);
  EXPECT_EQ(Pool::GetObject(), a);
  EXPECT_NE(Pool::GetObject(), a);
}

// The entry is written before the put, and the same pointer comes back, so the empty result shows
// that the pool clears a reused dictionary.
TEST(HeapObjectPoolTest, PooledDictionariesComeBackEmpty) {
  auto dict = HeapObjectPool<>::GetSODict();
  (*dict)["coins"] = 5;
  HeapObjectPool<>::PutSODict(dict);
  const auto again = HeapObjectPool<>::GetSODict();
  EXPECT_EQ(again, dict);
  EXPECT_TRUE(again->empty());
}

// Component singletons: each test uses its own types, since a destroyed instance
// closes its type for the rest of the process.
template <int N>
struct Manager : MonoSingleton<Manager<N>> {
  // Each N is a type of its own with its own counter.
  static inline int inits = 0;
  void Init() override { ++inits; }
};

class MonoSingletonTest : public testing::Test {
 protected:
  void SetUp() override { engine::World::Clear(); }
  void TearDown() override { engine::World::Clear(); }
  // Looks at root objects only; a child with the same name is not counted.
  static int CountNamed(const std::string& name) {
    int count = 0;
    for (const auto& root : engine::World::Roots()) count += root->name() == name ? 1 : 0;
    return count;
  }
  LogCapture log;
};

TEST_F(MonoSingletonTest, CreatedUnderOneBootObject) {
  auto* first = Manager<1>::Instance();
  auto* second = Manager<2>::Instance();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->gameObject().name(), "Manager");
  EXPECT_EQ(first->gameObject().parent()->name(), "Boot");
  EXPECT_EQ(first->gameObject().parent(), second->gameObject().parent());
  EXPECT_EQ(CountNamed("Boot"), 1);
  EXPECT_EQ(Manager<1>::Instance(), first);
  EXPECT_EQ(Manager<1>::inits, 1);
}

TEST_F(MonoSingletonTest, AnExistingBootObjectIsUsed) {
  engine::GameObject* boot = engine::World::CreateObject("Boot");
  auto* manager = Manager<3>::Instance();
  EXPECT_EQ(manager->gameObject().parent(), boot);
  EXPECT_EQ(CountNamed("Boot"), 1);
}

// Instance looks for a component in the world before it makes one, so no "Boot" object appears and
// "Placed" stays the single root.
TEST_F(MonoSingletonTest, AComponentAlreadyInTheSceneIsTaken) {
  engine::GameObject* placed = engine::World::CreateObject("Placed");
  auto* component = placed->AddComponent<Manager<4>>();
  EXPECT_EQ(Manager<4>::Instance(), component);
  EXPECT_EQ(CountNamed("Boot"), 0);
  EXPECT_EQ(engine::World::Roots().size(), 1u);
}

// Init runs for the extra component too, hence 2. The logged child count is also 2, since "Boot"
// then holds both the first manager's object and "Extra".
TEST_F(MonoSingletonTest, ASecondInstanceRemovesItselfAndClosesTheType) {
  auto* first = Manager<5>::Instance();
  // "Boot" exists here because the Instance call above made it.
  engine::GameObject* extra = engine::World::CreateObject("Extra", engine::World::Find("Boot"));
  extra->AddComponent<Manager<5>>();
  EXPECT_EQ(Manager<5>::inits, 2);
  EXPECT_TRUE(log.Contains("Destroy unused instances of Manager   Boot has/have 2 child(ren)"));
  EXPECT_TRUE(extra->isDestroyed());

  engine::Time::BeginFrame(0.016f);
  engine::World::Tick();  // the removal takes effect at the end of the frame
  EXPECT_EQ(engine::World::FindIncludingInactive("Extra"), nullptr);
  EXPECT_EQ(Manager<5>::Instance(), first);

  // With the extra gone, Instance still gave the first component. Once that one is destroyed too,
  // the type yields null instead of a new object.
  first->DestroySelf();
  engine::World::Tick();
  EXPECT_EQ(Manager<5>::Instance(), nullptr);
}

struct Disposing : MonoSingleton<Disposing> {
  static inline int disposed = 0;
  void Dispose() override { ++disposed; }
};

// Dispose has already run when DestroySelf returns, before the world's tick.
TEST_F(MonoSingletonTest, DestroySelfDisposesAndNothingIsMadeAgain) {
  Disposing::Instance()->DestroySelf();
  EXPECT_EQ(Disposing::disposed, 1);
  engine::World::Tick();
  EXPECT_EQ(Disposing::Instance(), nullptr);
  EXPECT_EQ(engine::World::FindIncludingInactive("Disposing"), nullptr);
}

}  // namespace
