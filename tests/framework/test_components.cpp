/*
 * Checks the framework's small components and static helpers against a live world: screen bounds,
 * camera capture, material and mesh changes, followers, rotators, and searches over lists and
 * scene objects. Fixtures build the objects a group needs and keep raw pointers to them, while the
 * world holds the objects themselves. Components whose fields matter at start-up are created
 * between BeginConstruction and EndConstruction, so the fields are set before the component begins
 * work. Frames then advances the world, and expected values are worked out from its 1/30 s frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/components/children_helper.h"
#include "framework/components/collection_helper.h"
#include "framework/components/dictionary_utility.h"
#include "framework/components/follower.h"
#include "framework/components/follower_with_target.h"
#include "framework/components/interface_utility.h"
#include "framework/components/keep_object_in_screen_bounds.h"
#include "framework/components/material_change_utility.h"
#include "framework/components/math_utility.h"
#include "framework/components/mesh_converter.h"
#include "framework/components/object_list_helper.h"
#include "framework/components/position_helper.h"
#include "framework/components/random_enum.h"
#include "framework/components/render_texture_saver.h"
#include "framework/components/rotator_object.h"
#include "framework/components/target_getter.h"
#include "framework/components/texture_utility.h"
#include "framework/components/transform_finder.h"
#include "framework/components/win_confetti_player.h"
#include "framework/input/input_manager.h"
#include "platform/core/screen.h"
#include "platform/fx/effects.h"
#include "platform/core/input.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/render.h"
#include "platform/headless/null_renderer.h"
#include "platform/render/render_system.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

// Rotation about +Y in degrees; 90 turns the forward direction +Z to +X, which the follower cases
// rely on.
Quat Yaw(float degrees) {
  return AngleAxis(degrees, Vec3(0, 1, 0));
}

// --- screen bounds --------------------------------------------------------------------

// 1000 x 1000 screen; an orthographic main camera at the origin sees x and y in [-5, 5], so
// one pixel is 0.01 units.
class ScreenBoundsTest : public WorldTest {
 protected:
  ScreenBoundsTest() {
    Screen::SetSize(1000, 1000);
    GameObject& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    Camera& cam = go.AddComponent<Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5.0f;
  }
  // The size given here matches the screen at construction only; one test resizes the screen
  // afterwards to show that the current size is used.
  qel::movement::KeepObjectInScreenBounds bounds{Vec2(1000.0f, 1000.0f)};
};

TEST_F(ScreenBoundsTest, EdgesCountAsInsideAndOnePixelFurtherDoesNot) {
  struct Case {
    Vec3 point;
    bool inside;
  };
  // A point at x = 5 projects to pixel 1000, exactly the screen width, and still counts as inside.
  // At 5.01 it is pixel 1001 and outside. The same holds for the other three edges.
  const Case cases[] = {
      {{0, 0, 10}, true},      {{5, 0, 10}, true},       {{5.01f, 0, 10}, false},
      {{-5, 0, 10}, true},     {{-5.01f, 0, 10}, false}, {{0, 5, 10}, true},
      {{0, 5.01f, 10}, false}, {{0, -5, 10}, true},      {{0, -5.01f, 10}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.inside, bounds.CheckIfTheObjectInScreenBounds(c.point))
        << c.point.x << ", " << c.point.y;
  }
}

TEST_F(ScreenBoundsTest, ReadsTheCurrentScreenSizeAndNeedsAMainCamera) {
  // The window shrank after the utility was made: the right half is off screen now.
  Screen::SetSize(500, 1000);
  world().Step();
  Camera* cam = FindWithTag("MainCamera")->GetComponent<Camera>();
  // Points are made from pixels through the camera, so the checks don't depend on how the narrower
  // screen changes the visible width. Pixel 501 would pass against the width of 1000 given at
  // construction, but must fail against the current 500.
  const Vec3 left = cam->ScreenToWorldPoint({100, 500, 10});
  const Vec3 right = cam->ScreenToWorldPoint({499, 500, 10});
  EXPECT_TRUE(bounds.CheckIfTheObjectInScreenBounds(left));
  EXPECT_TRUE(bounds.CheckIfTheObjectInScreenBounds(right));
  EXPECT_FALSE(bounds.CheckIfTheObjectInScreenBounds(cam->ScreenToWorldPoint({501, 500, 10})));

  // Both ways to a camera are closed: the one held by the input manager is cleared and the tagged
  // one is made inactive. The answer is then false, even for a point that was in the middle of the
  // view.
  qel::input::InputManager::Instance().SetMainCam(nullptr);
  FindWithTag("MainCamera")->SetActive(false);
  EXPECT_FALSE(bounds.CheckIfTheObjectInScreenBounds({0, 0, 10}));
}

TEST_F(ScreenBoundsTest, APointBehindAPerspectiveCameraIsNeverOnScreen) {
  Camera* cam = FindWithTag("MainCamera")->GetComponent<Camera>();
  cam->orthographic = false;
  EXPECT_TRUE(bounds.CheckIfTheObjectInScreenBounds({0, 0, 10}));
  // Straight behind: it would project onto the middle of the screen.
  EXPECT_FALSE(bounds.CheckIfTheObjectInScreenBounds({0, 0, -10}));
  // An off-axis point behind the camera is refused too, so the rule depends on depth and not on
  // the projected position alone.
  EXPECT_FALSE(bounds.CheckIfTheObjectInScreenBounds({0.5f, 0.5f, -3}));
}

// --- capture -------------------------------------------------------------------------------

class CaptureTest : public WorldTest {
 protected:
  // The screen size has to be set before a saver is made, since the saver's render target takes
  // its 64 x 32 from it. The null renderer lets captures run without a graphics device.
  CaptureTest() {
    Screen::SetSize(64, 32);
    world().GetService<RenderSystem>().SetBackend(std::make_unique<NullRenderer>());
  }

  // Builds a camera and a saver on one object. The saver's camera is assigned before construction
  // ends, because the saver gives that camera its target and disables it during creation; assigned
  // later, there would be no camera to set up.
  qel::render::RenderTextureSaver& MakeSaver(Color background) {
    world().BeginConstruction();
    GameObject& go = GameObject::Create("PhotoCam");
    cam_ = &go.AddComponent<Camera>();
    cam_->clearFlags = CameraClearFlags::SolidColor;
    cam_->backgroundColor = background;
    auto& saver = go.AddComponent<qel::render::RenderTextureSaver>();
    saver.cam = Ref<Camera>(cam_);
    world().EndConstruction();
    return saver;
  }
  // Not owned, and null until MakeSaver has run.
  Camera* cam_ = nullptr;
};

TEST_F(CaptureTest, CreationGivesTheCameraItsOwnTargetAndDisablesIt) {
  MakeSaver(Color::red());
  ASSERT_TRUE(cam_->targetTexture);
  EXPECT_EQ(64, cam_->targetTexture->width());
  EXPECT_EQ(32, cam_->targetTexture->height());
  EXPECT_FALSE(cam_->enabled());
}

TEST_F(CaptureTest, SaveKeepsTheCapturedBytesAndALaterSaveUnderTheSameIdReplacesIt) {
  auto& saver = MakeSaver(Color(0.2f, 0.4f, 0.6f, 1.0f));
  std::shared_ptr<Sprite> first = saver.Save("photo");
  ASSERT_TRUE(first && first->texture);
  // Saving must not leave the camera switched on, or it would go on rendering with each frame.
  EXPECT_FALSE(cam_->enabled());
  // The sprite holds exactly what the target holds after the capture.
  const CapturedImage captured = RenderCapture::Capture(*cam_->targetTexture);
  ASSERT_FALSE(captured.empty()) << "the null renderer reads back the clear colour";
  // Raw bytes are compared, so even a difference of one colour step or a flipped row order would
  // count. The capture can be taken after Save because nothing has rendered into the target since.
  EXPECT_EQ(RenderCapture::ToTexture(captured)->GetRawTextureData(),
            first->texture->GetRawTextureData());
  EXPECT_EQ(64, first->texture->width());
  EXPECT_EQ(Vec2(0.5f, 0.5f), first->pivot);
  EXPECT_EQ(Vec4(0, 0, 64, 32), first->rect);
  const Color c = first->texture->GetPixel(10, 10);
  // The tolerance is one step of an 8-bit channel, as the colour may be stored rounded.
  EXPECT_NEAR(0.4f, c.g, 1.0f / 255.0f);

  // A new clear colour tells the captures apart: green is 1.0 in the second and about 0.4 in the
  // first.
  cam_->backgroundColor = Color::green();
  std::shared_ptr<Sprite> second = saver.Save("photo");
  EXPECT_EQ(second, saver.GetImage("photo"));
  // The first sprite is still held by its shared pointer here, so its address can't be reused and
  // the inequality really means another object.
  EXPECT_NE(first, saver.GetImage("photo"));
  EXPECT_NEAR(1.0f, saver.GetImage("photo")->texture->GetPixel(0, 0).g, 1e-6f);
}

TEST_F(CaptureTest, UnknownIdAndMissingCameraFailLoudly) {
  auto& saver = MakeSaver(Color::red());
  // An unknown id gives null and an error that names the id, so the caller has to check the
  // result.
  EXPECT_EQ(nullptr, saver.GetImage("never"));
  EXPECT_TRUE(Logged(LogLevel::Error, "never"));

  // Without a camera nothing is captured and nothing is stored: the id stays unknown afterwards
  // instead of mapping to an empty sprite.
  saver.cam = nullptr;
  EXPECT_EQ(nullptr, saver.Save("x"));
  EXPECT_EQ(nullptr, saver.GetImage("x"));
}

TEST_F(CaptureTest, ToTexture2DIsOpaqueWholeAndWithoutMips) {
  // Width and height differ so that a swap of the two would show.
  auto rt = RenderTexture::Create(8, 4);
  GameObject& go = GameObject::Create("Cam");
  Camera& cam = go.AddComponent<Camera>();
  cam.targetTexture = rt;
  cam.clearFlags = CameraClearFlags::SolidColor;
  // Alpha is 0 in the source, so reading 1 from the texture shows that the conversion makes it
  // opaque, not that it was so already.
  cam.backgroundColor = Color(1.0f, 0.0f, 0.0f, 0.0f);  // transparent red
  cam.Render();
  auto tex = qel::render::TextureUtility::ToTexture2D(*rt);
  ASSERT_TRUE(tex);
  EXPECT_EQ(8, tex->width());
  EXPECT_EQ(4, tex->height());
  EXPECT_FALSE(tex->mipmaps);
  // Pixel (7, 3) is the last one and (0, 0) the first; opposite corners show that the copy covers
  // the whole target.
  EXPECT_EQ(1.0f, tex->GetPixel(7, 3).a);
  EXPECT_EQ(1.0f, tex->GetPixel(0, 0).r);
  auto sprite = qel::render::TextureUtility::ToSprite(*rt);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(Vec4(0, 0, 8, 4), sprite->rect);
  EXPECT_EQ(Vec2(0.5f, 0.5f), sprite->pivot);
}

// --- materials --------------------------------------------------------------------------------

TEST_F(WorldTest, MaterialSlotChangesTouchOnlyTheSlotAndOnlyWhereAsked) {
  auto a = Material::Create();
  auto b = Material::Create();
  auto swap = Material::Create();
  MeshRenderer& first = GameObject::Create("A").AddComponent<MeshRenderer>();
  MeshRenderer& other = GameObject::Create("B").AddComponent<MeshRenderer>();
  // Both renderers start with the same two materials, so a change that leaked through the shared
  // objects would reach the other one.
  first.SetSharedMaterials({a, b});
  other.SetSharedMaterials({a, b});

  qel::render::MaterialChangeUtility::ChangeSharedMaterial(first, 1, swap);
  EXPECT_EQ(a, first.sharedMaterials()[0]);
  EXPECT_EQ(swap, first.sharedMaterials()[1]);

  // The instance path puts the given material into slot 0 as it is, but slot 1 is no longer the
  // shared b. Code that compares materials by pointer must expect this after an instance change.
  qel::render::MaterialChangeUtility::ChangeInstanceMaterial(other, 0, swap);
  EXPECT_EQ(swap, other.sharedMaterials()[0]);
  EXPECT_NE(b, other.sharedMaterials()[1]) << "the other slot became the renderer's own copy";

  // With two slots the valid indices are 0 and 1. Both 2 and -1 are ignored: the list neither
  // grows nor wraps round, and a warning names the slot.
  qel::render::MaterialChangeUtility::ChangeSharedMaterial(first, 2, a);
  qel::render::MaterialChangeUtility::ChangeInstanceMaterial(first, -1, a);
  EXPECT_EQ(2u, first.sharedMaterials().size());
  EXPECT_TRUE(Logged(LogLevel::Warning, "slot 2"));
}

// --- mesh converter -------------------------------------------------------------------------

class MeshConverterTest : public WorldTest {
 protected:
  // Sets up a skinned object with a parent, a tag, a pose away from the origin and a half-applied
  // blend shape, so each thing the conversion has to carry over differs from its default. The
  // third vertex is at y = 1 and the shape moves it by -1, so at weight 50 the baked height is 1 -
  // 0.5 = 0.5.
  MeshConverterTest() {
    parent_ = &GameObject::Create("Holder");
    GameObject& go = GameObject::Create("Candle", &parent_->transform());
    go.SetTag("Candle");
    go.transform().SetPositionAndRotation(Vec3(1, 2, 3), Yaw(30.0f));
    auto mesh = Mesh::Create("candle");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    mesh->AddBlendShapeFrame("squash", {{0, 0, 0}, {0, 0, 0}, {0, -1, 0}});
    skinned_ = &go.AddComponent<SkinnedMeshRenderer>();
    skinned_->SetSharedMesh(mesh);
    skinned_->SetBlendShapeWeight(0, 50.0f);
    material_ = Material::Create();
    skinned_->SetSharedMaterials({material_});
  }
  GameObject* parent_ = nullptr;
  SkinnedMeshRenderer* skinned_ = nullptr;
  // Kept to tell a shared material from a copy by comparing pointers.
  std::shared_ptr<Material> material_;
};

TEST_F(MeshConverterTest, WithoutTemplateTheBakedPoseTakesTheSkinnedObjectsPlace) {
  // With no template a new object is built. The last argument chooses the materials: true keeps
  // the shared ones, false gives the result its own copies.
  MeshRenderer& made = qel::mesh::MeshConverter::ConvertToNormalMesh(*skinned_, nullptr, true);
  GameObject& go = made.gameObject();
  EXPECT_EQ("Candle", go.name());
  EXPECT_EQ("Candle", go.tag());
  EXPECT_EQ(&parent_->transform(), go.transform().parent());
  EXPECT_TRUE(VecEquals(Vec3(1, 2, 3), go.transform().position()));
  EXPECT_TRUE(QuatEquals(Yaw(30.0f), go.transform().rotation()));
  // The skinned object is only deactivated, not destroyed, so it can still be changed further
  // down.
  EXPECT_FALSE(skinned_->gameObject().activeSelf());
  EXPECT_EQ(material_, made.sharedMaterials().at(0));

  auto* filter = go.GetComponent<MeshFilter>();
  ASSERT_TRUE(filter && filter->sharedMesh());
  const std::vector<Vec3> v = filter->sharedMesh()->GetVertices();
  ASSERT_EQ(3u, v.size());
  EXPECT_TRUE(VecEquals(Vec3(0, 0.5f, 0), v[2])) << "half the squash, frozen";
  // The bake turns the weighted shape into plain vertices, so no blend shape is left to adjust.
  EXPECT_EQ(0, filter->sharedMesh()->blendShapeCount());
  // Later changes to the skinned pose do not reach the frozen copy.
  skinned_->SetBlendShapeWeight(0, 100.0f);
  // The baked mesh has its own vertices: at full weight the skinned vertex would be at y = 0, but
  // the copy stays at 0.5.
  EXPECT_TRUE(VecEquals(Vec3(0, 0.5f, 0), filter->sharedMesh()->GetVertices()[2]));
}

TEST_F(MeshConverterTest, ATemplateIsCopiedAndItsRendererReusedWithInstanceMaterials) {
  GameObject& tmpl = GameObject::Create("Frozen");
  tmpl.AddComponent<MeshFilter>();
  tmpl.AddComponent<MeshRenderer>();
  // The disabled state of the skinned renderer has to carry over to the new one, or a hidden
  // object would appear after conversion.
  skinned_->SetEnabled(false);
  MeshRenderer& made = qel::mesh::MeshConverter::ConvertToNormalMesh(*skinned_, &tmpl, false);
  GameObject& go = made.gameObject();
  EXPECT_NE(&tmpl, &go);
  // One of each: the components copied from the template are filled in, and no second pair is
  // added beside them.
  EXPECT_EQ(1u, go.GetComponents<MeshRenderer>().size());
  EXPECT_EQ(1u, go.GetComponents<MeshFilter>().size());
  EXPECT_EQ(&parent_->transform(), go.transform().parent());
  EXPECT_TRUE(VecEquals(Vec3(1, 2, 3), go.transform().position()));
  EXPECT_FALSE(made.enabled());
  EXPECT_NE(material_, made.sharedMaterials().at(0)) << "a per-instance copy";
  // The mesh goes to the copy only. A mesh left on the template would show up in later conversions
  // that use it.
  EXPECT_EQ(nullptr, tmpl.GetComponent<MeshFilter>()->sharedMesh());
}

// --- confetti ------------------------------------------------------------------------------

TEST_F(WorldTest, ConfettiPlaysEveryLiveEffect) {
  auto make = [](const char* name) {
    auto& ps = GameObject::Create(name).AddComponent<ParticleSystem>();
    // Automatic start is off, so a playing effect can only be the result of Play.
    ps.main.playOnAwake = false;
    return &ps;
  };
  ParticleSystem* a = make("A");
  ParticleSystem* b = make("B");
  ParticleSystem* gone = make("C");
  auto& player = qel::effects::WinConfettiPlayer::Instance();
  // The effect to be destroyed sits in the middle: Play has to step over the dead reference and
  // still reach the one after it.
  player.particles = {Ref<ParticleSystem>(a), Ref<ParticleSystem>(gone), Ref<ParticleSystem>(b)};
  Frames(1);
  Destroy(&gone->gameObject());
  // Gives the destruction a frame to complete before Play meets the reference.
  Frames(1);
  EXPECT_FALSE(a->isPlaying());
  player.Play();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
}

// --- followers ---------------------------------------------------------------------------------

class FollowerTest : public WorldTest {
 protected:
  // Creates a target and a follower bound to it. Type, speed and target are set before
  // construction ends so that the first frame already sees them. Both objects start at the origin
  // unless the test moves them.
  qel::follow::Follower& MakeFollower(qel::follow::FollowerBase::RotationType type, bool direct) {
    target_ = &GameObject::Create("Target");
    world().BeginConstruction();
    auto& f = GameObject::Create("Follower").AddComponent<qel::follow::Follower>();
    f.target = Ref<GameObject>(target_);
    f.speedCalculator.speedCalculatorType = SpeedCalculatorType::Linear;
    f.speedCalculator.speed = 3.0f;  // 0.1 units per 1/30 s frame
    f.rotationType = type;
    f.rotateDirectly = direct;
    f.rotationSpeed = 10.0f;  // 0.2 of the way per 0.02 s fixed step
    world().EndConstruction();
    return f;
  }
  // Replaced by each MakeFollower call; the earlier target has to be destroyed by the test that
  // made it.
  GameObject* target_ = nullptr;
};

TEST_F(FollowerTest, JumpsOnTheFirstStepThenMovesAtTheSmoothersPaceOneFrameBehind) {
  auto& f = MakeFollower(qel::follow::FollowerBase::RotationType::Dont, false);
  // The target is 5 units away, which would take 50 frames at 0.1 units each; the first step
  // ignores the pace and lands on it at once.
  target_->transform().SetPosition(Vec3(0, 0, 5));
  Frames(1);
  EXPECT_EQ(Vec3(0, 0, 5), f.transform().position());

  target_->transform().SetPosition(Vec3(1, 0, 5));
  Frames(1);  // the smoother steps before it learns the new target
  EXPECT_EQ(Vec3(0, 0, 5), f.transform().position());
  // Five frames at 0.1 units give x = 0.5, and five more reach 1.
  Frames(5);
  EXPECT_NEAR(0.5f, f.transform().position().x, 1e-5f);
  Frames(5);
  // Compared exactly: the smoother must land on the target and not stop a rounding error short of
  // it. The three frames after that show that it stays there.
  EXPECT_EQ(Vec3(1, 0, 5), f.transform().position());
  Frames(3);
  EXPECT_EQ(Vec3(1, 0, 5), f.transform().position());
}

TEST_F(FollowerTest, RotationTypes) {
  using RT = qel::follow::FollowerBase::RotationType;
  // The frames count only those after the turn. Smoothed rows cover 0.2 of the remaining angle per
  // frame: 90 * 0.2 = 18 degrees after one, and 90 * (1 - 0.8 * 0.8) = 32.4 after two.
  struct Case {
    RT type;
    bool direct;
    int frames;
    float expectedYaw;
  };
  // The target turns to 90 degrees and moves 1 unit along +X after the first frame.
  const Case cases[] = {
      {RT::Mimic, true, 1, 90.0f},
      {RT::Mimic, false, 1, 90.0f * 0.2f},
      {RT::Mimic, false, 2, 90.0f * (1.0f - 0.8f * 0.8f)},
      // The follower lags a frame behind on -X of the target, so it faces +X.
      {RT::LookAt, true, 1, 90.0f},
      {RT::LookAt, false, 2, 90.0f * (1.0f - 0.8f * 0.8f)},
      {RT::Dont, true, 3, 0.0f},
  };
  for (const Case& c : cases) {
    auto& f = MakeFollower(c.type, c.direct);
    Frames(1);  // first step: onto the target, which is not yet turned
    target_->transform().SetPositionAndRotation(Vec3(1, 0, 0), Yaw(90.0f));
    Frames(c.frames);
    // The angle is measured from the identity rotation and has no sign. It equals the yaw here
    // because the follower turns about Y only.
    EXPECT_NEAR(c.expectedYaw, QuatAngle(Quat(1, 0, 0, 0), f.transform().rotation()), 1e-2f)
        << static_cast<int>(c.type) << " direct " << c.direct << " frames " << c.frames;
    // Both objects are removed, and a frame run, so that no follower or target from one row is
    // still active in the next.
    Destroy(&f.gameObject());
    Destroy(target_);
    Frames(1);
  }
}

TEST_F(FollowerTest, StandingOnTheTargetLookAtKeepsItsRotation) {
  auto& f = MakeFollower(qel::follow::FollowerBase::RotationType::LookAt, true);
  // Follower and target share a position, so there is no direction to look along. The rotation of
  // 45 degrees must survive instead of snapping to a default or becoming invalid.
  f.transform().SetRotation(Yaw(45.0f));
  Frames(3);
  EXPECT_NEAR(45.0f, QuatAngle(Quat(1, 0, 0, 0), f.transform().rotation()), 1e-3f);
}

TEST_F(WorldTest, FollowerWithTargetAsksItsGetterOnTheFirstFrame) {
  // The decoy carries the same tag and is made first. The plain tag search is expected to return
  // it, while the search below a parent must pass it by.
  GameObject& decoy = GameObject::Create("Decoy");
  decoy.SetTag("Wick");
  decoy.transform().SetPosition(Vec3(9, 0, 0));
  GameObject& parent = GameObject::Create("Mold");
  GameObject& middle = GameObject::Create("Slot", &parent.transform());
  // Two levels below the parent, so a search of direct children alone would miss it.
  GameObject& inner = GameObject::Create("Wick", &middle.transform());
  inner.SetTag("Wick");
  inner.transform().SetPosition(Vec3(0, 3, 0));

  struct Case {
    bool withChildren;
    Vec3 expected;
  };
  for (const Case& c : {Case{false, Vec3(9, 0, 0)}, Case{true, Vec3(0, 3, 0)}}) {
    world().BeginConstruction();
    GameObject& go = GameObject::Create("Follower");
    if (c.withChildren) {
      // The getter goes on the follower's own object and is set up before construction ends; the
      // follower asks it for a target on the first frame.
      auto& g = go.AddComponent<qel::target::TargetGetterTagWithChildren>();
      g.parent = Ref<GameObject>(parent);
      g.targetTag = "Wick";
    } else {
      go.AddComponent<qel::target::TargetGetterByTag>().targetTag = "Wick";
    }
    auto& f = go.AddComponent<qel::follow::FollowerWithTarget>();
    world().EndConstruction();
    Frames(1);
    // One frame is enough for exact equality because a follower jumps onto its target on the first
    // step.
    EXPECT_EQ(c.expected, f.transform().position()) << c.withChildren;
  }
}

// --- rotator -------------------------------------------------------------------------------------

TEST_F(WorldTest, RotatorTurnsBySpeedTimesFrameTimeInItsSpace) {
  using RT = qel::movement::RotatorObject::RotateType;
  const Quat tilt = AngleAxis(90.0f, Vec3(0, 0, 1));  // own up is world -X
  GameObject& pivot = GameObject::Create("Pivot");
  // The starting tilt makes the order of rotations visible. Turning in local space multiplies on
  // the right and in world space on the left; with an untilted start both would give the same
  // result and a mix-up would pass.
  struct Case {
    RT type;
    bool stop;
    Quat expectedRotation;
    Vec3 expectedPosition;
  };
  // 30 frames at 90 degrees per second: a quarter turn about Y.
  const Case cases[] = {
      {RT::Local, false, tilt * Yaw(90.0f), Vec3(1, 0, 0)},
      {RT::World, false, Yaw(90.0f) * tilt, Vec3(1, 0, 0)},
      {RT::RotateAround, false, Yaw(90.0f) * tilt, Vec3(0, 0, -1)},
      {RT::Local, true, tilt, Vec3(1, 0, 0)},
  };
  for (const Case& c : cases) {
    world().BeginConstruction();
    GameObject& go = GameObject::Create("Spinner");
    go.transform().SetPositionAndRotation(Vec3(1, 0, 0), tilt);
    auto& r = go.AddComponent<qel::movement::RotatorObject>();
    r.speed = 90.0f;
    r.axis = Vec3(0, 1, 0);
    r.rotateType = c.type;
    r.stop = c.stop;
    // The centre is set for each row, but only RotateAround may use it: a quarter turn about the
    // origin takes (1, 0, 0) to (0, 0, -1), while the other types keep their position.
    r.center = Ref<GameObject>(pivot);
    world().EndConstruction();
    // 30 frames of 1/30 s make one second, so 90 degrees in all.
    Frames(30);
    EXPECT_TRUE(QuatEquals(c.expectedRotation, go.transform().rotation()))
        << static_cast<int>(c.type);
    EXPECT_NEAR(0.0f, glm::length(c.expectedPosition - go.transform().position()), 1e-4f)
        << static_cast<int>(c.type);
    Destroy(&go);
  }
}

// --- static utilities ------------------------------------------------------------------------

TEST(ComponentUtilities, ModularItemWrapsBothWays) {
  const std::vector<int> list{10, 11, 12};
  // Index 7 in a list of 3 is 7 - 6 = 1, which gives 11. Negative indices count back from the end:
  // -1 is the last item, and -4 goes once round to the same one. A bare C++ remainder would be
  // negative there.
  const std::pair<int, int> cases[] = {{0, 10}, {2, 12}, {3, 10}, {7, 11}, {-1, 12}, {-4, 12}};
  for (auto [index, expected] : cases) {
    EXPECT_EQ(expected, qel::utility::CollectionHelper::GetModularItem(list, index)) << index;
  }
  EXPECT_EQ(12, qel::utility::CollectionHelper::GetLast(list));
}

TEST(ComponentUtilities, ShuffleMovesEveryElementAndKeepsThemAll) {
  // Stronger than a usual shuffle: no element may stay at its own index. Several seeds are tried
  // because a plain random shuffle could meet this by luck with a single one.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random::InitState(seed);
    std::vector<int> list{0, 1, 2, 3, 4, 5};
    qel::utility::ChildrenHelper::Shuffle(list);
    for (int i = 0; i < 6; ++i) EXPECT_NE(i, list[static_cast<std::size_t>(i)]) << seed;
    // The sorted copy shows that nothing was lost or doubled while moving.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), sorted);
  }
  // A single element has nowhere else to go, so it stays, and the call must still return.
  std::vector<int> one{7};
  qel::utility::ChildrenHelper::Shuffle(one);
  EXPECT_EQ(7, one[0]);
}

TEST(ComponentUtilities, RandomPicksCoverTheirRange) {
  enum class Three { A, B, C };
  // The fixed seed makes the draws repeatable, and 300 of them leave practically no chance of
  // missing one of two or three values.
  Random::InitState(3);
  std::map<int, int> enumSeen;
  std::map<int, int> itemSeen;
  const std::vector<int> list{4, 5};
  for (int i = 0; i < 300; ++i) {
    ++enumSeen[static_cast<int>(qel::utility::RandomEnum<Three, 3>::Get())];
    ++itemSeen[qel::utility::CollectionHelper::GetRandomItem(list)];
  }
  EXPECT_EQ(3u, enumSeen.size());
  // The value 3 is one past the last enumerator; the count passed to RandomEnum is an exclusive
  // limit.
  EXPECT_EQ(0, enumSeen.count(3));
  EXPECT_EQ(2u, itemSeen.size());
}

TEST(ComponentUtilities, SmallHelpers) {
  EXPECT_TRUE(qel::utility::MathUtility::IsEqual(1.0f, 1.05f, 0.1f));
  EXPECT_FALSE(qel::utility::MathUtility::IsEqual(1.0f, 1.5f, 0.5f)) << "strictly below the error";

  std::map<std::string, int> map;
  qel::utility::DictionaryUtility::SetOrAdd(map, std::string("a"), 1);
  // The second call with the same key replaces the value and adds no entry.
  qel::utility::DictionaryUtility::SetOrAdd(map, std::string("a"), 2);
  EXPECT_EQ(1u, map.size());
  EXPECT_EQ(2, map["a"]);

  std::vector<int> main{1};
  // The second list is appended to the first in place, with the order kept.
  qel::utility::ChildrenHelper::Sum(main, {2, 3});
  EXPECT_EQ((std::vector<int>{1, 2, 3}), main);

  int x = 1, y = 1;
  // Contains compares the pointers, not the numbers behind them.
  const std::vector<int*> refs{&x};
  EXPECT_TRUE(qel::utility::CollectionHelper::Contains(refs, &x));
  EXPECT_FALSE(qel::utility::CollectionHelper::Contains(refs, &y)) << "equal value, other object";
}

TEST_F(WorldTest, PositionHelperDirectionsAndSides) {
  GameObject& go = GameObject::Create("Me");
  go.transform().SetPosition(Vec3(1, 0, 0));
  Transform& t = go.transform();
  EXPECT_EQ(Vec3(0, 0, 2), qel::utility::PositionHelper::GetVectorTo(t, Vec3(1, 0, 2)));
  EXPECT_FLOAT_EQ(2.0f, qel::utility::PositionHelper::GetDistance(t, Vec3(1, 0, 2)));
  EXPECT_EQ(Vec3(0, 0, 1), qel::utility::PositionHelper::GetDirection(t, Vec3(1, 0, 2)));
  // The points are about 0.000005 apart, too close for a usable direction, so the result is the
  // zero vector. Callers can't assume a unit length.
  EXPECT_EQ(Vec3(0), qel::utility::PositionHelper::GetDirection(t, Vec3(1.000005f, 0, 0)));
  EXPECT_TRUE(
      VecEquals(Vec3(1, 0, 0), qel::utility::PositionHelper::GetRightDirection(Vec3(0, 0, 1))));
  // Facing +Z, +X is on the right.
  EXPECT_TRUE(qel::utility::PositionHelper::IsRight(t, Vec3(3, 0, 1)));
  EXPECT_FALSE(qel::utility::PositionHelper::IsRight(t, Vec3(-3, 0, 1)));
  // Straight ahead is neither side and counts as not right, so a false result does not mean left.
  EXPECT_FALSE(qel::utility::PositionHelper::IsRight(Vec3(0, 0, 1), Vec3(0, 0, 1)));
  // Both 2 and -2 are equally near; the one listed first is returned.
  EXPECT_EQ(Vec3(2, 0, 0),
            qel::utility::PositionHelper::FindNearest({{5, 0, 0}, {2, 0, 0}, {-2, 0, 0}}, Vec3(0)));
}

TEST_F(WorldTest, TransformFinderOrdersByDistanceAndTheFirstWinsATie) {
  std::vector<Light*> lights;  // any component will do
  // The distances from the origin are 3, 1, 1 and 5, with the tie between the second and third
  // entries.
  for (float x : {3.0f, -1.0f, 1.0f, 5.0f}) {
    GameObject& go = GameObject::Create("P");
    go.transform().SetPosition(Vec3(x, 0, 0));
    lights.push_back(&go.AddComponent<Light>());
  }
  using F = qel::utility::TransformFinder;
  EXPECT_EQ(lights[1], F::FindNearest(lights, Vec3(0)));  // -1 and 1 tie; -1 comes first
  EXPECT_EQ(lights[3], F::FindFarthest(lights, Vec3(0)));
  EXPECT_EQ((std::vector<Light*>{lights[1], lights[2]}), F::FindNearest(lights, Vec3(0), 2));
  // The farthest come first: 5, then 3.
  EXPECT_EQ((std::vector<Light*>{lights[3], lights[0]}), F::FindFarthest(lights, Vec3(0), 2));
  // Asking for more than there are returns all four and does not pad the result.
  EXPECT_EQ(4u, F::FindNearest(lights, Vec3(0), 10).size());
  // The tied pair keeps its order from the input, which makes the result predictable.
  EXPECT_EQ((std::vector<Light*>{lights[1], lights[2], lights[0], lights[3]}),
            F::SortByDistance(lights, Vec3(0)));
  EXPECT_FLOAT_EQ(2.0f, F::Distance(*lights[0], Vec3(1, 0, 0)));
  // An empty list gives null, so the result needs a check before use.
  EXPECT_EQ(nullptr, F::FindNearest(std::vector<Light*>{}, Vec3(0)));
}

TEST_F(WorldTest, ChildrenWithTagAreDepthFirstAndInactiveOnesOnlyWhenAsked) {
  GameObject& root = GameObject::Create("Root");
  root.SetTag("T");  // the parent itself is not a child
  GameObject& a = GameObject::Create("A", &root.transform());
  GameObject& a1 = GameObject::Create("A1", &a.transform());
  GameObject& b = GameObject::Create("B", &root.transform());
  a.SetTag("T");
  a1.SetTag("T");
  b.SetTag("T");
  // The child A1 keeps its own active flag but is inactive through its parent. That is why the
  // search without inactive objects drops both and returns B alone.
  a.SetActive(false);
  using H = qel::utility::ChildrenHelper;
  EXPECT_EQ((std::vector<GameObject*>{&a, &a1, &b}), H::GetChildrenWithTag(root, "T", true));
  EXPECT_EQ((std::vector<GameObject*>{&b}), H::GetChildrenWithTag(root, "T", false));
  // The single search has no flag here and skips inactive children: A comes first and has the tag,
  // yet B is returned.
  EXPECT_EQ(&b, H::GetChildWithTag(root, "T"));
  EXPECT_EQ(nullptr, H::GetChildWithTag(root, "None"));

  qel::utility::ObjectListHelper::SetActive(std::vector<GameObject*>{&a, &b}, false);
  EXPECT_FALSE(b.activeSelf());
  // The helper takes lists of plain pointers and of Ref handles alike.
  qel::utility::ObjectListHelper::SetActive(std::vector<Ref<GameObject>>{Ref<GameObject>(a)}, true);
  EXPECT_TRUE(a.activeSelf());
}

// A plain interface that does not derive from Component; the search has to find it through the
// components that implement it.
class FwSpinnable {
 public:
  virtual ~FwSpinnable() = default;
};
class FwSpinningPart : public Component, public FwSpinnable {
  CW_COMPONENT(FwSpinningPart)
};

TEST_F(WorldTest, FindInterfaceReturnsEveryActiveImplementer) {
  auto& one = GameObject::Create("One").AddComponent<FwSpinningPart>();
  // A component without the interface, which the search has to leave out.
  GameObject::Create("Cam").AddComponent<Camera>();
  GameObject& hidden = GameObject::Create("Two");
  hidden.AddComponent<FwSpinningPart>();
  // This one does implement the interface, but its object is inactive, so the count stays at one.
  hidden.SetActive(false);
  const std::vector<FwSpinnable*> found =
      qel::utility::InterfaceUtility::FindInterface<FwSpinnable>();
  ASSERT_EQ(1u, found.size());
  // The part has two bases, so its interface pointer may differ in address from the component
  // pointer; the cast makes the comparison use the same base.
  EXPECT_EQ(static_cast<FwSpinnable*>(&one), found[0]);
}

}  // namespace
}  // namespace cw
