/*
 * Exercises a state machine component that keeps its current state as a component on a child
 * object. The small state classes write each hook call into a journal reached through a file-level
 * pointer, which the fixture aims at its own vector for the length of one test. Tests change
 * states by template argument, registered name or type index, then check the hook order, the
 * current state and the child objects. Delayed changes are checked by stepping frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/state/behaviour_processor.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

// Null unless a BehaviourProcessorTest is alive; Note then drops the entry.
std::vector<std::string>* gStateJournal = nullptr;

// Writes "<class>.<hook>" for every processor call.
template <class Self>
class FwJournalState : public qel::state::BehaviourProcess {
 public:
  void InitState() override { Note("InitState"); }
  void OnEnter() override { Note("OnEnter"); }
  void OnExit() override { Note("OnExit"); }
  void ConnectSignals() override { Note("ConnectSignals"); }
  void DisconnectSignals() override { Note("DisconnectSignals"); }

 protected:
  // Self is the concrete state class, so the prefix comes from the derived class's kClassName,
  // which this base could not otherwise reach.
  void Note(const char* hook) {
    if (gStateJournal) gStateJournal->push_back(std::string(Self::kClassName) + "." + hook);
  }
};

// Deliberately left unregistered: the template form of SetBehaviour still builds it, while the
// lookup by type index has to fail. Registering it would break the test for unknown states.
class FwStateA : public FwJournalState<FwStateA> {
  CW_COMPONENT(FwStateA)
};
class FwStateB : public FwJournalState<FwStateB> {
  CW_COMPONENT(FwStateB)
};
// Registration is what lets the lookups by name and by type index find this state.
CW_REGISTER_COMPONENT(FwStateB);

// Moves straight on to B from its own OnEnter.
class FwStateJump : public FwJournalState<FwStateJump> {
  CW_COMPONENT(FwStateJump)
 public:
  // Replaces the journaling override, so it has to call Note itself. The change has no delay and
  // therefore runs nested, while the processor is still entering this state.
  void OnEnter() override {
    Note("OnEnter");
    BehaviourProcessor()->SetBehaviour<FwStateB>(0.0f);
  }
};

// Registered but not derived from BehaviourProcess, so its name is known and the refusal has to
// come from the type.
class FwNotAState : public Component {
  CW_COMPONENT(FwNotAState)
};
CW_REGISTER_COMPONENT(FwNotAState);

class BehaviourProcessorTest : public WorldTest {
 protected:
  BehaviourProcessorTest()
      : processor(GameObject::Create("Game").AddComponent<qel::state::BehaviourProcessor>()) {
    gStateJournal = &journal;
    // An offset and turned parent makes the later checks for zero local position and identity
    // rotation meaningful: a child left at the world origin would fail them.
    processor.transform().SetPosition(Vec3(1, 2, 3));
    processor.transform().SetEulerAngles(Vec3(0, 90, 0));
  }
  // The journal member dies before the WorldTest destructor runs, so any hook fired during that
  // teardown must find null, not a dangling pointer.
  ~BehaviourProcessorTest() override { gStateJournal = nullptr; }

  std::vector<std::string> journal;
  qel::state::BehaviourProcessor& processor;
};

TEST_F(BehaviourProcessorTest, ImmediateChangeExitsTheOldStateAndBuildsTheNewOneAtOnce) {
  processor.SetBehaviour<FwStateA>(0.0f);
  auto* a = dynamic_cast<FwStateA*>(processor.CurrentBehaviour());
  ASSERT_NE(a, nullptr);
  GameObject& aObject = a->gameObject();
  EXPECT_EQ(aObject.name(), "FwStateA");
  EXPECT_EQ(aObject.transform().parent(), &processor.transform());
  EXPECT_EQ(aObject.transform().localPosition(), Vec3(0.0f));
  EXPECT_EQ(aObject.transform().localRotation(), glm::identity<Quat>());
  EXPECT_EQ(a->BehaviourProcessor(), &processor);

  processor.SetBehaviour<FwStateB>(0.0f);
  // The old state finishes OnExit and DisconnectSignals before the new one sees InitState, and
  // signals are connected only after OnEnter.
  EXPECT_EQ(journal, (std::vector<std::string>{"FwStateA.InitState", "FwStateA.OnEnter",
                                               "FwStateA.ConnectSignals", "FwStateA.OnExit",
                                               "FwStateA.DisconnectSignals", "FwStateB.InitState",
                                               "FwStateB.OnEnter", "FwStateB.ConnectSignals"}));
  EXPECT_FALSE(aObject.IsAlive());
  ASSERT_NE(dynamic_cast<FwStateB*>(processor.CurrentBehaviour()), nullptr);
  Frames(1);
  EXPECT_EQ(processor.transform().childCount(), 1u);
}

TEST_F(BehaviourProcessorTest, DelayedChangeLeavesTheProcessorWithoutAState) {
  processor.SetBehaviour<FwStateA>(0.0f);
  // The delay holds back only the new state; the old one is gone as soon as the call returns.
  processor.SetBehaviour<FwStateB>(0.5f);
  EXPECT_EQ(processor.CurrentBehaviour(), nullptr);
  Frames(14);  // 30 fps: 0.5 s is 15 frames
  EXPECT_EQ(processor.CurrentBehaviour(), nullptr);
  EXPECT_EQ(processor.transform().childCount(), 0u);
  Frames(1);
  EXPECT_NE(dynamic_cast<FwStateB*>(processor.CurrentBehaviour()), nullptr);
}

TEST_F(BehaviourProcessorTest, SameClassBuildsAFreshInstance) {
  processor.SetBehaviour<FwStateA>();
  qel::state::BehaviourProcess* first = processor.CurrentBehaviour();
  processor.SetBehaviour<FwStateA>();
  EXPECT_NE(processor.CurrentBehaviour(), first);
  EXPECT_FALSE(first->IsAlive());
}

TEST_F(BehaviourProcessorTest, DisablingTheProcessorExitsAndDestroysTheState) {
  for (bool deactivateObject : {false, true}) {
    SCOPED_TRACE(deactivateObject);
    processor.SetBehaviour<FwStateA>();
    GameObject& stateObject = processor.CurrentBehaviour()->gameObject();
    // Drops the entry hooks, so index 0 is the first hook fired by disabling.
    journal.clear();
    if (deactivateObject) {
      processor.gameObject().SetActive(false);
    } else {
      processor.SetEnabled(false);
    }
    EXPECT_EQ(processor.CurrentBehaviour(), nullptr);
    EXPECT_FALSE(stateObject.IsAlive());
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "FwStateA.OnExit");
    EXPECT_EQ(journal[1], "FwStateA.DisconnectSignals");
    Frames(1);
    // Both switches are restored whichever branch ran, because the next pass needs an active,
    // enabled processor.
    processor.gameObject().SetActive(true);
    processor.SetEnabled(true);
  }
}

TEST_F(BehaviourProcessorTest, StatesAreCreatedByRegisteredNameOrType) {
  processor.SetBehaviour("FwStateB", 0.0f);
  EXPECT_NE(dynamic_cast<FwStateB*>(processor.CurrentBehaviour()), nullptr);
  // Going back to A ensures the next FwStateB is not left over from the lookup by name.
  processor.SetBehaviour<FwStateA>();
  processor.SetBehaviour(std::type_index(typeid(FwStateB)), 0.0f);
  EXPECT_NE(dynamic_cast<FwStateB*>(processor.CurrentBehaviour()), nullptr);
}

TEST_F(BehaviourProcessorTest, UnknownOrNonStateNamesAreLoggedAndChangeNothing) {
  processor.SetBehaviour<FwStateA>();
  qel::state::BehaviourProcess* a = processor.CurrentBehaviour();
  for (const char* name : {"FwNoSuchState", "FwNotAState"}) {
    SCOPED_TRACE(name);
    ClearLogs();
    processor.SetBehaviour(name, 0.0f);
    EXPECT_TRUE(Logged(LogLevel::Error, name));
    EXPECT_EQ(processor.CurrentBehaviour(), a);
  }
  processor.SetBehaviour(std::type_index(typeid(FwStateA)), 0.0f);  // never registered
  EXPECT_TRUE(Logged(LogLevel::Error, "not registered"));
  EXPECT_EQ(processor.CurrentBehaviour(), a);
}

TEST_F(BehaviourProcessorTest, StateThatMovesOnFromOnEnterGetsNoFurtherHooks) {
  processor.SetBehaviour<FwStateJump>();
  // The nested change cuts the outer entry short, so FwStateJump never gets ConnectSignals. It
  // still gets DisconnectSignals, so that hook must cope with signals that were never connected.
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "FwStateJump.InitState", "FwStateJump.OnEnter", "FwStateJump.OnExit",
                         "FwStateJump.DisconnectSignals", "FwStateB.InitState", "FwStateB.OnEnter",
                         "FwStateB.ConnectSignals"}));
  EXPECT_NE(dynamic_cast<FwStateB*>(processor.CurrentBehaviour()), nullptr);
}

}  // namespace
}  // namespace cw
