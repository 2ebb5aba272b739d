/*
 * Checks how events travel from a sender through the mediator to the subscribed handlers. Watchers
 * write the calls they get into a journal shared by the test, so one comparison covers both which
 * handlers ran and in what order. The tests cover changes to the list during a send, payload
 * matching, exceptions, and the lifetime of mediator and subscribers. The last ones turn to the
 * listener base class, the sender with free keys and the separate callback list, which treats
 * duplicates differently.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/event_listener.h"
#include "framework/events/events.h"
#include "framework/events/game_event_sender.h"
#include "framework/events/mediator.h"
#include "framework/events/photo_events.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;
using Mediator = qel::events::Mediator;
using AddCoin = qel::events::coin::AddCoinEvent;

// Writes every call it receives into a shared journal as "<name>:<payload>".
class CoinWatcher : public Component {
  CW_COMPONENT(CoinWatcher)
 public:
  std::string name = "w";
  // Has to be set before the first event arrives, because the handlers write through it unchecked;
  // the fixture's Watcher() does this.
  std::vector<std::string>* journal = nullptr;
  std::function<void(CoinWatcher&)> during;  // runs inside OnAddCoin

  void OnAddCoin(int coins, bool save) {
    // The entry is written before the hook runs, so a call is recorded even if the hook throws.
    // The "s" marks a send with save set.
    journal->push_back(name + ":" + std::to_string(coins) + (save ? "s" : ""));
    if (during) during(*this);
  }
  void OnOneInt(int coins) { journal->push_back(name + ":one:" + std::to_string(coins)); }
  void OnFloatBool(float coins, bool) {
    journal->push_back(name + ":float:" + std::to_string(coins));
  }
  // Both calls build the handler from the same object and method, which is how Unsubscribe finds
  // the one to remove.
  void Subscribe() { AddCoin::Subscribe(this, &CoinWatcher::OnAddCoin); }
  void Unsubscribe() { AddCoin::Unsubscribe(this, &CoinWatcher::OnAddCoin); }
};

class MediatorTest : public WorldTest {
 protected:
  CoinWatcher& Watcher(std::string name) {
    auto& w = GameObject::Create(name).AddComponent<CoinWatcher>();
    w.name = std::move(name);
    w.journal = &journal;
    return w;
  }
  std::vector<std::string> journal;
};

TEST_F(MediatorTest, DispatchWorksOnASnapshotOfTheList) {
  CoinWatcher& a = Watcher("a");
  CoinWatcher& b = Watcher("b");
  CoinWatcher& c = Watcher("c");
  a.Subscribe();
  b.Subscribe();
  // During the first send a removes itself and b, and adds c.
  a.during = [&](CoinWatcher& self) {
    self.Unsubscribe();
    b.Unsubscribe();
    c.Subscribe();
    self.during = nullptr;
  };
  AddCoin::Send(5, true);
  // b still runs although a removed it moments earlier, and c does not run yet: the send works
  // through the list as it was when it started.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:5s", "b:5s"}));
  journal.clear();
  // The changes take effect from this send on, so only c is left. Without the snapshot, the first
  // send could have skipped b or already reached c.
  AddCoin::Send(6, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:6"}));
}

TEST_F(MediatorTest, DuplicatesRunTwiceAndOneUnsubscribeRemovesOne) {
  CoinWatcher& a = Watcher("a");
  a.Subscribe();
  a.Subscribe();
  AddCoin::Send(1, false);
  // One send gives two entries, since the mediator does not filter out a repeated subscription.
  EXPECT_EQ(journal.size(), 2u);
  // A handler built anew from the same object and method removes an earlier one.
  a.Unsubscribe();
  journal.clear();
  AddCoin::Send(2, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:2"}));
  a.Unsubscribe();
  a.Unsubscribe();  // not registered any more: nothing happens
  journal.clear();
  AddCoin::Send(3, false);
  EXPECT_TRUE(journal.empty());
}

// An AddCoin payload is an int and a bool, and a handler runs only if its parameters match in
// number and type. A handler that does not fit must not stop the fitting one subscribed after it.
TEST_F(MediatorTest, HandlersThatDoNotFitThePayloadAreSkipped) {
  CoinWatcher& a = Watcher("a");
  AddCoin::Subscribe(&a, &CoinWatcher::OnOneInt);     // too few parameters
  // C++ itself would convert the int to a float, but the dispatch makes no such conversion.
  AddCoin::Subscribe(&a, &CoinWatcher::OnFloatBool);  // float is not int
  AddCoin::Subscribe(nullptr, [](int, bool, int) { FAIL(); });
  a.Subscribe();
  AddCoin::Send(7, true);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:7s"}));
  EXPECT_FALSE(Logged(LogLevel::Warning, "") || Logged(LogLevel::Error, ""));
}

// One event is sent in three forms: a code, a code with a time, and a name with a time. The
// handlers share the event, so only the payload types decide which of them runs.
TEST_F(MediatorTest, EachPayloadFormReachesOnlyItsOwnHandlers) {
  using CameraChange = qel::events::camera::CameraChangeEvent;
  std::vector<std::string> got;
  CameraChange::Subscribe(nullptr,
                          [&](CameraCode c) { got.push_back("code " + std::string(ToString(c))); });
  CameraChange::Subscribe(nullptr, [&](CameraCode c, float t) {
    got.push_back("code+time " + std::string(ToString(c)) + " " + std::to_string(t));
  });
  CameraChange::Subscribe(nullptr,
                          [&](const std::string& c, float) { got.push_back("name " + c); });
  CameraChange::Send(CameraCode::LevelWin);
  CameraChange::Send(CameraCode::Main, 0.5f);
  CameraChange::Send("prizeCamera", 1.0f);
  // One entry per send shows that no handler also picked up another form. std::to_string prints
  // six decimals, hence 0.500000.
  EXPECT_EQ(got, (std::vector<std::string>{"code LevelWin", "code+time Main 0.500000",
                                           "name prizeCamera"}));
}

TEST_F(MediatorTest, HandlerExceptionStopsTheDispatchAndReachesTheSender) {
  CoinWatcher& a = Watcher("a");
  CoinWatcher& b = Watcher("b");
  a.Subscribe();
  a.during = [](CoinWatcher&) { throw std::runtime_error("boom"); };
  b.Subscribe();
  // The exception passes through Send to the caller. b is later in the list and never gets its
  // turn, so the journal ends with a.
  EXPECT_THROW(AddCoin::Send(1, false), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1"}));
}

TEST_F(MediatorTest, UnknownKeysAndMissingMediatorDoNothing) {
  // Unsubscribing without a mediator creates none.
  CoinWatcher& a = Watcher("a");
  // Must run before anything sends or subscribes, because either would create the mediator that is
  // expected to be missing here.
  a.Unsubscribe();
  EXPECT_TRUE(Mediator::IsNull());
  EXPECT_EQ(FindGameObject("Qel_EventSystem_Mediator"), nullptr);
  // Sending creates the mediator but no list for a key nobody subscribed to.
  qel::events::level::LevelStartedEvent::Send();
  ASSERT_FALSE(Mediator::IsNull());
  EXPECT_NE(FindGameObject("Qel_EventSystem_Mediator"), nullptr);
  // A send looks the key up without adding it; only a subscription creates a list, as AddCoin
  // shows below.
  EXPECT_FALSE(Mediator::Instance().HasEventType(qel::events::level::LevelStartedEvent::Key()));
  a.Subscribe();
  EXPECT_TRUE(Mediator::Instance().HasEventType(AddCoin::Key()));
  EXPECT_FALSE(Mediator::Instance().HasEventType(qel::events::coin::ReduceCoinEvent::Key()));
}

TEST_F(MediatorTest, DisabledMediatorIsReplacedByAFreshOne) {
  CoinWatcher& a = Watcher("a");
  a.Subscribe();
  // The object is only switched off, not destroyed, so this reference stays valid for the address
  // comparison further down.
  Mediator& first = Mediator::Instance();
  first.gameObject().SetActive(false);
  EXPECT_TRUE(Mediator::IsNull());
  AddCoin::Send(1, false);  // goes to a new mediator without subscriptions
  EXPECT_TRUE(journal.empty());
  EXPECT_NE(&Mediator::Instance(), &first);
  // Subscriptions belong to the mediator they were made on, so a has to subscribe again to be
  // reached through the new one.
  a.Subscribe();
  AddCoin::Send(2, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:2"}));
}

TEST_F(MediatorTest, DestroyedSubscribersAreNeverCalled) {
  CoinWatcher& a = Watcher("a");
  CoinWatcher& b = Watcher("b");
  a.Subscribe();
  b.Subscribe();
  // a never unsubscribes. It has to be skipped both in the frame of its destruction and after its
  // memory has been released.
  Destroy(a.gameObject());
  AddCoin::Send(1, false);  // same frame: a is destroyed already
  Frames(1);                // a's memory is gone now
  AddCoin::Send(2, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"b:1", "b:2"}));
}

TEST_F(MediatorTest, RecordPayloadCarriesTheAnswerBack) {
  // The handler takes the record by reference, so what it writes lands in the sender's own object
  // and can be read as soon as Send returns.
  qel::events::coin::RequestCoinEvent::Subscribe(
      nullptr, [](RequestCoinEventArgs& e) { e.numberOfCoins = 120; });
  RequestCoinEventArgs request;
  qel::events::coin::RequestCoinEvent::Send(request);
  EXPECT_EQ(request.numberOfCoins, 120);
}

// Subscribes while enabled.
class UpdateCoinListener : public qel::events::EventListener {
  CW_COMPONENT(UpdateCoinListener)
 public:
  std::vector<int> received;
  // Has to mirror UnsubscribeEvents exactly; a different event or method there would leave the
  // handler behind when the listener is disabled.
  void SubscribeEvents() override {
    qel::events::coin::UpdateCoinEvent::Subscribe(this, &UpdateCoinListener::OnUpdate);
  }
  void UnsubscribeEvents() override {
    qel::events::coin::UpdateCoinEvent::Unsubscribe(this, &UpdateCoinListener::OnUpdate);
  }
  void OnUpdate(int amount) { received.push_back(amount); }
};

TEST_F(MediatorTest, EventListenerIsSubscribedOnlyWhileEnabled) {
  auto& listener = GameObject::Create("ui").AddComponent<UpdateCoinListener>();
  // No frame runs in this test, so the subscription must already be in place when AddComponent
  // returns, and must follow SetEnabled at once.
  qel::events::coin::UpdateCoinEvent::Send(10);
  listener.SetEnabled(false);
  qel::events::coin::UpdateCoinEvent::Send(20);
  listener.SetEnabled(true);
  qel::events::coin::UpdateCoinEvent::Send(30);
  EXPECT_EQ(listener.received, (std::vector<int>{10, 30}));
  // Enabling again must not leave a second handler: 20 was missed while disabled, and 30 arrived
  // once.
  EXPECT_EQ(Mediator::Instance().HandlerCount(qel::events::coin::UpdateCoinEvent::Key()), 1u);
}

TEST_F(MediatorTest, FreeFormSenderUsesItsOwnKeys) {
  std::vector<std::string> got;
  // The delegate is kept in a variable so that the same one can be passed to Unsubscribe; writing
  // the lambda out again would give an object of another type.
  auto handler = MakeDelegate(nullptr, [&](const std::string& what) { got.push_back(what); });
  qel::events::GameEventSender::Subscribe("door", handler);
  qel::events::GameEventSender::Send("door", {std::string("open")});
  // Keys may differ in type as well as in value; a number does not reach the handler of a text
  // key.
  qel::events::GameEventSender::Send(42, {std::string("not for the door")});
  qel::events::GameEventSender::Unsubscribe("door", handler);
  qel::events::GameEventSender::Send("door", {std::string("closed")});
  EXPECT_EQ(got, (std::vector<std::string>{"open"}));
}

class PhotoWallWatcher : public Component {
  CW_COMPONENT(PhotoWallWatcher)
 public:
  int entered = 0;
  void OnEnter() { ++entered; }
};

TEST_F(MediatorTest, CallbackListAddsOnceAndSkipsDestroyedTargets) {
  auto& w = GameObject::Create("wall").AddComponent<PhotoWallWatcher>();
  qel::events::PhotoEvents::EnterPhotoWall.Add(&w, &PhotoWallWatcher::OnEnter);
  qel::events::PhotoEvents::EnterPhotoWall.Add(&w, &PhotoWallWatcher::OnEnter);
  qel::events::PhotoEvents::EnterPhotoWall.Invoke();
  // The second Add had no effect. This differs from the mediator, where a repeated subscription
  // runs twice.
  EXPECT_EQ(w.entered, 1);
  Destroy(w.gameObject());
  Frames(1);
  qel::events::PhotoEvents::EnterPhotoWall.Invoke();  // must not touch the freed watcher
  // The list is reached through the class and not through an object of this test, so it is emptied
  // here to leave nothing behind for other tests.
  qel::events::PhotoEvents::EnterPhotoWall.Clear();
}

}  // namespace
}  // namespace cw
