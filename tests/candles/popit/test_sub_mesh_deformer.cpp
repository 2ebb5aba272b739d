// The bubbles of a pop-it toy: each pops once, inward, in its own block of the combined mesh;
// hints, the finish, popping them all, and the cases without bubbles or without time.

#include <gtest/gtest.h>

#include <cmath>

#include "candles/popit/popit_fixture.h"

namespace cw::test {
namespace {

// Runs bubble bodies through their life: a frame passes so the bubbles are combined into one mesh,
// SetColliders makes them poppable, and Form::Pop or PopAllForms starts the pops. Further frames,
// 30 to the second, let the pops, hints and finish play out. Shapes are judged by comparing the
// live mesh with startVertices, the finish by a listener that counts its calls.
class SubMeshDeformerTest : public PopitTest {};

TEST_F(SubMeshDeformerTest, BubblesOfDifferentDetailEachPopTheirOwnBlockInward) {
  SubMeshDeformer& body = Bubbles(nullptr, {{-0.5f, 0.0f}, {0.5f, 0.0f}}, {Dome(), CoarseDome()});
  Frames(1);
  ASSERT_EQ(body.formCount(), 2u);
  std::vector<Form*> forms = body.Forms();
  const std::size_t a = 0, b = 1;
  // Differing sizes matter: a block start worked out as index times a common vertex count would
  // land in the wrong bubble. Which bubble comes first is not assumed, only that one index means
  // the same bubble in Forms() and in the block queries.
  ASSERT_NE(body.FormVertexCount(a), body.FormVertexCount(b)) << "the two bubbles differ in detail";
  EXPECT_EQ(body.mesh()->vertexCount(), body.FormVertexCount(a) + body.FormVertexCount(b));
  body.SetColliders();
  forms[b]->Pop();
  // 15 frames are 0.5 s, well past the fixture's pop time of 0.2 s, so the bubble has come to
  // rest.
  Frames(15);
  const auto& start = body.startVertices();
  const auto now = body.mesh()->GetVertices();
  for (std::size_t v = body.FormFirstVertex(b);
       v < body.FormFirstVertex(b) + body.FormVertexCount(b); ++v) {
    ASSERT_NEAR(now[v].z, -start[v].z, 1e-4f) << "bubble B is mirrored through its base at " << v;
  }
  for (std::size_t v = body.FormFirstVertex(a);
       v < body.FormFirstVertex(a) + body.FormVertexCount(a); ++v) {
    ASSERT_FLOAT_EQ(now[v].z, start[v].z) << "bubble A is untouched at " << v;
  }
}

TEST_F(SubMeshDeformerTest, HintsPointAtTheFirstBubbleLeftAndTheFinishComesOnce) {
  SubMeshDeformer& body = Bubbles(nullptr, {{-0.5f, 0.0f}, {0.5f, 0.0f}}, {Dome()});
  int finished = 0;
  auto& counter = GameObject::Create("Counter").AddComponent<CavityListener>();
  body._onFinishEvent.Add(&counter, &CavityListener::OnStop);
  Frames(2);
  std::vector<Form*> forms = body.Forms();
  forms[0]->Pop();
  EXPECT_FALSE(forms[0]->isPressed) << "not poppable before the toy is lifted";
  body.SetColliders();
  // The hint's delay runs from SetColliders: 10 frames are 0.33 s, short of 0.4 s, and the 5 more
  // below make 0.5 s.
  Frames(10);
  EXPECT_TRUE(hud->guides.empty()) << "the first hint comes 0.4 s after";
  Frames(5);
  ASSERT_EQ(hud->guides.size(), 1u);
  EXPECT_EQ(hud->guides[0].first, WaxGuide::DotsHandTap);
  forms[0]->Pop();
  forms[1]->Pop();
  Frames(1);
  // Both bubbles are already pressed, so these pops must neither count again nor raise a second
  // finish.
  forms[0]->Pop();
  forms[1]->Pop();
  Frames(3);
  finished = counter.stops;
  EXPECT_EQ(finished, 1) << "one finish, however often the bubbles are touched";
  // Only 4 frames, about 0.13 s, have passed since the bubbles were pressed, less than one 0.2 s
  // pop, so the body has to stay on beyond the finish.
  EXPECT_TRUE(body.enabled());
  Frames(16);
  EXPECT_FALSE(body.enabled()) << "the body rests half a second after the finish";
}

TEST_F(SubMeshDeformerTest, PoppingAllWithoutADurationOrSpreadPopsEveryBubbleAtOnce) {
  // Both bubbles on one spot: nothing to sweep across, and a pop that takes no time.
  SubMeshDeformer& body = Bubbles(nullptr, {{0.0f, 0.0f}, {0.0f, 0.0f}}, {Dome()});
  body.animDuration = 0.0f;
  Frames(1);
  body.SetColliders();
  body.PopAllForms();
  EXPECT_FLOAT_EQ(body.popDelay(0), 0.0f);
  EXPECT_FLOAT_EQ(body.popDelay(1), 0.0f);
  Frames(3);
  EXPECT_TRUE(body.AreWeFinishThePopit());
  const auto& start = body.startVertices();
  const auto now = body.mesh()->GetVertices();
  for (std::size_t v = 0; v < now.size(); ++v) {
    // A share taken of a zero duration or a zero spread would be 0 / 0, and that NaN would end up
    // in the vertices.
    ASSERT_TRUE(std::isfinite(now[v].z));
    ASSERT_NEAR(now[v].z, -start[v].z, 1e-4f);
  }
}

TEST_F(SubMeshDeformerTest, ThePopsSweepFromTheBubbleNearestTheTopLeftInOnePointSevenSeconds) {
  SubMeshDeformer& body = Bubbles(nullptr, {{-1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, -1.0f}}, {Dome()});
  Frames(1);
  body.SetColliders();
  body.PopAllForms();
  std::vector<Form*> forms = body.Forms();
  // Both start outside the range of the delays, so the loop replaces them with real values, and a
  // body without bubbles would fail the checks below.
  float first = 10.0f, last = -1.0f;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const float d = body.popDelay(i);
    // The bubble is found by its position, since the order of Forms() is not relied on.
    if (forms[i]->transform().localPosition().x < -0.5f) {
      EXPECT_FLOAT_EQ(d, 0.0f) << "the top-left bubble pops first";
    }
    first = std::min(first, d);
    last = std::max(last, d);
  }
  EXPECT_FLOAT_EQ(first, 0.0f);
  EXPECT_NEAR(last, 1.7f, 1e-4f);
  // 60 frames are 2 s, enough for the last delay of 1.7 s plus a 0.2 s pop.
  Frames(60);
  EXPECT_TRUE(body.AreWeFinishThePopit());
}

TEST_F(SubMeshDeformerTest, AToyWithoutBubblesFinishesWhenLiftedNotBefore) {
  SubMeshDeformer& body = Bubbles(nullptr, {}, {Dome()});
  auto& counter = GameObject::Create("Counter").AddComponent<CavityListener>();
  body._onFinishEvent.Add(&counter, &CavityListener::OnStop);
  // With no bubbles, "all popped" holds from the start, so these frames show that the finish waits
  // for SetColliders.
  Frames(10);
  EXPECT_EQ(counter.stops, 0) << "nobody listens yet: no finish";
  body.SetColliders();
  Frames(1);
  EXPECT_EQ(counter.stops, 1);
  EXPECT_TRUE(hud->guides.empty()) << "no bubble to point at";
}

TEST_F(SubMeshDeformerTest, AListenerThatIsGoneNeverHearsAPress) {
  SubMeshDeformer& first = Bubbles(nullptr, {{0.0f, 0.0f}}, {Dome()});
  SubMeshDeformer& second = Bubbles(nullptr, {{0.0f, 0.0f}}, {Dome()});
  Frames(1);
  // The press event is static, so one list serves both bodies; its size is taken while both are
  // alive.
  const std::size_t listeners = Form::onPressEvent.size();
  std::vector<Form*> forms = second.Forms();
  Destroy(&first.gameObject());
  Frames(1);
  second.SetColliders();
  forms[0]->Pop();  // raises the static press event with the first body gone
  Frames(2);
  EXPECT_TRUE(forms[0]->isPressed);
  // Compared after the press, so it does not matter whether the entry goes when the body is
  // destroyed or when the event is raised.
  EXPECT_LT(Form::onPressEvent.size(), listeners) << "the destroyed body left the list";
}

}  // namespace
}  // namespace cw::test
