/*
 * Checks the melting bonus game: vertices that run through keyframe positions, the candle that
 * moves them and rewrites its mesh, the pool under it, the torch, and the scene as a whole. The
 * candle tests build a small mesh whose keyframes are simple shifts, so expected positions are
 * easy to work out. Heat usually enters through MeltPosition, given a point and a reach, with a
 * frame run after each call. What comes back is read from the vertex ratios, the mesh, and the
 * number of times MeltingEnded was raised.
 */
#include <gtest/gtest.h>

#include "bonus/bonus_autoplay.h"
#include "bonus/melting/melted_candle_liquid.h"
#include "bonus/melting/melting_auto_player.h"
#include "bonus/melting/melting_candle.h"
#include "bonus/melting/melting_game_manager.h"
#include "bonus/melting/melting_torc_modifier.h"
#include "bonus/melting/melting_torch_controller.h"
#include "bonus/melting/melting_vertex.h"
#include "bonus/rv_end_level_screen.h"
#include "bonus_fixture.h"
#include "content/bonus/melting_scene.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"
#include "support/expect_vec_near.h"
#include "support/scoped_env.h"

namespace cw::test {
namespace {

TEST(MeltingVertexTest, PositionRunsThroughTheKeyframesAndStopsAtTheLast) {
  MeltingVertex v(0, 5);
  v.AddPoints({Vec3(0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0), Vec3(4, 0, 0)});
  // Five points leave four gaps, each a quarter of the ratio. For 0.6 that is 0.6 / 0.25 = 2.4
  // gaps, so x lies 0.4 of the way from 2 to 3. A ratio above 1 must stay on the last point, not
  // read beyond it.
  EXPECT_FLOAT_EQ(v.SpaceBetweenPoints(), 0.25f);
  struct Case {
    float ratio, x;
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.125f, 0.5f}, Case{0.25f, 1.0f}, Case{0.6f, 2.4f},
                       Case{1.0f, 4.0f}, Case{1.5f, 4.0f}}) {
    EXPECT_NEAR(v.GetCurrentPosition(c.ratio).x, c.x, 1e-5f) << c.ratio;
  }
}

// A candle of a few vertices melting through keyframes that move straight along +X.
class MeltingCandleTest : public BonusTest {
 protected:
  MeltingCandle& Make(int keyframes, int vertices = 8) {
    GameObject& go = GameObject::Create("Candle");
    auto mesh = Mesh::Create();
    std::vector<Vec3> base(static_cast<std::size_t>(vertices), Vec3(0.0f));
    // Vertices stand 0.1 apart in height, so a small reach can pick a single one and a reach of 5
    // covers them all.
    for (int i = 0; i < vertices; ++i) base[static_cast<std::size_t>(i)] = Vec3(0, 0.1f * i, 0);
    mesh->SetVertices(base);
    std::vector<std::uint32_t> tris;
    // A fan around vertex 0. All vertices lie on one line, so the triangles have no area; they
    // only give the mesh an index list to keep.
    for (int i = 0; i + 2 < vertices; ++i) {
      tris.insert(tris.end(),
                  {0u, static_cast<std::uint32_t>(i + 1), static_cast<std::uint32_t>(i + 2)});
    }
    mesh->SetTriangles(tris);
    go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    auto& candle = go.AddComponent<MeltingCandle>();
    for (int k = 0; k < keyframes; ++k) {
      // Cloning gives every keyframe the vertex count of the base mesh, which the candle needs to
      // pair vertices by index. Keyframe k is the base moved k units along x.
      auto key = mesh->Clone();
      std::vector<Vec3> moved = base;
      for (Vec3& p : moved) p.x += static_cast<float>(k);
      key->SetVertices(moved);
      candle.meshFilters.push_back(key);
    }
    // The keyframes are all in place before this frame; the tests then use the candle as set up,
    // with canMelt and the melting vertices ready.
    Frames(1);
    return candle;
  }
};

TEST_F(MeltingCandleTest, NoVertexRunsMoreThanOneStageAheadOfTheAverage) {
  MeltingCandle& candle = Make(5);
  ASSERT_TRUE(candle.canMelt());
  const Mesh& mesh = *candle.gameObject().GetComponent<MeshFilter>()->sharedMesh();
  // The flame stays on vertex 0; the rest melt three times slower. After 40 frames the average
  // is still below the first stage (0.25), so vertex 0 took at most one step past it.
  for (int f = 0; f < 40; ++f) {
    // The point is read from the live mesh each time, because vertex 0 moves along x as it melts
    // and would soon leave a fixed point with a reach of only 0.01.
    candle.MeltPosition(mesh.vertices()[0], 0.01f);
    Frames(1);
  }
  // The limit holds only while the average is below the first stage, so this must be true before
  // the ratio of vertex 0 means anything.
  ASSERT_LT(candle.progress, 0.25f);
  const float first = candle.meltingVertices()[0].currentRatio;
  EXPECT_GE(first, 0.25f - 1e-4f);
  // One step is 0.5 / 30, about 0.017, so vertex 0 may stand at 0.267 at most. Without the limit
  // 40 such steps would have taken it to about 0.67.
  EXPECT_LE(first, 0.25f + 0.5f / 30.0f + 1e-4f);
  EXPECT_LT(candle.meltingVertices()[1].currentRatio, first);
}

TEST_F(MeltingCandleTest, MeltsCompletelyOnceAndReportsIt) {
  MeltingCandle& candle = Make(3);
  int ended = 0;
  candle.MeltingEnded.Add(nullptr, [&ended] { ++ended; });
  for (int f = 0; f < 400 && !candle.hasMelted(); ++f) {
    candle.MeltPosition(Vec3(0.0f), 5.0f);
    Frames(1);
  }
  EXPECT_TRUE(candle.hasMelted());
  EXPECT_EQ(ended, 1);
  for (const MeltingVertex& v : candle.meltingVertices()) EXPECT_FLOAT_EQ(v.currentRatio, 1.0f);
  // Heating a candle that has already melted must not raise the event a second time.
  candle.MeltPosition(Vec3(0.0f), 5.0f);
  EXPECT_EQ(ended, 1);
}

TEST_F(MeltingCandleTest, TheMeshIsRewrittenInPlaceWithoutReorderingItsVertices) {
  MeltingCandle& candle = Make(3);
  auto* filter = candle.gameObject().GetComponent<MeshFilter>();
  const auto triangles = filter->sharedMesh()->triangles();
  // The id and the triangles are noted before any melting. The mesh is fetched again afterwards,
  // so a replaced mesh would show up as a different id.
  const std::uint64_t id = filter->sharedMesh()->id();
  for (int f = 0; f < 20; ++f) {
    candle.MeltPosition(Vec3(0.0f), 5.0f);
    Frames(1);
  }
  const Mesh& mesh = *filter->sharedMesh();
  EXPECT_EQ(mesh.id(), id);
  EXPECT_EQ(mesh.triangles(), triangles);
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    const MeltingVertex& v = candle.meltingVertices()[i];
    // Vertex i of the candle is compared with vertex i of the mesh, which fails if the rewriting
    // changes their order.
    ExpectVecNear(v.GetCurrentPosition(v.currentRatio), mesh.vertices()[i], 1e-5f);
  }
}

TEST_F(MeltingCandleTest, TooFewOrMisfittingKeyframesAreLoggedAndTheCandleCountsAsMelted) {
  MeltingCandle& one = Make(1);
  EXPECT_FALSE(one.canMelt());
  EXPECT_TRUE(Logged(LogLevel::Error, "at least two keyframe shapes"));
  int ended = 0;
  one.MeltingEnded.Add(nullptr, [&ended] { ++ended; });
  // One keyframe leaves nothing to move through, so the first heat ends the candle at once and the
  // game can go on instead of waiting.
  one.MeltPosition(Vec3(0.0f), 1.0f);
  EXPECT_TRUE(one.hasMelted());
  EXPECT_EQ(ended, 1);

  MeltingCandle& odd = Make(3);
  odd.meshFilters.push_back(meshes::Box());
  EXPECT_TRUE(odd.canMelt());  // the misfit would only be skipped at creation
}

TEST_F(MeltingCandleTest, AFailLevelFailsOnceAtItsThresholdAndAZeroThresholdDoesNotBreakThePool) {
  MeltingCandle& candle = Make(3);
  candle.failLevel = true;
  // The pool relates the melting to this threshold, and a division by zero would give it an
  // infinite size.
  candle.failProgress = 0.0f;
  GameObject& poolObject = GameObject::Create("Pool");
  auto& pool = poolObject.AddComponent<MeltedCandleLiquid>();
  pool.meltingCandle = Ref<MeltingCandle>(candle);
  pool.liquid = Ref<GameObject>(poolObject);
  // Noted before the pool has had a frame, so any change it makes to its end scale while starting
  // is caught.
  const float authoredEnd = pool.endScale;
  int ended = 0;
  candle.MeltingEnded.Add(nullptr, [&ended] { ++ended; });
  Frames(1);
  EXPECT_FLOAT_EQ(pool.endScale, authoredEnd);
  for (int f = 0; f < 5; ++f) {
    candle.MeltPosition(Vec3(0.0f), 5.0f);
    // The collision is reported by hand, since no particles are running in this test.
    pool.OnParticleCollision(poolObject);
    Frames(1);
  }
  EXPECT_TRUE(candle.IsFailed);
  EXPECT_EQ(ended, 1);
  // An infinite or undefined scale would pass many comparisons unnoticed, so finiteness is checked
  // on its own.
  EXPECT_TRUE(std::isfinite(poolObject.transform().localScale().y));
  EXPECT_TRUE(pool.splashed());
}

TEST_F(MeltingCandleTest, OnlyTheCandleMeltsNotWhateverElseTheFlameTouches) {
  MeltingCandle& candle = Make(3);
  auto& collider = candle.gameObject().AddComponent<MeshCollider>();
  candle.meshCollider = Ref<MeshCollider>(collider);
  collider.SetMesh(candle.gameObject().GetComponent<MeshFilter>()->sharedMesh());
  GameObject& wall = GameObject::Create("Wall");
  wall.transform().SetPosition({5.0f, 0.0f, 0.0f});
  wall.AddComponent<BoxCollider>().size = Vec3(1.0f);
  GameObject& tip = GameObject::Create("Tip");
  auto& modifier = tip.AddComponent<MeltingTorcModifier>();
  modifier.meltingCandle = Ref<MeltingCandle>(candle);
  modifier.range = 5.0f;
  // The tip is created at the origin, where the candle is, so it has to be moved before the first
  // frame or it could melt wax there.
  tip.transform().SetPosition({5.0f, 0.0f, 0.0f});  // in the wall, far from the candle
  Frames(10);
  EXPECT_FLOAT_EQ(candle.progress, 0.0f);
  tip.transform().SetPosition({0.05f, 0.3f, 0.0f});  // on the candle
  Frames(10);
  EXPECT_GT(candle.progress, 0.0f);
}

TEST(MeltingTorchTest, TheYawStaysWithinTwentyDegreesOfStraight) {
  struct Case {
    float in, out;
  };
  // Angles come in as 0 to 360, while the limits are signed. 181 is the same as -179, which is
  // held at -20 and returned as 340; 179 is positive and stops at 20.
  for (const Case c : {Case{10, 10}, Case{35, 20}, Case{179, 20}, Case{181, 340}, Case{300, 340},
                       Case{350, 350}, Case{0, 0}}) {
    EXPECT_FLOAT_EQ(Melting_TorchController::ClampAngle(c.in, -20, 20), c.out) << c.in;
  }
}

TEST_F(BonusTest, TheMeltingSceneIsWonByItsAutomaticPlayerOnItsOwn) {
  ScopedEnv autoplay("CW_BONUS_AUTOPLAY", "1");
  SceneManager::LoadScene("Melting");
  Frames(1);
  auto* manager = FindObjectOfType<MeltingGameManager>();
  ASSERT_NE(manager, nullptr);
  auto* candle = manager->melitngCandle.get();
  ASSERT_NE(candle, nullptr);
  // The count shows that the scene carries a detailed candle, not one as small as those built by
  // hand above.
  EXPECT_GT(candle->meltingVertices().size(), 2000u);
  ASSERT_TRUE(RunUntil([&] { return candle->hasMelted(); }, 30 * 40));
  auto* reward = manager->rewardScreen();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(RunUntil([&] { return reward->credited(); }, 30 * 10));
  EXPECT_EQ(PlayerPrefs::GetInt("Money", 0), 100);
}

}  // namespace
}  // namespace cw::test
