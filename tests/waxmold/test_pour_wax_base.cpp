/*
 * Drives the step machine of a wax level through a small subclass that exposes its step index and
 * its decoration count. Level() builds a whole level in code; the tests then feed it fill reports,
 * button clicks and lit fire positions, and read the outcome from the level itself or from what
 * the HUD and the session have recorded. Delays are counted in frames of a thirtieth of a second.
 * The later tests cover the end-of-level lights and confetti, which come from the asset catalogue,
 * and run the template check on broken levels and on the authored ones.
 */
#include <gtest/gtest.h>

#include "candles/waxmold/sand_player_script.h"
#include "candles/waxmold/wax_levels.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_marks.h"
#include "meta/photos/end_level_render_camera.h"
#include "platform/fx/effects.h"
#include "platform/render/light.h"
#include "wax_fixture.h"
#include "waxmold/dreams/candle_dream_scene_changer.h"
#include "waxmold/lighter_script.h"
#include "waxmold/pour_wax_base.h"
#include "waxmold/wick_script.h"

namespace cw::test {

// The step machine with its protected state reachable.
class TestPourWax : public PourWaxBase {
  CW_COMPONENT(TestPourWax)
 public:
  // The index names the step that the next NextStep() call runs, not the one in progress: with
  // Level()'s list, 5 makes the following call run SetTheWickOnFire.
  void SetIndex(int i) { indexOfSteps_ = i; }
  // Sets the divisor of the decoration score directly, so that a test need not play the decoration
  // step first.
  void SetOffered(int n) { decorationsOffered_ = n; }
};

namespace {

// The flame object serves both as the effect and as the fire position, which is the least a
// lighter needs for the lighting step here.
const Template kLighter("Test Lighter", [](GameObject& root) {
  auto& l = root.AddComponent<LighterScript>();
  GameObject& flame = GameObject::Create("Flame", &root.transform());
  l.fireEffect = Ref<ParticleSystem>(flame.AddComponent<ParticleSystem>());
  l.firePos = Ref<GameObject>(flame);
});

// Builds levels on demand, since each test, and in loops each case, needs its own number of
// cavities or a fresh machine.
class StepMachineTest : public WaxTest {
 protected:
  // A level of `cavities` cavities with one wick and `firesEach` fire positions each.
  TestPourWax& Level(int cavities, int firesEach = 1) {
    GameObject& root = GameObject::Create("Level");
    // The lists and references below are filled before EndConstruction(), so the component's
    // start-up finds a complete level and not an empty one.
    World::Current().BeginConstruction();
    auto& p = root.AddComponent<TestPourWax>();
    // Tests address these entries by position: 2 is PutTheWick and 5 is SetTheWickOnFire.
    // Reordering the list changes what SetIndex() selects.
    p.sandSteps = {PourWaxBase::sandStep::Init,       PourWaxBase::sandStep::PourWax,
                   PourWaxBase::sandStep::PutTheWick, PourWaxBase::sandStep::Decorations,
                   PourWaxBase::sandStep::WaxCooling, PourWaxBase::sandStep::SetTheWickOnFire,
                   PourWaxBase::sandStep::Fire};
    GameObject& holder = GameObject::Create("Cavities", &root.transform());
    GameObject& wicks = GameObject::Create("Wicks", &root.transform());
    for (int i = 0; i < cavities; ++i) {
      MeshDeformerToObject& c = Cavity(Vec3(static_cast<float>(i) * 2.0f, 0.0f, 0.0f));
      c.transform().SetParent(&holder.transform());
      GameObject& fires = GameObject::Create("Fires", &c.transform());
      c.FirePosHolder = Ref<GameObject>(fires);
      // With firesEach at 0 the holder stays empty, which gives the template check a level that
      // has wicks but nothing to light them at.
      for (int f = 0; f < firesEach; ++f) {
        GameObject& fire = GameObject::Create("Fire", &fires.transform());
        fire.SetTag("SetFirePoint");
        fire.AddComponent<SphereCollider>();
      }
      GameObject& slot = GameObject::Create("Wick", &wicks.transform());
      GameObject::Create("The Wick", &slot.transform()).AddComponent<WickScript>();
      GameObject::Create("Wick Pos", &slot.transform()).AddComponent<BoxCollider>();
      // One pose object serves both lists, so each has exactly one entry per cavity.
      GameObject& pose = GameObject::Create("Pose", &root.transform());
      p.PosForDisplayTheCandle.emplace_back(pose);
      p.CandlePos.emplace_back(pose);
    }
    p.MeshDeformersHolder = Ref<GameObject>(holder);
    p.WicksHolder = Ref<GameObject>(wicks);
    // The single entry, so index 0 passed to the HUD's pickLighter means this lighter.
    p.lighters.push_back({{"Test", Color::white(), false}, &kLighter});
    World::Current().EndConstruction();
    Frames(2);
    return p;
  }
  // The label is the same for each colour, so it can't be what tells two of them apart.
  static WaxColor Colour(int type, Color c = Color::white()) { return {type, c, "c"}; }
};

// The score is the number of requested types that were poured, divided by the number requested.
// Pouring 1 out of {1, 2} gives 1/2, so 50; pouring 1 twice still gives 50, because a type counts
// once. An empty request gives 100 instead of a division by zero.
TEST_F(StepMachineTest, TheColourScoreDividesByTheRequestAndMatchesByColourType) {
  struct Case {
    std::vector<int> requested;
    std::vector<int> poured;
    float score;
  };
  const Case cases[] = {
      {{}, {1}, 100.0f},   {{1, 2}, {1}, 50.0f},    {{1, 2}, {2, 1}, 100.0f},
      {{1, 2}, {3}, 0.0f}, {{1, 2}, {1, 1}, 50.0f},
  };
  for (const Case& c : cases) {
    // The session outlives the loop, so the request of the case before has to go first.
    session->requested.clear();
    for (int t : c.requested) session->requested.push_back(Colour(t, Color(0.1f * t, 0, 0, 1)));
    TestPourWax& p = Level(1);
    MeshDeformerToObject* cavity = p.MeshDeformersToObjects().front();
    for (int t : c.poured) {
      // Another shade of the same colour type still counts.
      p.SetWaxColor(Colour(t, Color(0.5f, 0.5f, 0.5f, 1)));
      // Two reports per pour, because the first one after a colour is chosen does not count it
      // yet.
      p.MeshDeformer_onBarDataUpdate(10.0f, cavity);
      p.MeshDeformer_onBarDataUpdate(20.0f, cavity);
    }
    p.MakeWin();
    EXPECT_FLOAT_EQ(p.starsUiData().colors, c.score)
        << c.requested.size() << " " << c.poured.size();
    // The frame after Destroy() lets the old level go before the next case builds its own.
    Destroy(&p.gameObject());
    Frames(1);
  }
}

// The chosen colour is credited only once wax keeps arriving after the choice. At that moment the
// HUD ticks its type and the type leaves the remaining list.
TEST_F(StepMachineTest, AColourCountsOnTheSecondReportAfterItWasChosen) {
  session->requested = {Colour(4)};
  TestPourWax& p = Level(1);
  MeshDeformerToObject* cavity = p.MeshDeformersToObjects().front();
  p.SetWaxColor(Colour(4));
  p.MeshDeformer_onBarDataUpdate(1.0f, cavity);
  EXPECT_TRUE(hud->ticked.empty());
  p.MeshDeformer_onBarDataUpdate(2.0f, cavity);
  EXPECT_EQ(hud->ticked, std::vector<int>{4});
  EXPECT_TRUE(p.remainingColors().empty());
}

// The share is (offered - left) / offered. With 20 offered, 18 left means 2 used, exactly 10
// percent, which stays 10; 17 left means 15 percent, which is above the limit and becomes 100.
// Nothing offered counts as 100, so zero is never a divisor.
TEST_F(StepMachineTest, TheDecorationScoreIsTheShareOfSpotsUsedRaisedTo100AboveTenPercent) {
  struct Case {
    int offered;
    int left;
    float score;
  };
  for (const Case& c :
       {Case{0, 0, 100.0f}, Case{20, 18, 10.0f}, Case{20, 17, 100.0f}, Case{20, 20, 0.0f}}) {
    TestPourWax& p = Level(1);
    p.SetOffered(c.offered);
    auto& spots = p.MeshDeformersToObjects().front()->GetDecorationsPositions();
    // The list holds the spots that are still free, so shortening it stands for pieces already
    // stuck on.
    spots.resize(static_cast<std::size_t>(c.left));
    p.MakeWin();
    EXPECT_FLOAT_EQ(p.starsUiData().decorations, c.score) << c.offered << "/" << c.left;
    Destroy(&p.gameObject());
    Frames(1);
  }
}

TEST_F(StepMachineTest, TwoCavitiesReportTheirMeanAndTheFinishButtonShowsAboveNinety) {
  TestPourWax& p = Level(2);
  auto cavities = p.MeshDeformersToObjects();
  p.MeshDeformer_onBarDataUpdate(100.0f, cavities[0]);
  p.MeshDeformer_onBarDataUpdate(80.0f, cavities[1]);
  EXPECT_FLOAT_EQ(p.progress(), 90.0f);
  // (100 + 80) / 2 is exactly 90, and the limit itself does not show the button. The next report
  // makes it (100 + 82) / 2 = 91, which does.
  EXPECT_FALSE(hud->finishShown);
  p.MeshDeformer_onBarDataUpdate(82.0f, cavities[1]);
  EXPECT_FLOAT_EQ(p.progress(), 91.0f);
  EXPECT_TRUE(hud->finishShown);
}

TEST_F(StepMachineTest, TheFinishButtonEndsEveryCavityOnceAndTheWickStepFollows) {
  TestPourWax& p = Level(2);
  auto& counter = GameObject::Create("Counter").AddComponent<CavityListener>();
  // The event belongs to the class and not to one level, so the listener has to be taken off again
  // at the end or it would stay registered after this test.
  PourWaxBase::stopPourWax.Add(&counter, &CavityListener::OnStop);
  p.SetIndex(2);  // as after the pour step began
  p.UIWaxColorBar_onClickToFinishEvent();
  // The second click must find the cavities finished already: the stop event may be raised once
  // for the whole level, not once per click or per cavity.
  p.UIWaxColorBar_onClickToFinishEvent();
  for (auto* c : p.MeshDeformersToObjects()) EXPECT_TRUE(c->finished());
  EXPECT_EQ(counter.stops, 1);
  // A late report of a finished cavity changes nothing.
  p.MeshDeformer_onBarDataUpdate(3.0f, p.MeshDeformersToObjects()[0]);
  // No report came in before the finish, so the progress is still 0. Had the late 3 been accepted,
  // the mean over two cavities would be 1.5.
  EXPECT_FLOAT_EQ(p.progress(), 0.0f);
  // 44 frames are just under 1.5 s, so the wick step must still be waiting; the six frames after
  // them carry the clock past the delay.
  Frames(44);
  EXPECT_TRUE(session->placements.empty());
  Frames(6);  // 1.6 s
  EXPECT_TRUE(p.Wicks()[0]->gameObject().activeSelf());
  ASSERT_FALSE(session->placements.empty());
  // The placement name begins with the name of the component's class, here that of the test
  // subclass.
  EXPECT_EQ(session->placements.back(), "TestPourWaxOnFinishPouringTheWax");
  PourWaxBase::stopPourWax.Remove(&counter, &CavityListener::OnStop);
}

TEST_F(StepMachineTest, NextStepPastTheEndLogsAndStops) {
  TestPourWax& p = Level(1);
  // One past the last valid index. NextStep() has to report this and return without reading the
  // list.
  p.SetIndex(static_cast<int>(p.sandSteps.size()));
  p.NextStep();
  EXPECT_TRUE(Logged(LogLevel::Error, "past the end of sandSteps"));
  // A negative index is outside the list as well; the call merely has to return.
  p.SetIndex(-1);
  p.NextStep();
}

// The event takes a plain function here, which has no object to count in, so the count lives
// outside and the test resets it before use.
int gCandlesLit = 0;
void CountCandleLit() {
  ++gCandlesLit;
}

// The fire positions of the level, cavity by cavity.
std::vector<GameObject*> FirePositions(TestPourWax& p) {
  // For Level(2, 2) this gives indices 0 and 1 for the first cavity and 2 and 3 for the second, an
  // order the lighting test relies on.
  std::vector<GameObject*> fires;
  for (auto* c : p.MeshDeformersToObjects()) {
    for (std::size_t i = 0; i < c->FirePosHolder->transform().childCount(); ++i) {
      fires.push_back(&c->FirePosHolder->transform().GetChild(i).gameObject());
    }
  }
  return fires;
}

// A wick is lit by any one of its fire positions, so two of the four are enough to finish this
// level.
TEST_F(StepMachineTest, LightingEndsWhenEveryWickIsLitAndTheWinIsReportedOnce) {
  CandleDreamSceneChanger::ChangingToDreamScene = false;  // no dream on this level
  TestPourWax& p = Level(2, 2);                           // two wicks, four fire positions
  EXPECT_EQ(p.NumberOfLightFirePos(), 4);
  p.litWaxShader = "Burning";
  GameObject& confetti = GameObject::Create("Confetti", &p.transform());
  p.endLevelEffect = Ref<ParticleSystem>(confetti.AddComponent<ParticleSystem>());
  // The effect is added to a running world and might already be playing. Stopping and clearing it
  // means that a later isPlaying() can only come from the level.
  p.endLevelEffect->main.playOnAwake = false;
  p.endLevelEffect->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  p.SetIndex(5);
  p.NextStep();  // lighting set-up
  Frames(45);
  // The HUD gets this callback during the lighting set-up; calling it before then would call an
  // empty function.
  ASSERT_TRUE(hud->pickLighter);
  hud->pickLighter(0);
  const std::vector<GameObject*> fires = FirePositions(p);
  p.OnFinishToLight(fires[0]);
  // Two seconds, longer than the 1.5 s between the last wick and the win, so a win started too
  // early by the first wick would show up here.
  Frames(60);
  EXPECT_EQ(session->wins, 0);
  EXPECT_FALSE(p.endLevelEffect->isPlaying());
  // This counts the wicks still to be lit: 2 - 1 = 1. The wax keeps its first shader until the
  // count runs out.
  EXPECT_EQ(p.NumOfWicks(), 1);
  EXPECT_EQ(p.MeshDeformersToObjects()[0]->GetComponent<MeshRenderer>()->material()->shaderName(),
            "Standard");
  p.OnFinishToLight(fires[2]);  // the second wick: the confetti now, the win 1.5 s later
  EXPECT_TRUE(p.endLevelEffect->isPlaying());
  // Every candle's wax burns now.
  for (MeshDeformerToObject* c : p.MeshDeformersToObjects()) {
    EXPECT_EQ(c->GetComponent<MeshRenderer>()->material()->shaderName(), "Burning");
  }
  // It belongs to the first cavity, whose wick already burns. Lighting it must not start a second
  // win.
  p.OnFinishToLight(fires[1]);  // a fire position left over
  Frames(60);
  EXPECT_EQ(session->wins, 1);
  // A direct call after the win is ignored too, so the session hears of one win however it is
  // triggered.
  p.MakeWin();
  EXPECT_EQ(session->wins, 1);
  ASSERT_FALSE(session->placements.empty());
  EXPECT_EQ(session->placements.back(), "OnFinishToLight TestPourWax");
}

// The catalogue's end-level lights come on with the last wick and their light rises from 0 to
// its own intensity over one second.
TEST_F(StepMachineTest, TheEndLevelLightFadesInOverOneSecond) {
  GameObject& assetsObject = GameObject::Create("Assets");
  GameAssets& assets = assetsObject.AddComponent<GameAssets>();
  GameObject& lights = GameObject::Create("Lights", &assetsObject.transform());
  // This first child has no Light, so the fade has to find the one on its sibling.
  GameObject::Create("First", &lights.transform());
  Light& light = GameObject::Create("Glow", &lights.transform()).AddComponent<Light>();
  light.intensity = 2.0f;
  lights.SetActive(false);
  assets.endLevelFireCandleLights = Ref<GameObject>(lights);
  gCandlesLit = 0;
  BasePlayer::CandleLit.Add(&CountCandleLit);
  BasePlayer::AfterWeLightTheCandleLightsEffect();
  // Removed straight after the first call, so the second lighting further down does not reach the
  // counter.
  BasePlayer::CandleLit.Remove(&CountCandleLit);
  EXPECT_EQ(gCandlesLit, 1);
  EXPECT_TRUE(lights.activeSelf());
  EXPECT_FLOAT_EQ(light.intensity, 0.0f);
  Frames(15);  // half a second
  // A straight fade would be at 1.0 here. The wide limits prove that it is under way without
  // fixing the shape of its curve.
  EXPECT_GT(light.intensity, 0.3f);
  EXPECT_LT(light.intensity, 1.7f);
  // Lit again mid-fade: it starts over from 0 towards the full value, not the half-way one.
  BasePlayer::AfterWeLightTheCandleLightsEffect();
  EXPECT_FLOAT_EQ(light.intensity, 0.0f);
  // Slightly more than the one second of the fade, counted from the restart.
  Frames(32);
  EXPECT_FLOAT_EQ(light.intensity, 2.0f);
}

// Only the VIP level of the squid mold swaps in the squid confetti, where the old one stood.
TEST_F(StepMachineTest, TheVipSquidLevelUsesTheSquidConfetti) {
  // Static because the catalogue is given its address.
  static const Template kSquid("Squid Confetti",
                               [](GameObject& root) { root.AddComponent<ParticleSystem>(); });
  GameObject& assetsObject = GameObject::Create("Assets");
  assetsObject.AddComponent<GameAssets>().endLevelConfettiBlastSquidGame = &kSquid;
  // The two false cases each drop one of the two conditions, so neither the VIP flag nor the mold
  // is enough by itself.
  struct Case {
    bool vip;
    MoldType mold;
    bool swapped;
  } cases[] = {{true, MoldType::Squid, true},
               {false, MoldType::Squid, false},
               {true, MoldType::Knife, false}};
  for (const Case& c : cases) {
    session->vip = c.vip;
    GameObject& root = GameObject::Create("Level");
    World::Current().BeginConstruction();
    auto& p = root.AddComponent<TestPourWax>();
    p.moldType = c.mold;
    p.sandSteps = {PourWaxBase::sandStep::Init};
    GameObject& own = GameObject::Create("Own Confetti", &root.transform());
    // An offset from the origin, so an effect created at the default position would fail the
    // height check below.
    own.transform().SetPosition(Vec3(1.0f, 2.0f, 3.0f));
    ParticleSystem& ownEffect = own.AddComponent<ParticleSystem>();
    p.endLevelEffect = Ref<ParticleSystem>(ownEffect);
    World::Current().EndConstruction();
    Frames(2);
    ASSERT_TRUE(p.endLevelEffect);
    EXPECT_EQ(p.endLevelEffect.get() != &ownEffect, c.swapped);
    EXPECT_EQ(p.endLevelEffect->gameObject().name() == "Squid Confetti", c.swapped);
    const Vec3 at = p.endLevelEffect->transform().position();
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    // Staying under the level's root means that a swapped-in effect is destroyed together with the
    // level.
    EXPECT_EQ(p.endLevelEffect->transform().parent(), &root.transform());
    Destroy(&root);
    Frames(1);
  }
  session->vip = false;
}

TEST_F(StepMachineTest, TemplatesAreCheckedForWhatTheStepsNeed) {
  GameObject& root = GameObject::Create("Empty Level");
  auto& p = root.AddComponent<TestPourWax>();
  Frames(1);
  const std::vector<std::string> errors = p.CheckTemplate();
  // Matches a part of the message, so the wording around it may change without breaking the test.
  auto has = [&errors](const char* text) {
    return std::any_of(errors.begin(), errors.end(),
                       [text](const std::string& e) { return e.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("no cavity"));
  EXPECT_TRUE(has("no wick"));
  EXPECT_TRUE(has("sandSteps must start with Init"));
  EXPECT_TRUE(has("no lighter"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Wax level template: no cavity"));

  TestPourWax& fewFires = Level(2, 0);
  EXPECT_FALSE(fewFires.CheckTemplate().empty());
  // With a candle pose missing as well, the list must still name the missing fire positions.
  fewFires.CandlePos.pop_back();
  const auto e2 = fewFires.CheckTemplate();
  EXPECT_TRUE(std::any_of(e2.begin(), e2.end(), [](const std::string& e) {
    return e.find("fewer fire positions") != std::string::npos;
  }));
}

TEST_F(StepMachineTest, EveryAuthoredMoldTemplateIsComplete) {
  // VIP levels are joined to this list after their own extra check, so the checks in the second
  // loop apply to both kinds.
  std::vector<const Template*> levels = content::WaxMoldLevels();
  for (const Template* vip : content::WaxMoldVipLevels()) {
    EXPECT_EQ(vip->Prototype().GetComponentInChildren<SandPlayerScript>(true)->specialLevels,
              SpecialLevels::RV)
        << vip->name();
    levels.push_back(vip);
  }
  for (const Template* level : levels) {
    const GameObject& proto = level->Prototype();
    // The true argument includes inactive objects in the search.
    auto* player = proto.GetComponentInChildren<SandPlayerScript>(true);
    ASSERT_NE(player, nullptr) << level->name();
    // The marks the template states (read by the mold choice without building it) are what
    // its player says.
    ASSERT_TRUE(level->MarkOf(kMoldTypeMark).has_value()) << level->name();
    ASSERT_TRUE(level->MarkOf(kSpecialLevelsMark).has_value()) << level->name();
    EXPECT_EQ(*level->MarkOf(kMoldTypeMark), static_cast<int>(player->moldType)) << level->name();
    EXPECT_EQ(*level->MarkOf(kSpecialLevelsMark), static_cast<int>(player->specialLevels))
        << level->name();
    // The prototype never ran Awake: gather as the level would.
    GameObject& made = level->Instantiate();
    auto* live = made.GetComponentInChildren<SandPlayerScript>(true);
    EXPECT_TRUE(live->CheckTemplate().empty()) << level->name();
    // The photo camera stands at the wall-picture pose and looks at where the candle stands.
    auto* photo = made.GetComponentInChildren<EndLevelRenderCamera>(true);
    ASSERT_NE(photo, nullptr) << level->name();
    ASSERT_TRUE(photo->cameraObject) << level->name();
    const Transform& cam = photo->cameraObject->transform();
    EXPECT_NEAR(glm::length(cam.position() - live->WallPictureCamPos->transform().position()), 0.0f,
                1e-4f);
    Vec3 candle(0.0f);
    // The mean of the display poses is the middle of the candles, the point the camera should face
    // when a mold makes more than one.
    for (const Ref<GameObject>& d : live->PosForDisplayTheCandle)
      candle += d->transform().position();
    candle /= static_cast<float>(live->PosForDisplayTheCandle.size());
    // A cosine above 0.999 allows the view to be off by about 2.5 degrees.
    EXPECT_GT(glm::dot(cam.forward(), glm::normalize(candle - cam.position())), 0.999f)
        << level->name();
    const auto cavities = live->MeshDeformersToObjects();
    EXPECT_GE(cavities.size(), 1u);
    EXPECT_LE(cavities.size(), 3u);
    for (auto* c : cavities) {
      const std::size_t v = c->GetComponent<MeshFilter>()->sharedMesh()->vertexCount();
      EXPECT_GE(v, 800u) << level->name();
      EXPECT_LE(v, 2500u) << level->name();
    }
    // Each level is removed before the next is built, so the searches and measurements don't mix
    // two of them.
    Destroy(&made);
    Frames(1);
  }
}

}  // namespace
}  // namespace cw::test
