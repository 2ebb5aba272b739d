/*
 * Runs tweens and sequences on the world's fixed clock of 1/30 s per frame and compares values,
 * callback counts and handle states after exact numbers of frames. A one-second tween is therefore
 * half done after 15 frames and over after 30, and several checks stop one frame early to show
 * that it is still active. Tweens act on transforms or on getter and setter pairs over plain
 * variables, and advance when the fixture steps its frames. The tests go from value types to
 * timing, sequences and finally lifetime, where handles outlive their target, slot or world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/curve.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "support/expect_vec_near.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::ExpectVecNear;
using test::WorldTest;

// One frame of the fixture's fixed clock, as the world measures it.
constexpr float kFrame = static_cast<float>(1.0 / 30.0);

// Compares by the angle between the rotations, because different Euler triples can describe the
// same one; Euler angles are used just for the failure message.
void ExpectRotation(Quat expected, Quat actual, float degrees = 0.01f) {
  EXPECT_LT(QuatAngle(expected, actual), degrees)
      << "expected " << QuatToEuler(expected).x << "," << QuatToEuler(expected).y << ","
      << QuatToEuler(expected).z << " got " << QuatToEuler(actual).x << "," << QuatToEuler(actual).y
      << "," << QuatToEuler(actual).z;
}

class TweenTest : public WorldTest {
 protected:
  GameObject& Make(Vec3 localPosition = Vec3(0.0f), Transform* parent = nullptr) {
    GameObject& go = GameObject::Create("Tweened", parent);
    go.transform().SetLocalPosition(localPosition);
    return go;
  }
  // Frames until `frame` (counted from the fixture's start) has run.
  void RunTo(int frame) { Frames(frame - static_cast<int>(Time::frameCount())); }
};

// --- value families -------------------------------------------------------------------

TEST_F(TweenTest, MovesAndScalesReachHalfwayAndEndOnExactFrames) {
  enum class Read { World, Local, Scale };
  struct Case {
    const char* name;
    std::function<Tween(Transform&)> make;
    Read read;
    Vec3 half;
    Vec3 end;
  };
  // The object sits at local (1,2,3) under a parent at (10,0,0).
  const std::vector<Case> cases = {
      {"DOMove", [](Transform& t) { return DOMove(t, Vec3(21, 12, 13), 1); }, Read::World,
       Vec3(16, 7, 8), Vec3(21, 12, 13)},
      {"DOMoveX", [](Transform& t) { return DOMoveX(t, 21, 1); }, Read::World, Vec3(16, 2, 3),
       Vec3(21, 2, 3)},
      {"DOMoveY", [](Transform& t) { return DOMoveY(t, 12, 1); }, Read::World, Vec3(11, 7, 3),
       Vec3(11, 12, 3)},
      {"DOMoveZ", [](Transform& t) { return DOMoveZ(t, 13, 1); }, Read::World, Vec3(11, 2, 8),
       Vec3(11, 2, 13)},
      {"DOLocalMove", [](Transform& t) { return DOLocalMove(t, Vec3(3, 4, 5), 1); }, Read::Local,
       Vec3(2, 3, 4), Vec3(3, 4, 5)},
      {"DOLocalMoveX", [](Transform& t) { return DOLocalMoveX(t, 3, 1); }, Read::Local,
       Vec3(2, 2, 3), Vec3(3, 2, 3)},
      {"DOLocalMoveY", [](Transform& t) { return DOLocalMoveY(t, 4, 1); }, Read::Local,
       Vec3(1, 3, 3), Vec3(1, 4, 3)},
      {"DOLocalMoveZ", [](Transform& t) { return DOLocalMoveZ(t, 5, 1); }, Read::Local,
       Vec3(1, 2, 4), Vec3(1, 2, 5)},
      {"DOScale(float)", [](Transform& t) { return DOScale(t, 3.0f, 1); }, Read::Scale,
       Vec3(2, 2, 2), Vec3(3, 3, 3)},
      {"DOScale(Vec3)", [](Transform& t) { return DOScale(t, Vec3(3, 5, 0), 1); }, Read::Scale,
       Vec3(2, 3, 0.5f), Vec3(3, 5, 0)},
      {"DOScaleX", [](Transform& t) { return DOScaleX(t, 3, 1); }, Read::Scale, Vec3(2, 1, 1),
       Vec3(3, 1, 1)},
      {"DOScaleY", [](Transform& t) { return DOScaleY(t, 3, 1); }, Read::Scale, Vec3(1, 2, 1),
       Vec3(1, 3, 1)},
      {"DOScaleZ", [](Transform& t) { return DOScaleZ(t, 3, 1); }, Read::Scale, Vec3(1, 1, 2),
       Vec3(1, 1, 3)},
  };
  // With the parent at x 10 the object starts at world x 11, so a world move to 21 is at 16
  // halfway, while a local move from 1 to 3 is at 2. Axis versions must leave the other two
  // coordinates alone.
  GameObject& parent = Make(Vec3(10, 0, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& go = Make(Vec3(1, 2, 3), &parent.transform());
    Transform& t = go.transform();
    auto read = [&] {
      return c.read == Read::World   ? t.position()
             : c.read == Read::Local ? t.localPosition()
                                     : t.localScale();
    };
    Tween tween = c.make(t).SetEase(Ease::Linear);
    Frames(15);
    ExpectVecNear(c.half, read());
    // Frame 29 is the last on which the tween may still be active; frame 30 completes it, so
    // rounding in the summed 1/30 s steps must not delay the end.
    Frames(14);
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    ExpectVecNear(c.end, read(), 1e-6f);
    EXPECT_FALSE(tween.IsActive());
    Destroy(go);
  }
}

TEST_F(TweenTest, RotationsTakeTheRequestedWayRound) {
  // Fast: 350 -> 10 goes forward through 0, not back through 180.
  {
    GameObject& go = Make();
    go.transform().SetEulerAngles(Vec3(0, 350, 0));
    DORotate(go.transform(), Vec3(0, 10, 0), 1).SetEase(Ease::Linear);
    // The way round is 20 degrees, so 3 of 30 frames add 2 to reach 352, and 15 frames reach 360,
    // the identity.
    Frames(3);
    ExpectRotation(EulerToQuat(0, 352, 0), go.transform().rotation());
    Frames(12);
    ExpectRotation(glm::identity<Quat>(), go.transform().rotation());
    Frames(15);
    ExpectRotation(EulerToQuat(0, 10, 0), go.transform().rotation());
  }
  // FastBeyond360: two full turns, passing through 192 degrees after 8 frames.
  {
    GameObject& go = Make();
    // Two whole turns end in the pose they began in, so the check after 8 frames is the one that
    // tells them from no turn at all.
    DORotate(go.transform(), Vec3(0, 720, 0), 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(8);
    ExpectRotation(EulerToQuat(0, 720.0f * 8 * kFrame, 0), go.transform().rotation());
    Frames(22);
    ExpectRotation(glm::identity<Quat>(), go.transform().rotation());
  }
  // Axis adds turn about world or own axes on top of the start rotation.
  {
    // Tilted by 90 degrees about x so that the object's own y axis no longer matches the world's;
    // otherwise both modes would give the same result.
    const Quat start = EulerToQuat(90, 0, 0);
    GameObject& world = Make();
    GameObject& local = Make();
    world.transform().SetRotation(start);
    local.transform().SetRotation(start);
    DORotate(world.transform(), Vec3(0, 90, 0), 1, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    DORotate(local.transform(), Vec3(0, 90, 0), 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Frames(15);
    // A turn about a world axis multiplies from the left of the start rotation, one about the
    // object's own axis from the right.
    ExpectRotation(AngleAxis(45, Vec3(0, 1, 0)) * start, world.transform().rotation());
    ExpectRotation(start * AngleAxis(45, Vec3(0, 1, 0)), local.transform().rotation());
    Frames(15);
    ExpectRotation(AngleAxis(90, Vec3(0, 1, 0)) * start, world.transform().rotation());
    ExpectRotation(start * AngleAxis(90, Vec3(0, 1, 0)), local.transform().rotation());
    EXPECT_GT(QuatAngle(world.transform().rotation(), local.transform().rotation()), 45.0f);
  }
  // Quaternion tweens slerp; local ones work under a turned parent.
  {
    GameObject& parent = Make();
    parent.transform().SetRotation(AngleAxis(90, Vec3(0, 1, 0)));
    GameObject& a = Make(Vec3(0.0f), &parent.transform());
    GameObject& b = Make(Vec3(0.0f), &parent.transform());
    GameObject& c = Make(Vec3(0.0f), &parent.transform());
    DORotateQuaternion(a.transform(), AngleAxis(120, Vec3(0, 0, 1)), 1).SetEase(Ease::Linear);
    DOLocalRotateQuaternion(b.transform(), AngleAxis(120, Vec3(0, 0, 1)), 1).SetEase(Ease::Linear);
    DOLocalRotate(c.transform(), Vec3(0, 0, 90), 1).SetEase(Ease::Linear);
    Frames(15);
    // The first child has no local rotation, so in world space it starts at the parent's 90
    // degrees about y and slerps from there; the local ones start at the identity.
    ExpectRotation(Slerp(AngleAxis(90, Vec3(0, 1, 0)), AngleAxis(120, Vec3(0, 0, 1)), 0.5f),
                   a.transform().rotation());
    ExpectRotation(AngleAxis(60, Vec3(0, 0, 1)), b.transform().localRotation());
    ExpectRotation(EulerToQuat(0, 0, 45), c.transform().localRotation());
    Frames(15);
    ExpectRotation(AngleAxis(120, Vec3(0, 0, 1)), a.transform().rotation());
    ExpectRotation(AngleAxis(90, Vec3(0, 1, 0)) * AngleAxis(120, Vec3(0, 0, 1)),
                   b.transform().rotation());
    ExpectRotation(EulerToQuat(0, 0, 90), c.transform().localRotation());
  }
}

TEST_F(TweenTest, GetterSetterTweensOfEveryValueType) {
  float f = 2.0f;
  Vec2 v2(0.0f);
  Vec3 v3(1.0f);
  Vec4 v4(0.0f);
  Color color = Color::red();
  Quat q = glm::identity<Quat>();
  // Each tween reads its start value through the getter and writes through the setter; the
  // captured locals stay in scope until all six tweens have ended.
  Tweens::To([&] { return f; }, [&](float x) { f = x; }, 4.0f, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2(2, -2), 1).SetEase(Ease::Linear);
  Tweens::To([&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3(3, 5, 7), 1).SetEase(Ease::Linear);
  Tweens::To([&] { return v4; }, [&](Vec4 x) { v4 = x; }, Vec4(2, 4, 6, 8), 1)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return color; }, [&](Color x) { color = x; }, Color(0, 0, 1, 0), 1)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return q; }, [&](Quat x) { q = x; }, AngleAxis(90, Vec3(1, 0, 0)), 1)
      .SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(3.0f, f, 1e-5f);
  EXPECT_NEAR(1.0f, v2.x, 1e-5f);
  EXPECT_NEAR(-1.0f, v2.y, 1e-5f);
  ExpectVecNear(Vec3(2, 3, 4), v3);
  EXPECT_NEAR(4.0f, v4.w, 1e-5f);
  // Red is (1,0,0,1), so halfway to a transparent blue every channel but green is at 0.5, alpha
  // included.
  EXPECT_TRUE(ColorEquals(Color(0.5f, 0, 0.5f, 0.5f), color)) << color.r << " " << color.a;
  ExpectRotation(AngleAxis(45, Vec3(1, 0, 0)), q);
  Frames(15);
  EXPECT_EQ(4.0f, f);
  EXPECT_TRUE(ColorEquals(Color(0, 0, 1, 0), color));
  ExpectRotation(AngleAxis(90, Vec3(1, 0, 0)), q);
  EXPECT_EQ(0, Tweens::ActiveCount());
}

TEST_F(TweenTest, CounterRoundsToNearestNotDown) {
  int value = 0;
  std::vector<int> seen;
  Tweens::To([&] { return value; }, [&](int x) { value = x; }, 10, 1)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { seen.push_back(value); });
  Frames(30);
  ASSERT_EQ(30u, seen.size());
  // 0.33 -> 0, 0.67 -> 1, 1.33 -> 1, 1.67 -> 2 ... 10.
  EXPECT_EQ(0, seen[0]);
  EXPECT_EQ(1, seen[1]);
  EXPECT_EQ(1, seen[3]);
  EXPECT_EQ(2, seen[4]);
  EXPECT_EQ(10, seen.back());

  // Exact halves go to the even neighbour (driven by hand for exact steps).
  int half = 0;
  Tweens::To([&] { return half; }, [&](int x) { half = x; }, 2, 1).SetEase(Ease::Linear);
  TweenManager& manager = TweenManager::Current();
  // A quarter second of a tween from 0 to 2 gives exactly 0.5, and half a second more gives 1.5.
  // These steps are exact in binary, which 1/30 s is not, so the ties are real.
  manager.Update(0.25f, 0.25f);
  EXPECT_EQ(0, half);  // 0.5
  manager.Update(0.5f, 0.5f);
  EXPECT_EQ(2, half);  // 1.5
}

TEST_F(TweenTest, EasesByEnumNameAndCurve) {
  struct Case {
    const char* name;
    Ease ease;
  };
  const std::vector<Case> cases = {
      {"Linear", Ease::Linear},         {"InSine", Ease::InSine},
      {"InOutCubic", Ease::InOutCubic}, {"OutExpo", Ease::OutExpo},
      {"OutBack", Ease::OutBack},       {"InOutElastic", Ease::InOutElastic},
      {"OutBounce", Ease::OutBounce},   {"Flash", Ease::Flash}};
  // Sized before the loop and not resized after, since the setters write into them by index from
  // later frames.
  std::vector<float> byName(cases.size()), byEnum(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Tweens::To([] { return 0.0f; }, [&, i](float x) { byName[i] = x; }, 1.0f, 1)
        .SetEase(cases[i].name);
    Tweens::To([] { return 0.0f; }, [&, i](float x) { byEnum[i] = x; }, 1.0f, 1)
        .SetEase(cases[i].ease);
  }
  float defaulted = 0.0f, unknown = 0.0f, curved = 0.0f;
  Tweens::To([] { return 0.0f; }, [&](float x) { defaulted = x; }, 1.0f, 1);
  // A name that matches no ease leaves the tween on the default and logs a warning; it is not an
  // error.
  Tweens::To([] { return 0.0f; }, [&](float x) { unknown = x; }, 1.0f, 1).SetEase("Wobbly");
  const AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 0.8f, 0, 0}, {1, 1, 0, 0}});
  Tweens::To([] { return 0.0f; }, [&](float x) { curved = x; }, 1.0f, 1).SetEase(curve);
  // At 0.3 s the symmetric in-out eases are away from 0.5, the value they share with Linear at
  // half time.
  Frames(9);
  const float elapsed = 9 * kFrame;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_NEAR(Evaluate(cases[i].ease, elapsed, 1.0f), byName[i], 1e-5f);
    EXPECT_EQ(byEnum[i], byName[i]);
  }
  EXPECT_NEAR(Evaluate(Ease::OutQuad, elapsed, 1.0f), defaulted, 1e-5f);
  EXPECT_EQ(defaulted, unknown);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Wobbly"));
  EXPECT_NEAR(curve.Evaluate(elapsed), curved, 1e-4f);
}

TEST_F(TweenTest, JumpArcsOverALinearMoveAndLands) {
  GameObject& one = Make();
  GameObject& two = Make();
  GameObject& eased = Make();
  // One 2-high jump to (3,1,0): the apex at half time also carries half the rise to y=1.
  Sequence jump = DOJump(one.transform(), Vec3(3, 1, 0), 2, 1, 1).SetEase(Ease::Linear);
  // Two jumps over 2 s: apexes at 0.5 s and 1.5 s, touching down at 1 s.
  DOJump(two.transform(), Vec3(3, 1, 0), 2, 2, 2).SetEase(Ease::Linear);
  // By default the whole jump is eased OutQuad.
  DOJump(eased.transform(), Vec3(3, 1, 0), 2, 1, 1);
  Frames(15);
  // x moves linearly to 1.5. The rise to y 1 follows OutQuad, which stands at 0.75 at half time,
  // and the arc adds its full height of 2, giving 2.75.
  ExpectVecNear(Vec3(1.5f, 2.0f + 0.75f, 0), one.transform().position());
  // After a quarter of its 2 s this one is at its first apex: x is 3 * 0.25 = 0.75, and the rise
  // is OutQuad of 0.25, or 0.4375.
  ExpectVecNear(Vec3(0.75f, 2.0f + Evaluate(Ease::OutQuad, 0.25f, 1), 0),
                two.transform().position());
  // Easing the whole jump changes x as well: 3 * 0.75 = 2.25 instead of the linear 1.5.
  EXPECT_NEAR(3.0f * Evaluate(Ease::OutQuad, 0.5f, 1), eased.transform().position().x, 1e-4f);
  Frames(15);
  ExpectVecNear(Vec3(3, 1, 0), one.transform().position(), 1e-5f);
  ExpectVecNear(Vec3(1.5f, 0.75f, 0), two.transform().position());
  ExpectVecNear(Vec3(3, 1, 0), eased.transform().position(), 1e-5f);
  EXPECT_FALSE(jump.IsActive());
  Frames(30);
  ExpectVecNear(Vec3(3, 1, 0), two.transform().position(), 1e-5f);
}

TEST_F(TweenTest, PunchesSwingBothWaysAndReturnToTheStart) {
  // The non-zero start values matter: a punch is an offset from where the object was, and has to
  // give these back.
  GameObject& go = Make(Vec3(5, 0, 0));
  GameObject& stiff = Make();
  go.transform().SetLocalScale(Vec3(2.0f));
  go.transform().SetLocalEulerAngles(Vec3(0, 30, 0));
  const Quat startRotation = go.transform().localRotation();
  Tween position = DOPunchPosition(go.transform(), Vec3(0, 1, 0), 1);
  DOPunchScale(go.transform(), Vec3(1, 1, 1), 1);
  DOPunchRotation(go.transform(), Vec3(0, 0, 40), 1);
  // The last argument is the elasticity; at 0 the swing comes back to the start but does not cross
  // it.
  DOPunchPosition(stiff.transform(), Vec3(0, 1, 0), 1, 10, 0.0f);
  float highest = 0, lowest = 0, stiffLowest = 0, biggest = 0, turned = 0;
  // Stops a frame short of the end so the extremes are gathered while the punches are active; the
  // thirtieth frame then restores the start.
  for (int i = 0; i < 29; ++i) {
    Frames(1);
    highest = std::max(highest, go.transform().localPosition().y);
    lowest = std::min(lowest, go.transform().localPosition().y);
    stiffLowest = std::min(stiffLowest, stiff.transform().localPosition().y);
    biggest = std::max(biggest, go.transform().localScale().x);
    turned = std::max(turned, QuatAngle(startRotation, go.transform().localRotation()));
    EXPECT_NEAR(5.0f, go.transform().localPosition().x, 1e-5f);
  }
  EXPECT_GT(highest, 0.3f);
  EXPECT_LT(lowest, -0.3f);
  EXPECT_GE(stiffLowest, -1e-5f);  // no elasticity: never back past the start
  EXPECT_GT(biggest, 2.3f);
  EXPECT_GT(turned, 10.0f);
  EXPECT_TRUE(position.IsActive());
  Frames(1);
  EXPECT_FALSE(position.IsActive());
  ExpectVecNear(Vec3(5, 0, 0), go.transform().localPosition(), 1e-6f);
  ExpectVecNear(Vec3(2.0f), go.transform().localScale(), 1e-6f);
  ExpectRotation(startRotation, go.transform().localRotation());
  ExpectVecNear(Vec3(0.0f), stiff.transform().localPosition(), 1e-6f);
}

TEST_F(TweenTest, PathPassesThroughItsPointsAtAnEvenSpeed) {
  // Symmetric: at constant speed the middle point is reached at half time.
  GameObject& go = Make();
  DOPath(go.transform(), {Vec3(1, 1, 0), Vec3(2, 0, 0)}, 1).SetEase(Ease::Linear);
  // The start is entry 0, so entry n is the position after n frames and entry 15 is half time.
  std::vector<Vec3> trail{Vec3(0.0f)};
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    trail.push_back(go.transform().position());
  }
  ExpectVecNear(Vec3(1, 1, 0), trail[15], 1e-3f);
  ExpectVecNear(Vec3(2, 0, 0), trail[30], 1e-6f);
  // Compares the longest and shortest frame steps; a path that gave equal time to equal curve
  // parameters instead of equal distances could stretch some of them.
  float shortest = 1e9f, longest = 0.0f;
  for (std::size_t i = 1; i < trail.size(); ++i) {
    const float step = glm::length(trail[i] - trail[i - 1]);
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
  }
  EXPECT_LT(longest / shortest, 1.05f);

  // Uneven waypoints, local path under a moved parent: every point is passed within a step.
  GameObject& parent = Make(Vec3(0, 0, 10));
  GameObject& child = Make(Vec3(0.0f), &parent.transform());
  // The straight legs are 2, 3 and the root of 5 long, about 7.24 in all, so one of the 60 frames
  // covers about 0.12.
  const std::vector<Vec3> points = {Vec3(0, 2, 0), Vec3(3, 2, 0), Vec3(3, 0, 1)};
  DOLocalPath(child.transform(), points, 2, 20).SetEase(Ease::Linear);
  std::vector<float> closest(points.size(), 1e9f);
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    for (std::size_t k = 0; k < points.size(); ++k) {
      closest[k] = std::min(closest[k], glm::length(child.transform().localPosition() - points[k]));
    }
  }
  const float step = (2.0f + 3.0f + std::sqrt(5.0f)) / 60.0f;  // about one frame's travel
  for (float d : closest) EXPECT_LT(d, step);
  ExpectVecNear(Vec3(3, 0, 11), child.transform().position(), 1e-5f);
}

// --- timing ---------------------------------------------------------------------------------

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
  GameObject& go = Make();
  int started = 0;
  Tween tween = DOMoveX(go.transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
    ++started;
  });
  Frames(14);
  EXPECT_EQ(0, started);
  EXPECT_GT(tween.DelayLeft(), 0.0f);
  go.transform().SetPosition(Vec3(4, 0, 0));  // moved by something else while waiting
  Frames(1);
  EXPECT_EQ(1, started);
  // The start value is read when the delay ends, not when the tween was made, so the move runs
  // from 4 to 10 and is at 7 halfway; from 0 it would be at 5.
  EXPECT_NEAR(4.0f, go.transform().position().x, 1e-4f);
  Frames(15);
  EXPECT_NEAR(7.0f, go.transform().position().x, 1e-4f);
  Frames(15);
  EXPECT_EQ(10.0f, go.transform().position().x);
  EXPECT_EQ(1, started);
}

TEST_F(TweenTest, LoopTypesEndWhereTheyShould) {
  struct Case {
    LoopType type;
    int loops;
    // After 40 frames the second loop is a third done: Restart is at 1/3, Yoyo on its way back at
    // 2/3, and Incremental at 1 + 1/3.
    float atFrame40;
    float atEnd;
  };
  const std::vector<Case> cases = {
      {LoopType::Restart, 3, 1.0f / 3.0f, 1.0f},
      {LoopType::Yoyo, 2, 2.0f / 3.0f, 0.0f},
      {LoopType::Yoyo, 3, 2.0f / 3.0f, 1.0f},
      {LoopType::Incremental, 3, 4.0f / 3.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    GameObject& go = Make();
    int steps = 0, completes = 0;
    Tween tween = DOMoveX(go.transform(), 1, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
    Frames(40);
    EXPECT_NEAR(c.atFrame40, go.transform().position().x, 1e-4f);
    EXPECT_EQ(1, tween.CompletedLoops());
    // Together with the 40 frames already run this makes 30 * loops - 1, one short of the end; for
    // 3 loops, 49 more reach frame 89.
    Frames(30 * c.loops - 41);
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(c.atEnd, go.transform().position().x, 1e-5f);
    // The step callback also runs for the last loop, while OnComplete runs once for the whole
    // tween.
    EXPECT_EQ(c.loops, steps);
    EXPECT_EQ(1, completes);
  }
  GameObject& forever = Make();
  Tween endless = DOMoveX(forever.transform(), 1, 1).SetEase(Ease::Linear).SetLoops(-1);
  Frames(100);
  EXPECT_TRUE(endless.IsActive());
  EXPECT_NEAR(1.0f / 3.0f, forever.transform().position().x, 1e-4f);
  endless.Complete();  // infinite loops have no end
  EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTimeScale) {
  GameObject& scaled = Make();
  GameObject& unscaled = Make();
  int realCalls = 0, gameCalls = 0;
  Time::SetTimeScale(0.0f);
  DOMoveX(scaled.transform(), 1, 1);
  // SetUpdate(true) moves a tween to unscaled time, so it runs although the time scale is 0.
  DOMoveX(unscaled.transform(), 1, 1).SetUpdate(true);
  Tweens::DelayedCall(0.5f, [&] { ++realCalls; });
  Tweens::DelayedCall(
      0.5f, [&] { ++gameCalls; }, false);
  GameObject& sequenced = Make();
  // Set on the sequence, the unscaled mode covers its delay and the tween inside it, which itself
  // was not marked.
  Tweens::NewSequence()
      .Append(DOMoveX(sequenced.transform(), 1, 0.5f).SetEase(Ease::Linear))
      .SetDelay(0.5f)
      .SetUpdate(true);
  Frames(14);
  EXPECT_EQ(0, realCalls);
  Frames(1);
  EXPECT_EQ(1, realCalls);
  EXPECT_NEAR(0.0f, sequenced.transform().position().x, 1e-4f);  // its delay just ended
  Frames(15);
  EXPECT_EQ(1.0f, sequenced.transform().position().x);
  EXPECT_EQ(0.0f, scaled.transform().position().x);
  EXPECT_EQ(1.0f, unscaled.transform().position().x);
  EXPECT_EQ(0, gameCalls);
  Time::SetTimeScale(1.0f);
  // The frozen frames did not count towards the scaled call, so it needs its full 0.5 s from here.
  Frames(15);
  EXPECT_EQ(1, gameCalls);
  EXPECT_EQ(1, realCalls);
}

// --- sequences ----------------------------------------------------------------------------

TEST_F(TweenTest, SequencePlacesAppendJoinInsertCallbacksAndIntervals) {
  GameObject& go = Make();
  Transform& t = go.transform();
  float f = 0.0f;
  std::vector<std::pair<std::string, std::uint64_t>> events;
  // The text is copied into the callback, which runs long after mark() has returned; events is a
  // local of the test and is still there then.
  auto mark = [&](std::string what) {
    return [&events, what] { events.emplace_back(what, Time::frameCount()); };
  };
  Tween z = DOMoveZ(t, 1, 0.5f).SetEase(Ease::Linear);
  Sequence s = Tweens::NewSequence();
  // The times at the side include the half second that PrependInterval puts in front of everything
  // at the end. The insert at 0.15 with a delay of 0.1 thus starts at 0.15 + 0.1 + 0.5 = 0.75.
  s.Append(DOMoveX(t, 1, 1).SetEase(Ease::Linear))      // 0.5 - 1.5
      .Join(DOMoveY(t, 1, 0.5f).SetEase(Ease::Linear))  // 0.5 - 1.0
      .AppendCallback(mark("appended"))                 // 1.5
      .AppendInterval(0.5f)                             // to 2.0
      .Append(z)                                        // 2.0 - 2.5
      .Insert(0.15f, Tweens::To([&] { return f; }, [&](float v) { f = v; }, 1.0f, 0.5f)
                         .SetEase(Ease::Linear)
                         .SetDelay(0.1f))      // 0.75 - 1.25
      .InsertCallback(0.5f, mark("inserted"))  // 1.0
      .PrependInterval(0.5f)
      .OnComplete(mark("complete"));
  EXPECT_EQ(1, Tweens::ActiveCount());  // the nested tweens do not run on their own
  // 1 for the x move, 0.5 for the interval, 0.5 for z and 0.5 prepended; the joined and inserted
  // parts lie within that.
  EXPECT_NEAR(2.5f, s.Duration(), 1e-6f);
  Frames(15);
  ExpectVecNear(Vec3(0.0f), t.position());
  EXPECT_EQ(0.0f, f);
  Frames(15);  // 1.0 s
  // At 1.0 s x is half done, y has just ended, and f is halfway between 0.75 and 1.25.
  ExpectVecNear(Vec3(0.5f, 1.0f, 0.0f), t.position());
  EXPECT_NEAR(0.5f, f, 1e-4f);
  Frames(29);  // 1.967 s: z has not moved during the interval
  ExpectVecNear(Vec3(1.0f, 1.0f, 0.0f), t.position());
  z.Kill();  // belongs to the sequence: ignored
  EXPECT_TRUE(z.IsActive());
  Frames(8);  // 2.233 s
  EXPECT_NEAR(7.0f / 15.0f, t.position().z, 1e-4f);
  Frames(8);
  ExpectVecNear(Vec3(1.0f), t.position(), 1e-6f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(z.IsActive());
  const std::vector<std::pair<std::string, std::uint64_t>> expected = {
      {"inserted", 30}, {"appended", 45}, {"complete", 75}};
  EXPECT_EQ(expected, events);
}

TEST_F(TweenTest, SequencePrependsAndNestsSequences) {
  GameObject& go = Make();
  Transform& t = go.transform();
  int firstFrame = 0, innerCalls = 0;
  Tweens::NewSequence()
      .Append(DOMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .Prepend(DOMoveY(t, 1, 0.5f).SetEase(Ease::Linear))  // y first, then x
      .PrependCallback([&] { firstFrame = static_cast<int>(Time::frameCount()); });
  Frames(15);
  ExpectVecNear(Vec3(0, 1, 0), t.position());
  // The callback was prepended last, so it sits at time 0 in front of the y move and runs on the
  // first frame.
  EXPECT_EQ(1, firstFrame);
  Frames(15);
  ExpectVecNear(Vec3(1, 1, 0), t.position());

  // A nested sequence is rewound with its parent on every restart.
  GameObject& other = Make();
  Transform& u = other.transform();
  Sequence inner =
      Tweens::NewSequence().Append(DOMoveX(u, 1, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] {
        ++innerCalls;
      });
  Tweens::NewSequence().Append(DOMoveY(u, 1, 0.5f).SetEase(Ease::Linear)).Append(inner).SetLoops(2);
  Frames(45);  // 1.5 s: second loop, inner sequence back at its start
  // y has finished again, and x is back at 0 because the inner sequence was rewound; its callback
  // has run for the first loop alone.
  ExpectVecNear(Vec3(0, 1, 0), u.position());
  EXPECT_EQ(1, innerCalls);
  Frames(15);
  ExpectVecNear(Vec3(1, 1, 0), u.position(), 1e-6f);
  EXPECT_EQ(2, innerCalls);
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRestartForeverOrYoyo) {
  GameObject& a = Make();
  GameObject& b = Make();
  int calls = 0;
  Sequence endless = Tweens::NewSequence()
                         .Append(DOMoveX(a.transform(), 1, 1).SetEase(Ease::Linear))
                         .AppendCallback([&] { ++calls; })
                         .SetLoops(-1);
  Sequence yoyo = Tweens::NewSequence()
                      .Append(DOMoveX(b.transform(), 1, 0.5f).SetEase(Ease::Linear))
                      .Append(DOMoveY(b.transform(), 1, 0.5f).SetEase(Ease::Linear))
                      .SetLoops(2, LoopType::Yoyo);
  Frames(33);  // 1.1 s: the endless one started over from the start values
  EXPECT_NEAR(0.1f, a.transform().position().x, 1e-4f);
  EXPECT_EQ(1, calls);
  // The way back plays the last part first: 0.1 s of y's 0.5 s undone leaves 0.8, with x still at
  // 1.
  ExpectVecNear(Vec3(1.0f, 0.8f, 0.0f), b.transform().position());  // on its way back
  Frames(27);
  ExpectVecNear(Vec3(0.0f), b.transform().position(), 1e-5f);
  EXPECT_FALSE(yoyo.IsActive());
  Frames(15);  // 2.5 s
  EXPECT_NEAR(0.5f, a.transform().position().x, 1e-4f);
  EXPECT_EQ(2, calls);
  EXPECT_TRUE(endless.IsActive());
  EXPECT_EQ(2, endless.CompletedLoops());
}

TEST_F(TweenTest, SequenceRefusesTweensThatRunOrBelongElsewhere) {
  GameObject& go = Make();
  Tween running = DOMoveX(go.transform(), 1, 1);
  Frames(1);
  Sequence s = Tweens::NewSequence();
  s.Append(running);
  EXPECT_TRUE(Logged(LogLevel::Warning, "already running"));
  Tween nested = DOMoveY(go.transform(), 1, 1);
  s.Append(nested);
  Tweens::NewSequence().Append(nested);
  EXPECT_TRUE(Logged(LogLevel::Warning, "belongs to a sequence"));
  Frames(1);
  // Clears the earlier warnings, so the next check can match only the refusal of the interval.
  ClearLogs();
  s.AppendInterval(1.0f);  // started: no more changes
  EXPECT_TRUE(Logged(LogLevel::Warning, "already started"));
  // Just the nested 1 s tween counts; the running tween and the late interval added nothing.
  EXPECT_NEAR(1.0f, s.Duration(), 1e-6f);
}

// --- lifetime and control --------------------------------------------------------------------

class Glow : public Component {
  CW_COMPONENT(Glow)
 public:
  float level = 0.0f;
};

TEST_F(TweenTest, TweensDieSilentlyWithTheirTarget) {
  GameObject& go = Make();
  Glow& glow = go.AddComponent<Glow>();
  GameObject& other = Make();
  int completes = 0, kills = 0, sequenceCompletes = 0;
  Tween move =
      DOMove(go.transform(), Vec3(1), 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Tween fade =
      Tweens::To([&glow] { return glow.level; }, [&glow](float v) { glow.level = v; }, 1.0f, 1)
          .SetTarget(&glow)  // a pointer guards as well as a reference
          .OnComplete([&] { ++completes; });
  // After 10 frames the 0.2 s move on the other object is over and the scale on the doomed one is
  // running, so losing one target ends the whole sequence.
  Sequence s = Tweens::NewSequence()
                   .Append(DOMoveX(other.transform(), 1, 0.2f))
                   .Append(DOScale(go.transform(), 2.0f, 1))
                   .OnComplete([&] { ++sequenceCompletes; });
  // 50 frames are run in all, less than this 2 s delay, so the tween is ended by the loss of its
  // target while still waiting.
  Tween delayed = DOMoveY(go.transform(), 1, 1).SetDelay(2.0f);
  Frames(10);
  Destroy(go);
  Frames(40);  // the object's memory is gone after the first of these
  // The one-second tweens would have completed by now; with the target gone neither OnComplete nor
  // OnKill is called.
  EXPECT_EQ(0, completes);
  EXPECT_EQ(0, kills);
  EXPECT_EQ(0, sequenceCompletes);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(delayed.IsActive());
  EXPECT_EQ(0, Tweens::ActiveCount());
  move.SetEase(Ease::InQuad).Kill(true);  // dead handles do nothing
}

TEST_F(TweenTest, AKeyTargetIsFoundByAddressAndDiesWithItsLifetime) {
  float level = 0.0f;
  auto life = std::make_shared<Lifetime>();
  int completes = 0, kills = 0;
  Tween held = Tweens::To([&] { return level; }, [&](float v) { level = v; }, 1.0f, 1)
                   .SetTargetKey(&level, life)
                   .OnComplete([&] { ++completes; })
                   .OnKill([&] { ++kills; });
  // &life serves as a mere address to look the tween up by; with no lifetime passed, the change
  // below does not affect it.
  Tween forever = Tweens::To([&] { return level; }, [](float) {}, 1.0f, 1).SetTargetKey(&life);
  EXPECT_TRUE(Tweens::IsTweening(&level));
  Frames(5);
  life->alive = false;
  Frames(1);
  EXPECT_FALSE(held.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(&level));
  EXPECT_EQ(0, completes + kills);  // a dead target's tween goes silently
  EXPECT_TRUE(forever.IsActive());  // no lifetime: lives until done or killed
  EXPECT_EQ(1, Tweens::Kill(&life));
}

TEST_F(TweenTest, KillCompleteAndLookupsByTargetOrId) {
  GameObject& a = Make();
  GameObject& b = Make();
  int completes = 0, kills = 0;
  Tween toEnd =
      DOMoveX(a.transform(), 5, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Tween stop =
      DOMoveY(b.transform(), 5, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Frames(5);
  toEnd.Kill(true);
  stop.Kill();
  EXPECT_EQ(5.0f, a.transform().position().x);
  EXPECT_LT(b.transform().position().y, 5.0f);
  // Kill(true) finishes first and so calls OnComplete and OnKill; plain Kill calls OnKill alone
  // and leaves the value where it was.
  EXPECT_EQ(1, completes);
  EXPECT_EQ(2, kills);
  EXPECT_FALSE(toEnd.IsActive());

  DOMoveX(a.transform(), 1, 1);
  DOScale(a.transform(), 2.0f, 1);
  DOMoveX(b.transform(), 1, 1).SetId("wave");
  DOMoveZ(b.transform(), 1, 1).SetId(7);
  Tween held = DOMoveY(b.transform(), 1, 1).SetId("hold");
  EXPECT_TRUE(Tweens::IsTweening(a.transform()));
  EXPECT_EQ(2, Tweens::Kill(a.transform()));
  EXPECT_FALSE(Tweens::IsTweening(a.transform()));
  EXPECT_EQ(1, Tweens::Kill("wave"));
  EXPECT_EQ(1, Tweens::Kill(7));
  EXPECT_EQ(0, Tweens::Kill("nothing"));
  // Of the three tweens on b the ids have removed two, so only the one with the id hold is
  // completed.
  EXPECT_EQ(1, Tweens::Complete(b.transform()));
  EXPECT_EQ(1.0f, b.transform().position().y);
  EXPECT_FALSE(held.IsActive());
  DOMoveX(a.transform(), 1, 1);
  Tweens::DelayedCall(1, [] {});
  Glow& glow = b.AddComponent<Glow>();
  Tweens::To([&glow] { return glow.level; }, [&glow](float v) { glow.level = v; }, 1.0f, 1)
      .SetTarget(glow);
  EXPECT_TRUE(Tweens::IsTweening(&glow));  // found by pointer or reference alike
  // The move on a, the delayed call and the glow tween; KillAll also takes what has no object as
  // target.
  EXPECT_EQ(3, Tweens::KillAll());
  EXPECT_EQ(0, Tweens::ActiveCount());
}

TEST_F(TweenTest, PausePlayAndRestart) {
  GameObject& go = Make();
  int starts = 0;
  // Without auto-kill the finished tween keeps its handle valid, which Restart() below relies on.
  Tween tween = DOMoveX(go.transform(), 1, 1).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] {
    ++starts;
  });
  Frames(6);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  Frames(30);
  EXPECT_NEAR(0.2f, go.transform().position().x, 1e-4f);
  tween.Play();
  Frames(24);
  EXPECT_EQ(1.0f, go.transform().position().x);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(tween.IsActive());  // autoKill off
  tween.Restart();
  // Restart() puts the start value back at once, before a frame has run.
  EXPECT_EQ(0.0f, go.transform().position().x);
  Frames(15);
  EXPECT_NEAR(0.5f, go.transform().position().x, 1e-4f);
  // OnStart belongs to the first start and is not called again by a restart.
  EXPECT_EQ(1, starts);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  GameObject& go = Make();
  // Declared before it is assigned because the callback captures the handle by reference and reads
  // it when it runs.
  Tween self;
  self = DOMoveX(go.transform(), 1, 1).OnUpdate([&] { self.Kill(); });
  Tween other = DOMoveY(go.transform(), 1, 1);
  Tween finisher;
  finisher = DOMoveZ(go.transform(), 1, 1).OnUpdate([&] { finisher.Complete(); });
  Tween spawned;
  // 0.1 s is three frames, so the callback runs on frame 3 and the scale it creates is still
  // active after frame 4 but done after frame 7.
  DOScale(go.transform(), 2.0f, 0.1f).OnComplete([&] {
    other.Kill();
    spawned = DOScale(go.transform(), 1.0f, 0.1f);
  });
  Sequence s = Tweens::NewSequence();
  s.AppendCallback([&] { s.Kill(); }).Append(DOMoveX(Make().transform(), 1, 1));
  // A callback that replaces itself keeps running on its own (heap-held) captures.
  std::size_t replacedRuns = 0, tagLength = 0;
  Tween swaps;
  swaps = DOScaleX(Make().transform(), 2.0f, 1).OnUpdate([&, tag = std::string(64, 'x')] {
    swaps.OnUpdate([&] { ++replacedRuns; });
    // Read after the callback has been replaced, so tag must still be alive here.
    tagLength = tag.size();
  });
  Frames(4);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(1.0f, go.transform().position().z);
  EXPECT_FALSE(other.IsActive());
  EXPECT_TRUE(spawned.IsActive());
  EXPECT_FALSE(s.IsActive());
  Frames(3);
  ExpectVecNear(Vec3(1.0f), go.transform().localScale(), 1e-6f);
  EXPECT_EQ(64u, tagLength);
  // The first of the 7 frames ran the old callback, the other 6 the new one.
  EXPECT_EQ(6u, replacedRuns);
}

TEST_F(TweenTest, SlotsAreReusedAndOldHandlesStayDead) {
  GameObject& go = Make();
  Tween first = DOMoveX(go.transform(), 1, 0.1f);
  Frames(3);
  EXPECT_FALSE(first.IsActive());
  Tween second = DOMoveX(go.transform(), 2, 1);
  // Must not touch second: the old handle still names the ended tween, even though the slot has
  // been taken over.
  first.Kill();  // the same slot, a different tween
  EXPECT_TRUE(second.IsActive());
  TweenManager& manager = TweenManager::Current();
  for (int round = 0; round < 5; ++round) {
    // 0.05 s is over within two frames, so three frames free all 100 slots before the next round.
    for (int i = 0; i < 100; ++i) DOScale(go.transform(), 1.0f + i, 0.05f);
    Frames(3);
  }
  // 500 tweens are made in the loop but no more than 100 at a time, plus second, so growth past
  // 102 would mean that ended slots are not reused.
  EXPECT_LE(manager.capacity(), 102u);

  // A handle outlives its world safely.
  Tween orphan;
  {
    // A second world inside the fixture's; its tween ends with the block, while second in the
    // outer one goes on.
    World elsewhere(EngineServices());
    GameObject& there = GameObject::Create("There");
    orphan = DOMoveX(there.transform(), 1, 1);
    elsewhere.Step();
    EXPECT_TRUE(orphan.IsActive());
  }
  EXPECT_FALSE(orphan.IsActive());
  orphan.SetLoops(3).Kill(true);
  EXPECT_TRUE(second.IsActive());
}

}  // namespace
}  // namespace cw
