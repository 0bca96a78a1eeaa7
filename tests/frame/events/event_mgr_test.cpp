/*
 * Pins down how the static event bus registers, removes and delivers handlers. Listeners append
 * their name to one shared list, so a test can read the order of calls across objects, while a log
 * capture shows which misuses are reported and which pass silently. The first handler registered
 * under an id fixes its argument list, and a raise with other types reaches nobody. Later tests
 * change the bus from inside a handler: a raise delivers the handlers that were present when it
 * began.
 */
#include "frame/events/event_mgr.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/world.h"
#include "frame/events/event_util.h"
#include "tests/frame/support/log_capture.h"

namespace {

constexpr int kId = EventUtil::onCoinChanged;

// A listener that notes every call it receives.
struct Listener {
  std::string name;
  // Points to the test's list, which must outlive the listener. Sharing one list is what makes the
  // order between listeners visible.
  std::vector<std::string>* calls;
  void OnEvent() { calls->push_back(name); }
  void OnInt(int value) { calls->push_back(name + ":" + std::to_string(value)); }
  void OnBool(bool value) { calls->push_back(name + (value ? ":true" : ":false")); }
  void OnDialogue(engine::Transform* anchor, const std::string& text, float seconds) {
    calls->push_back(name + ":" + anchor->gameObject().name() + "," + text + "," + std::to_string(seconds));
  }
};

// The bus is static, so handlers left by another test would still point at destroyed listeners. It
// is emptied both before and after each test.
class EventMgrTest : public testing::Test {
 protected:
  void SetUp() override { EventMgr::Release(); }
  void TearDown() override { EventMgr::Release(); }

  std::vector<std::string> calls;
  Listener a{"a", &calls};
  Listener b{"b", &calls};
  LogCapture log;
};

TEST_F(EventMgrTest, DeliversInRegistrationOrderAndTwiceRegisteredRunsTwice) {
  EventMgr::Register(kId, &a, &Listener::OnEvent);
  EventMgr::Register(kId, &b, &Listener::OnEvent);
  EventMgr::Register(kId, &a, &Listener::OnEvent);
  EventMgr::Notify(kId);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

  calls.clear();
  // Removal takes out one entry, and it is the last match: a, b, a becomes a, b. Taking the first
  // match would leave b, a.
  EventMgr::Unregister(kId, &a, &Listener::OnEvent);
  EventMgr::Notify(kId);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(log.Errors().empty());
}

// Both listeners register the same member function, so matching by function alone could remove the
// wrong object's handler.
TEST_F(EventMgrTest, RemovalNamesTheObjectAsWellAsTheFunction) {
  EventMgr::Register(kId, &a, &Listener::OnEvent);
  EventMgr::Register(kId, &b, &Listener::OnEvent);
  EventMgr::Unregister(kId, &b, &Listener::OnEvent);
  EventMgr::Notify(kId);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventMgrTest, RemovalErrorsAndSilentCases) {
  // Never registered: silent.
  EventMgr::Unregister(EventUtil::onFlushFarmRed, &a, &Listener::OnEvent);
  EXPECT_TRUE(log.lines().empty());

  // A handler that is not in the list: no change, no log.
  EventMgr::Register(kId, &a, &Listener::OnEvent);
  EventMgr::Unregister(kId, &b, &Listener::OnEvent);
  EXPECT_TRUE(log.lines().empty());

  // Another argument list.
  EventMgr::Unregister(kId, &a, &Listener::OnInt);
  // The types are compared before the handler is looked up. The message names the registered type
  // first, then the type offered.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"CheckUnRegist error, Callback and Callback<int>"}));

  // Emptied, then removed again.
  log.Clear();
  EventMgr::Unregister(kId, &a, &Listener::OnEvent);
  EXPECT_TRUE(log.lines().empty());
  // An id whose last handler was removed is still known to the bus, so a further removal is an
  // error, whereas an id that was not registered at all is passed over silently.
  EventMgr::Unregister(kId, &a, &Listener::OnEvent);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"CheckUnRegist error, d is null"}));
}

TEST_F(EventMgrTest, ASecondArgumentListIsRefusedAndItsRaiseDoesNothing) {
  EventMgr::Register(kId, &a, &Listener::OnEvent);
  EventMgr::Register(kId, &b, &Listener::OnInt);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"CheckRegist error, Callback and Callback<int>"}));

  log.Clear();
  // The refused int handler was not stored, so neither an int nor a bool raise finds a match.
  // Unlike the refused registration, a raise with the wrong types logs nothing.
  EventMgr::Notify(kId, 5);
  EventMgr::Notify(kId, true);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.lines().empty());

  EventMgr::Notify(kId);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

// The argument list is bound to the handlers present, not to the id for good: once the last one is
// gone, a bool handler may take the place of one without arguments.
TEST_F(EventMgrTest, AnEmptiedIdTakesAnyArgumentList) {
  EventMgr::Register(kId, &a, &Listener::OnEvent);
  EventMgr::Unregister(kId, &a, &Listener::OnEvent);
  EventMgr::Register(kId, &a, &Listener::OnBool);
  EventMgr::Notify(kId, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:true"}));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(EventMgrTest, RaisingWithoutHandlersDoesNothing) {
  EventMgr::Notify(EventUtil::onFlushBookRed);
  EventMgr::Notify(EventUtil::onEquipmentsChange, 2);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(EventMgrTest, ArgumentsReachTheHandler) {
  engine::World::Clear();
  engine::GameObject* anchor = engine::World::CreateObject("Anchor");
  EventMgr::Register(EventUtil::onShowHudDialogue, &a, &Listener::OnDialogue);
  // The literal is a char array, yet it has to arrive as the string the handler was registered
  // with. The const string in the next raise must match the same registration.
  EventMgr::Notify(EventUtil::onShowHudDialogue, &anchor->transform(), "hello", 3.0f);
  const std::string text = "again";
  EventMgr::Notify(EventUtil::onShowHudDialogue, &anchor->transform(), text, 1.5f);
  // A double is another argument list.
  EventMgr::Notify(EventUtil::onShowHudDialogue, &anchor->transform(), text, 1.5);
  // std::to_string prints six decimals. Two entries for three raises show that the one with a
  // double was not delivered.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Anchor,hello,3.000000", "a:Anchor,again,1.500000"}));
  engine::World::Clear();
}

// Handlers that change the bus while an event is being delivered.
struct Reentrant {
  std::vector<std::string>* calls;
  // The object whose Later handler is removed or added by the handlers below; it stays null where
  // a test does not need it.
  Reentrant* other = nullptr;
  void RemoveSelf() {
    calls->push_back("self");
    EventMgr::Unregister(kId, this, &Reentrant::RemoveSelf);
  }
  void RemoveOther() {
    calls->push_back("remover");
    EventMgr::Unregister(kId, other, &Reentrant::Later);
  }
  void Later() { calls->push_back("later"); }
  void AddLater() {
    calls->push_back("adder");
    EventMgr::Register(EventUtil::onApplicationUpdate, other, &Reentrant::Later);
  }
  void Throw() { throw std::runtime_error("handler failed"); }
};

TEST_F(EventMgrTest, ChangesDuringDeliveryTakeEffectAtTheNextRaise) {
  Reentrant self{&calls}, later{&calls}, remover{&calls, &later};
  EventMgr::Register(kId, &self, &Reentrant::RemoveSelf);
  EventMgr::Register(kId, &remover, &Reentrant::RemoveOther);
  EventMgr::Register(kId, &later, &Reentrant::Later);
  EventMgr::Notify(kId);
  // The remover takes out "later" before its turn, yet it still runs, because this raise keeps to
  // the handlers it started with.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover", "later"}));

  calls.clear();
  EventMgr::Notify(kId);
  EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
}

TEST_F(EventMgrTest, AHandlerAddedDuringDeliveryRunsFromTheNextRaise) {
  Reentrant later{&calls}, adder{&calls, &later};
  EventMgr::Register(EventUtil::onApplicationUpdate, &adder, &Reentrant::AddLater);
  EventMgr::Notify(EventUtil::onApplicationUpdate);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
  calls.clear();
  EventMgr::Notify(EventUtil::onApplicationUpdate);
  // The adder registers "later" again during this raise. That second copy has to wait for another
  // raise, so "later" appears once.
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "later"}));
}

// Swaps a later handler for another while the event is being delivered, once. The list
// the raise started with stays the one it delivers, even though the bus has replaced it
// (and its memory may already hold the new list).
struct Swapper {
  std::vector<std::string>* calls;
  Listener* out;
  Listener* in;
  void Swap() {
    calls->push_back("swapper");
    // Without this guard the second raise would register the incoming listener again.
    if (!out) return;
    EventMgr::Unregister(kId, out, &Listener::OnEvent);
    EventMgr::Register(kId, in, &Listener::OnEvent);
    out = nullptr;
  }
};

TEST_F(EventMgrTest, AHandlerSwappedDuringDeliveryIsReplacedFromTheNextRaise) {
  Listener c{"c", &calls};
  Swapper swapper{&calls, &b, &c};
  EventMgr::Register(kId, &swapper, &Swapper::Swap);
  EventMgr::Register(kId, &b, &Listener::OnEvent);
  EventMgr::Notify(kId);
  EXPECT_EQ(calls, (std::vector<std::string>{"swapper", "b"}));
  calls.clear();
  EventMgr::Notify(kId);
  EXPECT_EQ(calls, (std::vector<std::string>{"swapper", "c"}));
}

// The exception passes through Notify to the caller. Handlers before the failing one have run, and
// those after it are skipped.
TEST_F(EventMgrTest, AFailingHandlerStopsTheDeliveryAndReachesTheRaiser) {
  Reentrant thrower{&calls};
  EventMgr::Register(kId, &a, &Listener::OnEvent);
  EventMgr::Register(kId, &thrower, &Reentrant::Throw);
  EventMgr::Register(kId, &b, &Listener::OnEvent);
  EXPECT_THROW(EventMgr::Notify(kId), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

// A plain function, registered without an object, as opposed to the member handlers used
// elsewhere.
void FreeHandler() {}

TEST_F(EventMgrTest, ErrorLogsNameTheCallbackTypes) {
  EventMgr::Register(EventUtil::onShowHudDialogue, &a, &Listener::OnDialogue);
  EventMgr::Register(EventUtil::onShowHudDialogue, &FreeHandler);
  // Type names appear in short form: the Transform pointer and the const string reference are
  // shown as plain Transform and string.
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{"CheckRegist error, Callback<Transform, string, float> and Callback"}));
}

}  // namespace
