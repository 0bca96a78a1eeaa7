// The street: passers-by coming and going, the tap that invites one, the visitors that
// come by themselves, the pointing hand, and the pool the figures come from.
#include <algorithm>

#include "engine/time.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "frame/tween/anim_system.h"
#include "simulation/activities/tasks/task_manager.h"
#include "simulation/figures/customer_behaviour_mgr.h"
#include "simulation/map/map_random.h"
#include "tables/fluid_template.h"
#include "tests/simulation/figures/visit_fixture.h"

namespace {

// Each test opens the street with room 1 owned, so an invited visitor has somewhere to go.
// Passers-by are held in customerList_ until they are invited or leave, while mIsClicked marks the
// invited ones.
class Street : public VisitTest {
 protected:
  void SetUp() override {
    VisitTest::SetUp();
    // Comes before the street is switched on, so the room is already owned when the first figure
    // walks.
    Own({1});
    street->gameObject().SetActive(true);
  }
  // The figures out of the pool now, in the order they came.
  std::vector<Customer*> Walkers() const {
    std::vector<Customer*> walkers;
    // Figures lie two levels down, in folders under the visitor root. Idle ones stay there too,
    // switched off, so only the active ones count as walking.
    for (const auto& folder : entrance->customNode_->children())
      for (const auto& figure : folder->children())
        if (figure->activeSelf()) walkers.push_back(figure->GetComponent<Customer>());
    return walkers;
  }
  std::vector<Customer*> Invited() const {
    std::vector<Customer*> invited = Walkers();
    std::erase_if(invited, [](const Customer* c) { return !c->mIsClicked; });
    return invited;
  }
  // A few steps are enough, since the first passer-by is due on the first frame. If none comes the
  // check fails and the result is null.
  Customer* FirstPasserBy() {
    EXPECT_TRUE(harness.StepUntil([&] { return !street->customerList_.empty(); }, 10));
    return street->customerList_.empty() ? nullptr : street->customerList_.front().get();
  }
};

TEST_F(Street, TheFirstPasserByComesOnTheFirstFrameFromTheRightAndTheNextAfterItsInterval) {
  // Replaced before the first frame so that the first draw is caught as well. It checks the range
  // asked for and answers with its upper end, which fixes the interval at 1.4 s.
  MapRandom::Real = [](float min, float max) {
    EXPECT_NEAR(min, 1.1f, 1e-6f);
    EXPECT_NEAR(max, 1.4f, 1e-6f);
    return max;
  };
  harness.Frames(1);
  ASSERT_EQ(street->customerList_.size(), 1u);
  Customer* first = street->customerList_[0].get();
  EXPECT_EQ(first->transform().position().x, kRight.x);
  // The cast gives null if the current behaviour is not a walk. The path holds the far side alone,
  // because the figure already stands at the near one.
  auto* walk = dynamic_cast<BehaviourWithMovement*>(first->Behaviours()->curBehaviour_);
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->pathNodes(), (std::vector<engine::Vector3>{kLeft}));
  EXPECT_EQ(first->Speed, 1);
  const float spawned = engine::Time::time();
  ASSERT_TRUE(harness.StepUntil([&] { return street->customerList_.size() == 2; }, 120));
  EXPECT_NEAR(engine::Time::time() - spawned, 1.4f, 0.02f);
}

TEST_F(Street, APasserByThatReachesTheFarSideGoesBackToThePool) {
  Customer* walker = FirstPasserBy();
  ASSERT_NE(walker, nullptr);
  ASSERT_TRUE(harness.StepUntil([&] { return !walker->gameObject().activeSelf(); }, 60 * 30));
  // The pooled figure keeps its last position, so where it left the street can still be read after
  // it is switched off.
  EXPECT_NEAR(walker->transform().position().x, kLeft.x, 0.02f);
  EXPECT_TRUE(std::none_of(street->customerList_.begin(), street->customerList_.end(),
                           [walker](const auto& h) { return h.get() == walker; }));
}

TEST_F(Street, WhileALoadingScreenIsOpenNobodyComes) {
  ui.open.insert(Screen::Loading);
  // Longer than two of the longest intervals, 2.8 s in all. Still only one passer-by may appear
  // once the screen closes: time missed is not made up with a crowd.
  harness.Seconds(3);
  EXPECT_TRUE(Walkers().empty());
  ui.open.erase(Screen::Loading);
  harness.Frames(2);
  EXPECT_EQ(Walkers().size(), 1u) << "the interval has long passed";
}

TEST_F(Street, ATapInvitesAPasserByWhoPulsesThenWalksToTheDoorAndStartsItsVisit) {
  struct Lines {
    void Say(engine::Transform*, std::string text, float) { said.push_back(text); }
    std::vector<std::string> said;
  } lines;
  EventMgr::Register(EventUtil::onShowHudDialogue, &lines, &Lines::Say);
  EventNotes notes;
  notes.Listen<EventUtil::ChangeCurMarketingCount>();
  Customer* guest = FirstPasserBy();
  ASSERT_NE(guest, nullptr);
  // Lets the walker get clear of its starting point, so that stopping where it was tapped can be
  // told from never having moved.
  harness.Seconds(0.5f);
  const engine::Vector3 tappedAt = guest->transform().position();
  guest->Onclick();
  EXPECT_EQ(Save().CurMarketingCount(), 49);
  EXPECT_EQ(notes.Count(EventUtil::ChangeCurMarketingCount), 1);
  EXPECT_EQ(Save().CurCustomerNum(), 1);
  EXPECT_TRUE(guest->mIsClicked);
  // Near the top of the pulse, with the scale close to 1.1. By 0.55 s it must be exactly 1 again,
  // so the pulse has to end by restoring the scale and not merely come close to it.
  harness.Seconds(0.25f);
  EXPECT_EQ(guest->transform().position(), tappedAt) << "it stops";
  EXPECT_NEAR(guest->transform().localScale().x, 1.1f, 0.02f) << "and swells";
  harness.Seconds(0.3f);
  EXPECT_EQ(guest->transform().localScale(), engine::Vector3::One());
  EXPECT_EQ(lines.said, (std::vector<std::string>{Localization::Get(FluidTemplate::Tem(guest->Id)->talkEnter)}));
  // RoomId stays 0 until the door is reached and a room is given out, so it serves as the sign of
  // arrival.
  ASSERT_TRUE(harness.StepUntil([&] { return guest->RoomId != 0; }, 60 * 20)) << "it reaches the door";
  EXPECT_EQ(guest->RoomId, 1);
  EXPECT_EQ(Analytics("customer"), (std::vector<std::string>{"1"}));
  // Leaving the list and returning to the pool are separate steps: an invited visitor is dropped
  // from the passers-by but its figure must stay active for the visit.
  EXPECT_TRUE(std::none_of(street->customerList_.begin(), street->customerList_.end(),
                           [guest](const auto& h) { return h.get() == guest; }))
      << "off the street, not back in the pool";
  EXPECT_TRUE(guest->gameObject().activeSelf());
}

TEST_F(Street, BeforeTheFirstTutorialStepAnInvitedVisitorHurriesAtTwiceThePace) {
  Save().SetIsOkGuideStep1(false);
  Customer* guest = FirstPasserBy();
  guest->Onclick();
  // Outlasts the pulse, which is over by 0.55 s, so the speed read is that of the walk to the
  // door: 2, against a passer-by's 1.
  harness.Seconds(0.6f);
  EXPECT_EQ(guest->Speed, 2);
}

TEST_F(Street, WithoutInvitationsATapShowsTheToastRaisesTheGuideAndSpendsNothing) {
  Save().SetCurMarketingCount(0);
  EventNotes notes;
  notes.Listen<EventUtil::onShowOutGuide, EventUtil::ChangeCurMarketingCount>();
  Customer* walker = FirstPasserBy();
  walker->Onclick();
  EXPECT_EQ(ui.toasts, std::vector<std::string>{Localization::Get("5059")});
  EXPECT_EQ(notes.Count(EventUtil::onShowOutGuide), 1);
  EXPECT_EQ(notes.Count(EventUtil::ChangeCurMarketingCount), 0);
  EXPECT_EQ(Save().CurMarketingCount(), 0);
  EXPECT_FALSE(walker->mIsClicked);
  // A refused tap must leave the walk alone. Stopping the figure before the invitations are
  // checked would strand it on the street.
  EXPECT_FALSE(walker->IsBehaviourStop) << "it walks on";
}

TEST_F(Street, ASecondTapOnAnInvitedVisitorDoesNothing) {
  Customer* guest = FirstPasserBy();
  guest->Onclick();
  // The log is emptied and the notes begin only after the first tap, so whatever they hold comes
  // from the second.
  log.Clear();
  EventNotes notes;
  notes.Listen<EventUtil::ChangeCurMarketingCount, EventUtil::onShowOutGuide>();
  guest->Onclick();
  EXPECT_EQ(Save().CurMarketingCount(), 49);
  EXPECT_TRUE(notes.raised.empty());
  EXPECT_TRUE(log.Contains("无效"));
}

// The cases run in order on one save, each building on the one before: a met kind takes the count
// from 1 to 2, a new kind opens its meeting and counts nothing, and the same kind, now met, makes
// 3. The list of opened meetings also grows across rows.
TEST_F(Street, AnInvitedKindAlreadyMetCountsTowardsItsTaskOfferAndANewKindIsMetFirst) {
  Save().MyUserData().star = 76;  // enough for the visitor tasks
  TaskManager& tasks = TaskManager::instance();
  Customer* guest = FirstPasserBy();
  ASSERT_NE(guest, nullptr);
  guest->Onclick();
  EXPECT_EQ(tasks.CustomerClickNumForTask(), 1) << "kinds 1 and 2 are met from the start";
  EXPECT_TRUE(ui.opened.empty());

  const struct Case {
    const char* what;
    const char* kind;
    bool meetingOpen;
    int counted;                      // the invitations counted towards an offer after it
    std::vector<std::string> opened;  // the first meetings asked for
    bool met;                         // the kind is met afterwards
  } cases[] = {
      {"a met kind", "2", false, 2, {}, true},
      {"a kind not met", "5", false, 2, {"5"}, true},
      {"the same kind again", "5", false, 3, {"5"}, true},
      {"a kind not met while a first meeting shows", "6", true, 3, {"5"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.meetingOpen) ui.open.insert(Screen::CustomerNew);
    else ui.open.erase(Screen::CustomerNew);
    // With a first meeting already on screen, an unknown kind is neither counted nor met, so it
    // stays new for a later invitation.
    guest->NewCustomerCheck(c.kind);
    EXPECT_EQ(tasks.CustomerClickNumForTask(), c.counted);
    std::vector<std::string> opened;
    for (const to_open::CustomerNew& meeting : ui.OpenedOf<to_open::CustomerNew>()) opened.push_back(meeting.customerId);
    EXPECT_EQ(opened, c.opened);
    const std::vector<std::string>& met = *Save().NewCustomerCache();
    EXPECT_EQ(std::find(met.begin(), met.end(), c.kind) != met.end(), c.met);
  }
  ui.open.erase(Screen::CustomerNew);

  // The count stands at 3 after the cases, so eight more make 11, one short of the offer, and the
  // next call is the twelfth.
  for (int i = 0; i < 8; ++i) guest->NewCustomerCheck("1");
  EXPECT_TRUE(ui.OpenedOf<to_open::CustomerTaskOffer>().empty());
  guest->NewCustomerCheck("1");
  EXPECT_EQ(ui.OpenedOf<to_open::CustomerTaskOffer>(), std::vector{to_open::CustomerTaskOffer{"1"}})
      << "the twelfth counted invitation offers the kind's task";
}

TEST_F(Street, VisitorsComeByThemselvesOnlyWhileTheQuickTasksShowAndTheOfferRestartsTheirInterval) {
  // Just past the 20 s interval, so the empty street shows that the missing quick tasks hold
  // visitors back and not the clock.
  harness.Seconds(21);
  EXPECT_TRUE(Invited().empty()) << "no quick tasks yet";

  Save().SetIsShowFastTask(true);
  EventMgr::Notify(EventUtil::onFlushMarketAddPeopleCD);  // the interval starts again now
  // Stops just short of 20 s, and the 0.2 s below carries the clock to 20.1. Together they pin the
  // interval from both sides.
  harness.Seconds(19.9f);
  EXPECT_TRUE(Invited().empty());
  harness.Seconds(0.2f);
  ASSERT_EQ(Invited().size(), 1u);
  Customer* self = Invited()[0];
  EXPECT_TRUE(std::none_of(street->customerList_.begin(), street->customerList_.end(),
                           [self](const auto& h) { return h.get() == self; }))
      << "not a passer-by";
  const int invitations = Save().CurMarketingCount();
  self->Onclick();
  EXPECT_EQ(Save().CurMarketingCount(), invitations) << "taps on it are ignored";

  UserDataManager::IsAddPeopleBuff = true;
  // The new interval counts from this event, so 5.1 s from here is just enough for one more
  // visitor, the second in all.
  EventMgr::Notify(EventUtil::onFlushMarketAddPeopleCD);
  harness.Seconds(5.1f);
  EXPECT_EQ(Invited().size(), 2u) << "every 5 s while the offer runs";
  // The flag is static and would otherwise carry the shorter interval into whichever test runs
  // next.
  UserDataManager::IsAddPeopleBuff = false;
}

TEST_F(Street, TheHandPointsAtTheFirstPasserByUntilOneIsInvitedOrTwentySecondsPass) {
  engine::GameObject* hand = street->shouzhi.get();
  Customer* first = FirstPasserBy();
  // The hand is placed on a street update, so it gets one more frame before its position is
  // compared with the walker's.
  harness.Frames(1);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(hand->transform().position(), first->transform().position() + (engine::Vector3{0, 1, 0}));
  harness.Seconds(20);
  // More than the longest interval of 1.4 s, so another passer-by is sure to have come for the
  // hand to move to.
  harness.Seconds(1.5f);
  Customer* next = street->shouzhiTarget.get();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, first) << "after 20 s the next passer-by is pointed at";

  first = next;
  first->Onclick();
  // Checked without stepping a frame: the tap itself must clear the target, or the hand would go
  // on following an invited visitor.
  EXPECT_EQ(street->shouzhiTarget.get(), nullptr);

  Save().SetIsOkGuideStep2(true);
  // Long enough for a new passer-by to come, so the hand stays hidden although there is someone to
  // point at.
  harness.Seconds(2);
  EXPECT_FALSE(hand->activeSelf()) << "the tutorial's tap is done";
}

// These tests share the temple but not the opened street: most call the pool or the entrance
// directly, and the one that needs walkers switches the street on itself.
class FigurePool : public VisitTest {};

TEST_F(FigurePool, AKindWithoutAFigureIsPassedOverAndNamedOnce) {
  // Set before the street opens, so the only kind it can choose is one that has no figure.
  Save().SetUnlockCustomers(std::vector<std::string>{"3"});
  street->gameObject().SetActive(true);
  // Room for at least two intervals of up to 1.4 s. The missing kind is thus tried more than once,
  // and a single error shows that it is not reported on each try.
  harness.Seconds(4);
  EXPECT_TRUE(street->customerList_.empty());
  const std::vector<std::string> errors = log.Errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "资源缺失！actor_m_3"), 1);
}

TEST_F(FigurePool, AFigureThatIsNoVisitorGoesBackToThePool) {
  WriteFigure("actor_m_2", false);
  EXPECT_EQ(entrance->CreateCustomer("2", kDoor, 1, false), nullptr);
  engine::GameObject* idle = ObjectPool::GetInstance().GetObj("actor_m_2");
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->GetComponent<Customer>(), nullptr) << "the figure made for it, idle again";
}

TEST_F(FigurePool, AFigureRecycledTwiceIsHandedOutOnce) {
  ObjectPool& pool = ObjectPool::GetInstance();
  engine::GameObject* figure = pool.GetObj("actor_m_1");
  pool.RecycleObj(figure);
  // If this put a second entry among the idle figures, the two GetObj calls below would give one
  // figure to two owners.
  pool.RecycleObj(figure);
  EXPECT_EQ(pool.GetObj("actor_m_1"), figure);
  EXPECT_TRUE(figure->activeSelf());
  engine::GameObject* another = pool.GetObj("actor_m_1");
  EXPECT_NE(another, figure);
  EXPECT_EQ(another->name(), "actor_m_1");
}

// A game left open makes figures for what walks at once: of those that come back, a few
// are kept idle, and past them the one idle longest goes.
TEST_F(FigurePool, KeepsAFewIdleAndLetsTheLongestIdleGo) {
  WriteFigure("actor_m_2", true);
  ObjectPool& pool = ObjectPool::GetInstance();
  std::vector<engine::GameObject*> walking;
  // Two over the limit, with the kinds taking turns. The two dropped below are of different kinds,
  // so the limit is shared by all kinds and goes by time idle.
  for (size_t i = 0; i < ObjectPool::kMostIdle + 2; ++i)
    walking.push_back(pool.GetObj(i % 2 ? "actor_m_2" : "actor_m_1"));
  std::vector<engine::Handle<engine::GameObject>> handles;
  for (engine::GameObject* figure : walking) {
    // Handles are kept because a raw pointer says nothing about a destroyed object, while a handle
    // then reads as false.
    handles.push_back(figure->handle());
    pool.RecycleObj(figure);
  }
  // The check waits a frame, by which time the figures past the limit must be gone.
  harness.Frames(1);
  EXPECT_FALSE(handles[0]) << "idle longest";
  EXPECT_FALSE(handles[1]);
  for (size_t i = 2; i < handles.size(); ++i) EXPECT_TRUE(handles[i]) << i;
  // Index 2 is even, so it is an actor_m_1 and matches the kind asked for.
  EXPECT_EQ(pool.GetObj("actor_m_1"), handles[2].get()) << "the longest idle still kept comes out first";
}

TEST_F(FigurePool, WhenTheMapStartsFiguresLeftUnderTheVisitorRootGoBackToThePool) {
  Customer* left = VisitorAtDoor();
  // As if he had been left at a point of a room. Init must clear this along with the invited mark,
  // or the figure's next visit would begin with an old point.
  left->MyPointIndex = 3;
  entrance->Init();
  EXPECT_FALSE(left->gameObject().activeSelf());
  EXPECT_FALSE(left->mIsClicked);
  EXPECT_EQ(left->MyPointIndex, -1);
  EXPECT_EQ(ObjectPool::GetInstance().GetObj("actor_m_1"), &left->gameObject());
}

}  // namespace
