/*
 * Checks the smoothing bonus game in parts and then as a whole scene. The mesh tests build a
 * manager through Make, drive it with SmoothAround or SmoothAll and read back its vertex arrays
 * and done count. The drip counter and the drag tool are tested without a manager, the tool by
 * injecting pointer input between frames. The last test loads the scene and waits for the
 * automatic player to win and for the reward to be credited.
 */
#include <gtest/gtest.h>

#include "bonus/rv_end_level_screen.h"
#include "bonus/smoothing/candle_move_system.h"
#include "bonus/smoothing/rv_smoothing_game_manager.h"
#include "bonus/smoothing/rv_state_smoothing_game_smoothing.h"
#include "bonus/smoothing/vertex_grid.h"
#include "bonus_fixture.h"
#include "content/bonus/smoothing_scene.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "platform/mesh/mesh.h"
#include "platform/render/render.h"
#include "support/scoped_env.h"

namespace cw::test {
namespace {

// A line of vertices at x = 0, 0.1, ...; vertex i's target is `offset(i)` away along y.
std::shared_ptr<Mesh> Line(int n, float dy = 0.0f, int offsetEvery = 1) {
  auto mesh = Mesh::Create();
  std::vector<Vec3> v;
  for (int i = 0; i < n; ++i) {
    // With offsetEvery at 1 each vertex is raised by dy; with 10 just 0, 10, 20 and so on are. It
    // must not be 0, as it is a divisor.
    v.emplace_back(0.1f * static_cast<float>(i), i % offsetEvery == 0 ? dy : 0.0f, 0.0f);
  }
  mesh->SetVertices(v);
  return mesh;
}

class SmoothingTest : public BonusTest {
 protected:
  RV_SmoothingGameManager& Make(std::shared_ptr<Mesh> rough, std::shared_ptr<Mesh> smooth) {
    GameObject& candle = GameObject::Create("Candle");
    candle.AddComponent<MeshFilter>();
    GameObject& go = GameObject::Create("Game");
    auto& game = go.AddComponent<RV_SmoothingGameManager>();
    game.baseMesh = rough;
    game.targetMesh = smooth;
    game.meshTransform = Ref<GameObject>(candle);
    // Comes after the meshes and the transform are set; the tests read the counts straight after
    // Make, with no frame in between.
    game.InitializeValues();
    return game;
  }
};

TEST_F(SmoothingTest, OnlyVerticesInReachFlowAndTheGridFindsExactlyThem) {
  // A rough candle against its smooth target: the grid's pick must equal a full scan.
  auto rough = content::RoughCandleMesh();
  auto smooth = content::SmoothCandleMesh();
  RV_SmoothingGameManager& game = Make(rough, smooth);
  ASSERT_EQ(game.vertexCount(), static_cast<int>(rough->vertexCount()));
  const int doneBefore = game.doneCount();
  // A copy, because SmoothAround changes currentVertices and the loop needs the positions from
  // before the step.
  const std::vector<Vec3> before = game.currentVertices;
  const Vec3 tool(0.58f, 1.2f, 0.1f);
  game.SmoothAround(tool, 1.0f / 30.0f);
  int moved = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const bool inReach = glm::length(before[i] - tool) < game.meltDistance;
    const bool changed = before[i] != game.currentVertices[i];
    const bool atTarget = before[i] == game.targetVertices[i];
    // A vertex already on its target may be in reach and still not change, so it says nothing
    // about the grid.
    if (!atTarget) {
      EXPECT_EQ(inReach, changed) << i;
    }
    moved += changed ? 1 : 0;
  }
  // If the tool reached nothing, the loop above would still pass; this makes sure the step did
  // some work.
  EXPECT_GT(moved, 10);
  EXPECT_GE(game.doneCount(), doneBefore);
}

TEST_F(SmoothingTest, AVertexAlreadyCloseIsDoneAndTheGameCompletesAtNinetyPercent) {
  // 1000 vertices; every tenth is already at its target, the rest 0.2 away.
  RV_SmoothingGameManager& game = Make(Line(1000, 0.2f, 1), Line(1000));
  EXPECT_EQ(game.doneCount(), 0);
  // Here the 100 vertices 0, 10, ... 990 are 0.2 off and the other 900 match, so 900 of 1000 sits
  // exactly on the limit, which must already count as smooth.
  RV_SmoothingGameManager& mixed = Make(Line(1000, 0.2f, 10), Line(1000));
  EXPECT_EQ(mixed.doneCount(), 900);
  EXPECT_TRUE(mixed.IsSmoothEnough());
  EXPECT_FALSE(game.IsSmoothEnough());
  game.SmoothAll(1.0f);
  EXPECT_EQ(game.doneCount(), 1000);
}

TEST_F(SmoothingTest, UnequalMeshesAreLoggedAndTheExtraVerticesStayAsTheyAre) {
  RV_SmoothingGameManager& game = Make(Line(20, 0.2f), Line(12));
  EXPECT_TRUE(Logged(LogLevel::Error, "the smooth candle has 12 vertices, the rough one 20"));
  // The targets are as many as the rough vertices, so indices 12 to 19 stay valid; they count as
  // done from the start, 20 - 12 = 8.
  ASSERT_EQ(game.targetVertices.size(), 20u);
  EXPECT_EQ(game.doneCount(), 8);  // the eight without a partner
  game.SmoothAll(1.0f);
  EXPECT_EQ(game.doneCount(), 20);
  // Vertex 15 has no partner and keeps its rough height, where a paired one would head for y = 0.
  EXPECT_FLOAT_EQ(game.currentVertices[15].y, 0.2f);
}

TEST_F(SmoothingTest, DripsKeepTheirFractionFromFrameToFrame) {
  GameObject& go = GameObject::Create("State");
  auto& state = go.AddComponent<RVState_SmoothingGame_Smoothing>();
  struct Case {
    float rate;
    int frames, drips;
  };
  // At 10 per second a frame of 1/30 s earns a third of a drip; dropping the fraction each frame
  // would give 0 after 30 frames instead of 10.
  for (const Case c :
       {Case{10.0f, 30, 10}, Case{90.0f, 1, 3}, Case{90.0f, 30, 90}, Case{0.5f, 60, 1}}) {
    // Clears the fraction left by the case before.
    state.particleTimer = 0.0f;
    int total = 0;
    for (int f = 0; f < c.frames; ++f) total += state.TakeDrips(1.0f / 30.0f, c.rate);
    EXPECT_NEAR(total, c.drips, 1) << c.rate << " per second over " << c.frames;
  }
}

TEST_F(BonusTest, TheHeatToolFollowsTheDragFromWhereItWasAndStaysInItsRange) {
  GameObject& tool = GameObject::Create("Tool");
  tool.transform().SetPosition({1.0f, 1.0f, 0.0f});
  auto& control = tool.AddComponent<CandleMoveSystem>();
  control.xMoveSpeed = 5.4f;  // 100 px per unit on a 540-wide screen
  control.yMoveSpeed = 9.6f;
  control.minMaxX = {0.5f, 2.0f};
  control.minMaxY = {0.3f, 2.5f};
  // Pressing far from the tool does not move it.
  InputInjector::PointerMove({500, 900});
  InputInjector::PointerDown(0, {500, 900});
  Frames(1);
  EXPECT_FLOAT_EQ(tool.transform().position().x, 1.0f);
  // 50 pixels on each axis at 100 pixels per unit is 0.5, added to the tool's own 1.0 and not to
  // the pointer's position.
  InputInjector::PointerMove({550, 950});
  Frames(1);
  EXPECT_NEAR(tool.transform().position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(tool.transform().position().y, 1.5f, 1e-4f);
  // Far past both lower limits, so the tool stops at 0.5 and 0.3.
  InputInjector::PointerMove({-3000, -3000});
  Frames(1);
  EXPECT_FLOAT_EQ(tool.transform().position().x, 0.5f);
  EXPECT_FLOAT_EQ(tool.transform().position().y, 0.3f);
  InputInjector::PointerUp(0, {-3000, -3000});
  Frames(1);
  EXPECT_FALSE(control.clicked());
}

TEST_F(BonusTest, TheSmoothingSceneIsWonByItsAutomaticPlayerOnItsOwn) {
  ScopedEnv autoplay("CW_BONUS_AUTOPLAY", "1");
  SceneManager::LoadScene("Smoothing");
  Frames(1);
  auto* game = FindObjectOfType<RV_SmoothingGameManager>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(RunUntil([&] { return game->IsSmoothEnough(); }, 30 * 40));
  EXPECT_GT(game->vertexCount(), 4000);
  auto* reward = game->rewardScreen();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(RunUntil([&] { return reward->credited(); }, 30 * 10));
  // The default of 0 makes a missing entry fail here.
  EXPECT_EQ(PlayerPrefs::GetInt("Money", 0), 100);
}

}  // namespace
}  // namespace cw::test
