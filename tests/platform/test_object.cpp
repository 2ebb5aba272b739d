/*
 * Checks the object model's contract: when lifecycle hooks fire, when destruction takes effect,
 * how lookups treat inactive objects, and what reparenting and cloning preserve. The fixture
 * points a file-wide journal at its own vector, the recording component appends to it from each
 * hook, and tests compare the whole list, so a missing, extra or reordered call fails. Frames(n)
 * advances the world, so an expectation placed before it covers immediate effects and one placed
 * after it covers deferred ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

// Borrowed pointer to the running fixture's journal. It is global because components are built by
// the engine, also by registered name, and so have no constructor argument to carry it.
std::vector<std::string>* gJournal = nullptr;

// Writes every hook it receives into the journal as "<tag>.<hook>".
class Recorder : public Component {
  CW_COMPONENT(Recorder)
 public:
  std::string label = "r";

 protected:
  void Note(const char* hook) {
    // The check matters during teardown: the fixture clears the pointer before its journal dies,
    // so a hook fired later is dropped instead of writing to a dead vector.
    if (gJournal) gJournal->push_back(label + "." + hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};
CW_REGISTER_COMPONENT(Recorder);

class Marker : public Component {
  CW_COMPONENT(Marker)
 public:
  int value = 0;
};

class ObjectTest : public WorldTest {
 protected:
  // Members are constructed before this body runs, so the stored address already refers to a live
  // vector.
  ObjectTest() { gJournal = &journal; }
  ~ObjectTest() override { gJournal = nullptr; }
  std::vector<std::string> journal;
};

TEST_F(ObjectTest, LifecycleRunsInEngineOrderAcrossFrames) {
  GameObject& go = GameObject::Create("A");
  go.AddComponent<Recorder>();
  // No frame has run yet: Awake and OnEnable come from inside AddComponent, while Start waits for
  // the first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                "r.LateUpdate", "r.Update", "r.LateUpdate"}));
  journal.clear();
  // Toggling reports at once and repeats neither Awake nor Start. Destroy, by contrast, adds
  // nothing to the journal until the next frame, when OnDisable precedes OnDestroy.
  go.SetActive(false);
  Frames(1);
  go.SetActive(true);
  Destroy(go);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.OnDisable",
                                                "r.OnDestroy"}));
}

TEST_F(ObjectTest, DisabledComponentGetsNoFrameCallsAndStartWaitsForEnable) {
  GameObject& go = GameObject::Create("A");
  auto& r = go.AddComponent<Recorder>();
  r.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  r.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(journal.back(), "r.LateUpdate");
  // Seven entries by now: Awake, OnEnable, OnDisable, OnEnable, Start, Update, LateUpdate. Index 7
  // - 3 = 4 is Start, so it ran in the first enabled frame and ahead of Update.
  EXPECT_EQ(journal[journal.size() - 3], "r.Start");
}

TEST_F(ObjectTest, AwakeOfComponentOnInactiveObjectWaitsForActivation) {
  GameObject& parent = GameObject::Create("P");
  parent.SetActive(false);
  GameObject& child = GameObject::Create("C", &parent.transform());
  child.AddComponent<Recorder>();
  // The child's own flag stays true; only the combined state is false, and that is the one that
  // holds back Awake.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(ObjectTest, DestroyReadsAsNoneAtOnceAndFreesAtEndOfFrame) {
  GameObject& go = GameObject::Create("A");
  GameObject& child = GameObject::Create("B", &go.transform());
  auto& marker = child.AddComponent<Marker>();
  Ref<GameObject> ref(go);
  Ref<Marker> markerRef(marker);
  EXPECT_TRUE(ref.IsAlive());
  // Destroying the parent also covers child B and its Marker, which is why the handles and
  // searches below are checked on both levels.
  Destroy(go);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(markerRef.IsAlive());
  EXPECT_FALSE(marker.IsAlive());  // the handle and the object agree
  EXPECT_EQ(FindGameObject("B"), nullptr);
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(marker.value, 0);  // memory still valid within the frame
  Frames(1);
  EXPECT_EQ(world().activeScene().rootCount(), 0u);
}

TEST_F(ObjectTest, DestroyAfterDelayUsesGameTime) {
  GameObject& go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  Destroy(go, 0.5f);
  // 14 frames are about 0.467 s, just short of the 0.5 s delay.
  Frames(14);
  EXPECT_TRUE(ref);
  Frames(1);  // 15 frames = 0.5 s at 30 fps
  EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, DestroySingleComponentKeepsObject) {
  GameObject& go = GameObject::Create("A");
  auto& m = go.AddComponent<Marker>();
  go.AddComponent<Recorder>();
  Destroy(&m);
  EXPECT_EQ(go.GetComponent<Marker>(), nullptr);
  Frames(1);
  EXPECT_EQ(go.componentCount(), 1u);
  EXPECT_NE(go.GetComponent<Recorder>(), nullptr);
}

TEST_F(ObjectTest, ComponentsCreatedByRegisteredName) {
  GameObject& go = GameObject::Create("A");
  Component* c = go.AddComponent("Recorder");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ClassName(), "Recorder");
  // An unregistered name yields null and an error naming the class, so callers have to check the
  // result.
  EXPECT_EQ(go.AddComponent("NoSuchClass"), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "NoSuchClass"));
}

TEST_F(ObjectTest, LookupsHonourActiveStateTagsAndHierarchyOrder) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B", &a.transform());
  GameObject& c = GameObject::Create("C", &a.transform());
  GameObject& d = GameObject::Create("D", &b.transform());
  b.AddComponent<Marker>().value = 1;
  d.AddComponent<Marker>().value = 2;
  c.AddComponent<Marker>().value = 3;
  c.SetTag("Candle");
  d.SetTag("Candle");

  std::vector<int> order;
  for (Marker* m : a.GetComponentsInChildren<Marker>()) order.push_back(m->value);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));  // depth first, sibling order

  // Switching off B hides D below it as well, leaving C as the one active Marker. Passing true to
  // a lookup brings the hidden ones back.
  b.SetActive(false);
  EXPECT_EQ(a.GetComponentInChildren<Marker>()->value, 3);
  EXPECT_EQ(a.GetComponentsInChildren<Marker>(true).size(), 3u);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 3u);
  EXPECT_EQ(FindWithTag("Candle"), &c);
  EXPECT_EQ(FindGameObjectsWithTag("Candle").size(), 1u);
  EXPECT_EQ(a.GetChildrenWithTag("Candle"), (std::vector<GameObject*>{&c}));
  // D comes before C although it lies deeper, because B's subtree is walked before B's next
  // sibling.
  EXPECT_EQ(a.GetChildrenWithTag("Candle", true), (std::vector<GameObject*>{&d, &c}));
  // The upward search starts at D itself, hence 2 and not the 1 held by its parent B.
  EXPECT_EQ(d.GetComponentInParent<Marker>(true)->value, 2);
  EXPECT_EQ(a.transform().FirstActiveChildIndex(), 1);
  // A path lookup still finds D while B is inactive.
  EXPECT_EQ(a.transform().Find("B/D"), &d.transform());
}

TEST_F(ObjectTest, ReparentKeepsWorldPoseOrLocalPose) {
  GameObject& parent = GameObject::Create("P");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = GameObject::Create("C");
  child.transform().SetPosition({10, 0, 2});

  child.transform().SetParent(&parent.transform(), true);
  EXPECT_TRUE(VecEquals(child.transform().position(), {10, 0, 2}));
  // The world offset is (0, 0, 2). After the 90 degree turn the parent's local x points along
  // world -z, giving -2, and dividing by the scale of 2 gives -1.
  EXPECT_TRUE(VecEquals(child.transform().localPosition(), {-1, 0, 0}));
  EXPECT_TRUE(VecEquals(child.transform().lossyScale(), {1, 1, 1}));

  child.transform().SetParent(nullptr, false);
  // With false the local numbers are kept, so (-1, 0, 0) becomes the world position once there is
  // no parent.
  EXPECT_TRUE(VecEquals(child.transform().position(), {-1, 0, 0}));

  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetAsFirstSibling();
  EXPECT_EQ(child.transform().GetSiblingIndex(), 0u);
  parent.transform().SetParent(&child.transform());  // a cycle is refused
  EXPECT_TRUE(Logged(LogLevel::Error, "descendant"));
}

TEST_F(ObjectTest, TransformDirectionsAndRotateAround) {
  GameObject& go = GameObject::Create("A");
  go.transform().SetEulerAngles({0, 90, 0});
  EXPECT_TRUE(VecEquals(go.transform().forward(), {1, 0, 0}));
  EXPECT_TRUE(VecEquals(go.transform().right(), {0, 0, -1}));
  go.transform().SetRotation(glm::identity<Quat>());
  go.transform().SetPosition({1, 0, 0});
  go.transform().RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  // A positive quarter turn about y carries +x to -z, the same sense as the right vector checked
  // above.
  EXPECT_TRUE(VecEquals(go.transform().position(), {0, 0, -1}));
  go.transform().LookAt(Vec3(0, 0, 5));
  EXPECT_TRUE(VecEquals(go.transform().forward(), {0, 0, 1}));
}

TEST_F(ObjectTest, ClonedObjectCopiesFieldsAndHierarchy) {
  GameObject& go = GameObject::Create("Flame");
  go.AddComponent<Marker>().value = 7;
  GameObject::Create("Spark", &go.transform()).AddComponent<Marker>().value = 8;
  GameObject& copy = Instantiate(go);
  ASSERT_NE(copy.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Marker>()->value, 7);
  EXPECT_EQ(copy.transform().GetChild(0).gameObject().GetComponent<Marker>()->value, 8);
  // Two originals plus two clones: the child was duplicated along with its component.
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 4u);
}

}  // namespace
}  // namespace cw
