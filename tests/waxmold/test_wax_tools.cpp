/*
 * Tests the tools a player handles on a wax level one by one: the drag, the wax bottle, the
 * lighter, decorations and their shaker, stands, the choice of level template by mold, and the
 * effects on the wax itself. Most tests build just the objects one tool needs, send it input or
 * call it directly, run some frames of a thirtieth of a second and read its state. The fixture's
 * camera looks straight down, so a screen position maps plainly onto the ground plane. The spot
 * rule, the glow and the template choice depend on exact numbers or on list order, which the
 * tables in their tests spell out.
 */
#include <gtest/gtest.h>

#include "candles/waxmold/sand_game_script.h"
#include "hud/color_type.h"
#include "platform/camrig/camrig.h"
#include "platform/fx/effects.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "services/audio/vibration.h"
#include "wax_fixture.h"
#include "waxmold/bottle_wax_script.h"
#include "waxmold/lighter_script.h"
#include "waxmold/plane_drag.h"
#include "waxmold/sand_decoration_manager.h"
#include "waxmold/sand_decoration_part.h"
#include "waxmold/stand_creator.h"

namespace cw::test {
namespace {

// Adds the main camera that pointer input is projected through. Looking down from a height of 10,
// it shows world x to the right and world z upwards on the screen.
class ToolsTest : public WaxTest {
 protected:
  ToolsTest() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 10, 0});
    cam.transform().SetEulerAngles({90, 0, 0});  // straight down
    cam.AddComponent<Camera>();
  }
  // The middle of a screen of 540 by 960 pixels, which lies over the world origin.
  static Vec2 Centre() { return {270.0f, 480.0f}; }
};

// --- the drag -------------------------------------------------------------------------------

TEST_F(ToolsTest, TheDragFollowsThePointerFromItsFirstHitEvenAtTheWorldOrigin) {
  // The first hit lands exactly on the world origin: it must still count as a hit.
  InputInjector::PointerMove(Centre());
  Frames(1);
  PlaneDrag drag;
  drag.Begin(Vec3(0.0f), nullptr, 0.0f);
  const std::optional<Vec3> hit = PlaneDrag::PointerOnPlane(Vec3(0.0f), Vec3(0, 1, 0));
  ASSERT_TRUE(hit);
  // The pointer ray is raised by a tenth of the camera's up vector; put the hit on the origin.
  drag.Begin(-*hit, nullptr, 0.0f);
  EXPECT_FALSE(drag.Drag(Vec3(1, 0, 1)));  // the first frame only records
  InputInjector::PointerMove(Centre() + Vec2(40, 0));
  Frames(1);
  // If a zero vector were used as the sign for "no hit yet", this second call would take itself
  // for the first one and return nothing again.
  const std::optional<Vec3> moved = drag.Drag(Vec3(1, 0, 1));
  ASSERT_TRUE(moved);
  // Drag() takes the object's present position and returns it with the pointer's movement added.
  // The pointer went 40 pixels to the right, so x grows from 1 while z keeps its value.
  EXPECT_GT(moved->x, 1.0f);
  EXPECT_NEAR(moved->z, 1.0f, 1e-3f);
}

TEST_F(ToolsTest, APlaneObjectWithoutANormalMeansNoDrag) {
  GameObject& plane = GameObject::Create("Plane");
  auto mesh = Mesh::Create("Zero");
  mesh->SetVertices({Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)});
  // The normal of the drag plane is taken from the plane object's mesh, and a normal of zero
  // length describes no plane. Begin() then leaves the drag inactive, and Drag() answers with
  // nothing instead of a made-up position.
  mesh->SetNormals({Vec3(0), Vec3(0), Vec3(0)});
  plane.AddComponent<MeshFilter>().SetSharedMesh(mesh);
  PlaneDrag drag;
  drag.Begin(Vec3(0.0f), &plane, 0.0f);
  EXPECT_FALSE(drag.active());
  EXPECT_FALSE(drag.Drag(Vec3(0.0f)));
}

// --- the bottle -----------------------------------------------------------------------------

class BottleTest : public ToolsTest {
 protected:
  // Assembles a bottle with a body that can be squeezed, a stream, and the two places it travels
  // between, all before its start-up runs.
  BottleTest() {
    GameObject& root = GameObject::Create("Bottle");
    World::Current().BeginConstruction();
    bottle = &root.AddComponent<BottleWaxScript>();
    GameObject& model = GameObject::Create("Model", &root.transform());
    GameObject& body = GameObject::Create("Body", &model.transform());
    auto m = meshes::Box(Vec3(1.0f));
    // A blend shape needs one offset per vertex, hence the size taken from the mesh.
    std::vector<Vec3> d(m->vertexCount(), Vec3(0.1f));
    m->AddBlendShapeFrame("Squeeze", d);
    skinned = &body.AddComponent<SkinnedMeshRenderer>();
    skinned->SetSharedMesh(m);
    GameObject& stream = GameObject::Create("Stream", &model.transform());
    // The stream must not start by itself, or a playing stream would prove nothing about the
    // bottle.
    stream.AddComponent<ParticleSystem>().main.playOnAwake = false;
    bottle->AllObjec = Ref<GameObject>(model);
    bottle->waxParticles = Ref<ParticleSystem>(stream.GetComponent<ParticleSystem>());
    GameObject& start = GameObject::Create("Start", &root.transform());
    start.transform().SetPosition({3, 2, 0});
    GameObject& to = GameObject::Create("To", &root.transform());
    // Two units above the ground, which is the height the wax falls from in the landing test.
    to.transform().SetPosition({0, 2, 0});
    bottle->StartPos = Ref<GameObject>(start);
    bottle->ToPos = Ref<GameObject>(to);
    World::Current().EndConstruction();
    Frames(1);
  }
  BottleWaxScript* bottle = nullptr;
  SkinnedMeshRenderer* skinned = nullptr;
};

TEST_F(BottleTest, ItIgnoresInputUntilAColourArrivedAndPoursWhileHeld) {
  // This press comes before any colour, so it must have no effect even though it is held for five
  // frames.
  InputInjector::PointerDown(0, Centre());
  Frames(5);
  EXPECT_FALSE(bottle->pouring());
  InputInjector::PointerUp(0, Centre());
  bottle->SetColor(Color(1, 0, 0, 1));
  Frames(26);  // out and back, 0.8 s
  ASSERT_TRUE(bottle->play());
  InputInjector::PointerDown(0, Centre());
  // Twelve frames are 0.4 s, time enough for the bottle to be pressed fully. The squeeze scale
  // runs downwards: 100 at rest, 0 when fully pressed.
  Frames(12);
  EXPECT_TRUE(bottle->pouring());
  EXPECT_TRUE(bottle->waxParticles->isPlaying());
  EXPECT_FLOAT_EQ(bottle->squeeze(), 0.0f);
}

TEST_F(BottleTest, TheStreamLandsUnderTheFingerAndTheSightIsWhereItLands) {
  // The sight rests on the surface the wax lands on (y = 0, two below the bottle).
  GameObject& sight = GameObject::Create("Sight");
  sight.transform().SetPosition({0, 0, 0});
  bottle->sight = Ref<GameObject>(sight);
  MeshDeformerToObject& cavity = Cavity(Vec3(1.5f, 0.0f, 0.0f));
  bottle->colorType = static_cast<int>(ColorType::Blue);
  bottle->SetColor(Color::white());
  Frames(26);
  ASSERT_TRUE(bottle->play());
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  // Drops the depth, leaving the pixel that a pointer has to be at to aim for the world point.
  const auto onScreen = [cam](Vec3 world) {
    const Vec3 p = cam->WorldToScreenPoint(world);
    return Vec2(p.x, p.y);
  };
  // The cavity stands at x = 1.5. The second aim is three units to the side and misses it; the
  // third is about 0.22 off its centre and still lands inside.
  struct Case {
    Vec3 aim;
    bool intoCavity;
  } cases[] = {{{1.5f, 0, 0}, true}, {{-1.5f, 0, 1.0f}, false}, {{1.6f, 0, 0.2f}, true}};
  // Pressed once before the loop and released after it, so the cases are one continuous pour and
  // the stream has to glide from aim to aim.
  InputInjector::PointerDown(0, onScreen(cases[0].aim));
  for (const Case& c : cases) {
    InputInjector::PointerMove(onScreen(c.aim));
    Frames(30);  // it glides there in a few frames
    const Vec3 landing = bottle->landingPoint();
    EXPECT_NEAR(landing.x, c.aim.x, 0.02f);
    EXPECT_NEAR(landing.z, c.aim.z, 0.02f);
    // The same landing point checked in pixels: what the player sees must be under the finger, not
    // merely near it in the world.
    EXPECT_LT(glm::length(onScreen(landing) - onScreen(c.aim)), 2.0f);
    EXPECT_NEAR(glm::length(sight.transform().position() - landing), 0.0f, 1e-4f);
    EXPECT_EQ(bottle->sightOnCavity(), c.intoCavity) << c.aim.x << "," << c.aim.z;
    // The HUD is told where the aim is and what it pours (for the colour's symbol).
    ASSERT_TRUE(hud->pourAim.has_value());
    EXPECT_EQ(hud->pourAim->colorType, static_cast<int>(ColorType::Blue));
    EXPECT_LT(glm::length(hud->pourAim->screenPoint - onScreen(landing)), 1.0f);
    EXPECT_GT(hud->pourAim->radius, 1.0f);
  }
  // A full cavity takes no more wax: the sight says so.
  cavity.Autocomplete();
  Frames(15);
  EXPECT_FALSE(bottle->sightOnCavity());
  InputInjector::PointerUp(0, onScreen(cases[2].aim));
  Frames(1);
  EXPECT_FALSE(hud->pourAim.has_value()) << "the aim leaves with the finger";
}

TEST_F(BottleTest, TheSqueezeStaysInRangeThroughQuickPressesAndReleases) {
  bottle->SetColor(Color::white());
  Frames(26);
  // The presses last 2, 3 or 4 frames and the gaps 1 or 2. Six rounds go through each of the six
  // pairings once, so the squeeze is reversed at different points of its travel.
  for (int i = 0; i < 6; ++i) {
    InputInjector::PointerDown(0, Centre());
    Frames(2 + i % 3);
    InputInjector::PointerUp(0, Centre());
    Frames(1 + i % 2);
    EXPECT_GE(bottle->squeeze(), 0.0f);
    EXPECT_LE(bottle->squeeze(), 100.0f);
    // The weight on the mesh is checked separately from the bottle's own value, since it is what
    // gets drawn.
    EXPECT_GE(skinned->GetBlendShapeWeight(0), 0.0f);
    EXPECT_LE(skinned->GetBlendShapeWeight(0), 100.0f);
  }
  // Left alone, the bottle returns to its resting value of exactly 100.
  Frames(20);
  EXPECT_FLOAT_EQ(bottle->squeeze(), 100.0f);
}

TEST_F(BottleTest, SetOffAndDisablingStopTheStreamAndTheFeedback) {
  bottle->SetColor(Color::white());
  Frames(26);
  InputInjector::PointerDown(0, Centre());
  Frames(12);
  ASSERT_TRUE(bottle->pouring());
  ASSERT_TRUE(Vibration::Instance().cyclicRunning());
  // No frame runs between this and the checks, so the stream and the repeating vibration have to
  // be stopped by the disabling itself. A disabled bottle gets no later update in which to do it.
  bottle->gameObject().SetActive(false);
  EXPECT_FALSE(bottle->pouring());
  // Asks about emitting and not playing, because drops already in the air may outlive the stop.
  EXPECT_FALSE(bottle->waxParticles->isEmitting());
  EXPECT_FALSE(Vibration::Instance().cyclicRunning());
  bottle->gameObject().SetActive(true);
  bottle->SetColor(Color::white());
  bottle->SetOff();  // the colour trip is killed: input never comes back
  // 40 frames are 1.3 s, well past the 0.8 s trip that SetColor() began. Had SetOff() left the
  // trip running, its end would have switched input back on by now.
  Frames(40);
  EXPECT_FALSE(bottle->play());
  Frames(20);
  EXPECT_FALSE(bottle->gameObject().activeSelf());
}

// --- the lighter ----------------------------------------------------------------------------

TEST_F(ToolsTest, AFirePositionWithoutAPlaceholderFlameGetsTheFlameOnItself) {
  GameObject& root = GameObject::Create("Lighter");
  World::Current().BeginConstruction();
  auto& lighter = root.AddComponent<LighterScript>();
  GameObject& holder = GameObject::Create("Flame Holder", &root.transform());
  GameObject& flame = GameObject::Create("Flame", &holder.transform());
  // Away from its parent's origin, so a flame that merely kept its old offset would not pass the
  // zero check below.
  flame.transform().SetLocalPosition({0.3f, 0.2f, 0.1f});
  lighter.fireEffect = Ref<ParticleSystem>(flame.AddComponent<ParticleSystem>());
  World::Current().EndConstruction();
  GameObject& bare = GameObject::Create("Bare Fire");
  lighter.SetTargetFire(bare);
  ASSERT_EQ(bare.transform().childCount(), 1u);
  EXPECT_EQ(bare.transform().GetChild(0).localPosition(), Vec3(0.0f));

  GameObject& marked = GameObject::Create("Marked Fire");
  GameObject& spot = GameObject::Create("Spot", &marked.transform());
  spot.transform().SetLocalPosition({0, 0.5f, 0});
  // The particle system is what marks this child as the placeholder whose place the flame takes.
  spot.AddComponent<ParticleSystem>();
  lighter.SetTargetFire(marked);
  // The placeholder stays as child 0 and the flame arrives as child 1, at the same local position.
  ASSERT_EQ(marked.transform().childCount(), 2u);
  EXPECT_EQ(marked.transform().GetChild(1).localPosition(), Vec3(0, 0.5f, 0));

  // The replacement takes the parking place too.
  GameObject& other = GameObject::Create("Other");
  auto& next = other.AddComponent<LighterScript>();
  lighter.StartPos = Vec3(7, 1, 2);
  lighter.SetLighterValues(next);
  EXPECT_EQ(next.StartPos, Vec3(7, 1, 2));
}

// --- decorations ----------------------------------------------------------------------------

const Template kPiece("Test Piece",
                      [](GameObject& root) { root.AddComponent<SandDecorationPart>(); });

// A spot within 0.05 sideways is taken when it is nearer sideways than the best spot so far is
// in 3D (the first spot being the first yardstick), so the spots' order matters.
TEST_F(ToolsTest, PiecesTakeASpotCloseEnoughSidewaysByTheSpotRule) {
  // The piece is held at (0, 1.5, 0). With low first, the yardstick is its 3D distance of about
  // 1.5, so level, 0.04 sideways, beats it and is taken. With level first, the yardstick is 0.04,
  // which low beats with 0.03. Level alone would have to beat its own 0.04 and can't, so nothing
  // sticks.
  const DecorationSpot low{{0.03f, 0.0f, 0.0f}, {0, 1, 0}};    // close sideways, far down
  const DecorationSpot level{{0.04f, 1.5f, 0.0f}, {0, 1, 0}};  // close sideways and in height
  const DecorationSpot far{{0.2f, 1.5f, 0.0f}, {0, 1, 0}};     // too far sideways
  struct Case {
    const char* name;
    std::vector<DecorationSpot> spots;
    bool sticks;
    float x;  // of the spot taken
  } cases[] = {
      {"the low spot first, then the level one", {low, level, far}, true, 0.04f},
      {"the level spot first: the low one beats it sideways", {level, low, far}, true, 0.03f},
      {"the level spot alone is its own yardstick", {level}, false, 0.0f},
      {"only a spot too far sideways", {far, far}, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshDeformerToObject& cavity = Cavity();
    Frames(1);
    // A reference to the cavity's own list, so assigning to it replaces the spots the piece will
    // search.
    auto& spots = cavity.GetDecorationsPositions();
    spots = c.spots;
    GameObject& piece = kPiece.Instantiate();
    auto* part = piece.GetComponent<SandDecorationPart>();
    // The sideways limits in the table are chosen around this default; another value would change
    // which spots are in reach.
    EXPECT_FLOAT_EQ(part->snapDistance, 0.05f);
    Vec3 pos, dir;
    ASSERT_EQ(part->GetPositionAndRotation({0.0f, 1.5f, 0.0f}, cavity, nullptr, pos, dir),
              c.sticks);
    if (c.sticks) {
      EXPECT_NEAR(pos.x, c.x, 1e-3f);
      // A spot that is taken leaves the list, so a second piece can't land on it; a failed attempt
      // must leave the list as it was.
      EXPECT_EQ(spots.size(), c.spots.size() - 1);
    } else {
      EXPECT_EQ(spots.size(), c.spots.size());
    }
    Destroy(&piece);
    Destroy(&cavity.gameObject());
    Frames(1);
  }
}

TEST_F(ToolsTest, EveryShakeTicksTheCheckListAndNeverSpawnsMorePiecesThanItHasPlaces) {
  MeshDeformerToObject& cavity = Cavity();
  Frames(1);
  GameObject& shaker = GameObject::Create("Shaker");
  auto& m = shaker.AddComponent<SandDecorationManager>();
  m.type = DecorationType::Flowers;
  m.decorationData.templates = {&kPiece};
  // Two places, so one shake may create two pieces at most.
  for (int i = 0; i < 2; ++i)
    m.spawnPositions.emplace_back(GameObject::Create("Spawn", &shaker.transform()));
  RaycastHit hit;
  hit.point = Vec3(5.0f, 1.5f, 5.0f);  // far from every spot: nothing sticks
  for (int shake = 0; shake < 5; ++shake) {
    // The return value is the number of pieces that stuck, not the number created.
    EXPECT_EQ(m.CreateNewDec(hit, cavity), 0);
    // The limit grows by two per shake, up to 10 after the fifth. It is an upper bound because
    // pieces that missed may already be gone.
    EXPECT_LE(FindObjectsOfType<SandDecorationPart>().size(),
              static_cast<std::size_t>(2 * (shake + 1)));
  }
  // Over a spot in the middle of the list (the first one is only the yardstick) pieces stick.
  const auto& spots = cavity.GetDecorationsPositions();
  // Spots are stored in the cavity's local space, whereas a hit point is in world space.
  hit.point = cavity.transform().TransformPoint(spots[spots.size() / 2].position);
  EXPECT_GT(m.CreateNewDec(hit, cavity), 0);
  // A shake over the bare table still counts for the check-list, once per shake.
  m.gfx = Ref<GameObject>(GameObject::Create("Gfx", &shaker.transform()));
  GameObject& ray = GameObject::Create("Ray", &shaker.transform());
  // Far to the side of the cavity, so a ray from here finds no wax to decorate.
  ray.transform().SetPosition(Vec3(30.0f, 5.0f, 30.0f));
  m.raycastIndicator = Ref<GameObject>(ray);
  hud->checklist.clear();
  m.CallWhenDrag();
  // The check-list must hold one entry after 20 frames, so the tick is tied to the shake and not
  // repeated for as long as it runs.
  Frames(20);
  ASSERT_EQ(hud->checklist.size(), 1u);
  EXPECT_EQ(hud->checklist[0], DecorationType::Flowers);
}

// --- stands ---------------------------------------------------------------------------------

const Template kStand("Test Stand", [](GameObject&) {});

TEST_F(ToolsTest, AFailedStandChoiceKeepsTheBarUsableAndTheFirstFreeStandIsChosen) {
  GameObject& go = GameObject::Create("Stands");
  World::Current().BeginConstruction();
  auto& creator = go.AddComponent<StandCreator>();
  // The first entry has no template and the second has a 5 in its last field where the others have
  // 0. FirstUnlocked() has to pass over both to reach Stand3.
  creator.standData = {{StandType::Stand1, nullptr, "Broken", Color::white(), 0},
                       {StandType::Stand2, &kStand, "Locked", Color::white(), 5},
                       {StandType::Stand3, &kStand, "Free", Color::white(), 0}};
  creator.middlePosition = Ref<GameObject>(GameObject::Create("Middle"));
  World::Current().EndConstruction();
  Frames(1);
  creator.SelectObject(StandType::Stand1);
  // The flag is shared by the class and blocks further choices while a stand flies in. A choice
  // that creates nothing has no fly-in to end it, so the flag must still be true.
  EXPECT_TRUE(StandCreator::CanChoose);
  EXPECT_EQ(creator.selectedObject(), nullptr);
  EXPECT_EQ(creator.FirstUnlocked(), StandType::Stand3);
  creator.SelectObject(StandType::Stand3);
  EXPECT_FALSE(StandCreator::CanChoose);
  creator.SelectObject(StandType::Stand2);  // during the fly-in: ignored
  EXPECT_EQ(creator.selectedType(), StandType::Stand3);
  // Just over one second, after which the fly-in is done and the bar accepts choices again.
  Frames(32);
  EXPECT_TRUE(StandCreator::CanChoose);
}

TEST_F(ToolsTest, TheCandlesLowestPointIsMeasuredInTheWorld) {
  MeshDeformerToObject& cavity = Cavity({0.0f, 3.0f, 0.0f});
  cavity.transform().SetEulerAngles(
      {-90.0f, 0.0f, 0.0f});  // standing up: the cylinder lies along z
  cavity.transform().SetLocalScale(Vec3(2.0f));
  Frames(1);
  // The centre is at height 3. The candle reaches 0.5 below it in local units, doubled to 1 by the
  // scale, which leaves 2; ignoring the rotation or the scale would give another height.
  EXPECT_NEAR(cavity.LowestWorldY(), 3.0f - 1.0f, 1e-3f);
}

// --- sand -----------------------------------------------------------------------------------

const Template kLevelA("Level A", [](GameObject&) {});
// Builds nothing, like Level A: the test compares the addresses of the two templates.
const Template kLevelB("Level B", [](GameObject&) {});

TEST_F(ToolsTest, TheMoldsTemplateIsTheLevelsOwnWhenItMatchesAndTheLevelsOwnWhenNoneHasIt) {
  GameObject& go = GameObject::Create("Sand Manager");
  World::Current().BeginConstruction();
  auto& sand = go.AddComponent<SandGameScript>();
  // The order matters: entries 0 and 1 share a mold but not a template, and Level A appears under
  // two molds.
  sand.waxMoldLevels = {
      {&kLevelA, MoldType::Knife}, {&kLevelB, MoldType::Knife}, {&kLevelA, MoldType::Squid}};
  sand.SetEnabled(false);
  World::Current().EndConstruction();
  session->templateIndex = 1;
  // Entry 0 has the same mold and comes first, but the level's own entry 1 also matches and goes
  // before it.
  EXPECT_EQ(sand.TemplateFor(MoldType::Knife), &kLevelB);  // the level's own entry
  session->templateIndex = 2;
  // The level's own entry is now the Squid one, so the search falls back to the table and stops at
  // entry 0.
  EXPECT_EQ(sand.TemplateFor(MoldType::Knife), &kLevelA);  // the first with that mold
  EXPECT_EQ(sand.TemplateFor(MoldType::Phone), &kLevelA);  // no template: the level's own
  EXPECT_TRUE(Logged(LogLevel::Warning, "No level template for mold Phone"));
  // The bar offers every mold it has a template for, once, the level's own first.
  session->mold = MoldType::Squid;
  // Knife has two entries but is offered once.
  EXPECT_EQ(sand.MoldOptions(), (std::vector<MoldType>{MoldType::Squid, MoldType::Knife}));
  session->mold = MoldType::Phone;
  // The level's own mold leads even though no entry has it; the others follow in table order.
  EXPECT_EQ(sand.MoldOptions(),
            (std::vector<MoldType>{MoldType::Phone, MoldType::Knife, MoldType::Squid}));
}

}  // namespace
}  // namespace cw::test

#include "waxmold/candel_height_asigner.h"
#include "waxmold/hot_wax_script.h"
#include "waxmold/wax_color_blend_handler.h"

namespace cw::test {
namespace {

// A 1 x 2 x 3 candle at (10, 0, 0) scaled twice: the glow point on the chosen face of its bounds
// in the world, and its scaled size that way.
TEST_F(ToolsTest, TheCandleGlowIsFedFromTheChosenFaceOfTheBounds) {
  // The scaled half sizes are 1, 2 and 3. Along x the point lies on the low side, 10 - 1 = 9,
  // while along y and z it lies on the high side, at 2 and 3. The combined direction takes the
  // corner (11, 2, 3) and the length of the diagonal of the 2 x 4 x 6 box, about 7.48.
  struct Case {
    CandelHeightAsigner::GlowDir dir;
    Vec3 glowPos;
    float high;
  } cases[] = {
      {CandelHeightAsigner::GlowDir::AlongX, {9.0f, 0.0f, 0.0f}, 2.0f},
      {CandelHeightAsigner::GlowDir::AlongY, {10.0f, 2.0f, 0.0f}, 4.0f},
      {CandelHeightAsigner::GlowDir::AlongZ, {10.0f, 0.0f, 3.0f}, 6.0f},
      {CandelHeightAsigner::GlowDir::AlongXYZ, {11.0f, 2.0f, 3.0f}, glm::length(Vec3(2, 4, 6))},
  };
  for (const Case& c : cases) {
    GameObject& candle = GameObject::Create("Candle");
    World::Current().BeginConstruction();
    candle.transform().SetPosition({10.0f, 0.0f, 0.0f});
    candle.transform().SetLocalScale(Vec3(2.0f));
    candle.AddComponent<MeshFilter>().SetSharedMesh(meshes::Box(Vec3(1.0f, 2.0f, 3.0f)));
    candle.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("Standard"));
    auto& feed = candle.AddComponent<CandelHeightAsigner>();
    feed.glowDir = c.dir;
    World::Current().EndConstruction();
    const auto material = candle.GetComponent<MeshRenderer>()->materials().front();
    // Read before any frame has run: the values are already on the material when construction
    // ends.
    EXPECT_FLOAT_EQ(material->GetFloat("_High"), c.high);
    const Vec4 at = material->GetVector("_GlowPos");
    EXPECT_NEAR(at.x, c.glowPos.x, 1e-4f);
    EXPECT_NEAR(at.y, c.glowPos.y, 1e-4f);
    EXPECT_NEAR(at.z, c.glowPos.z, 1e-4f);
    EXPECT_FLOAT_EQ(at.w, 0.0f);
    // A candle that moves is followed only when asked to.
    candle.transform().SetPosition({0.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(material->GetVector("_GlowPos").x, c.glowPos.x, 1e-4f);
    feed.updatePositions = true;
    Frames(1);
    // The candle moved 10 to the left, so the glow point moves by the same amount once following
    // is switched on.
    EXPECT_NEAR(material->GetVector("_GlowPos").x, c.glowPos.x - 10.0f, 1e-4f);
    Destroy(&candle);
    Frames(1);
  }
}

TEST_F(ToolsTest, TheColourBlendStartsAfreshForEachColourAndEndsExactlyOnIt) {
  auto material = Material::Create("Standard");
  material->SetColor(Color::black());
  auto& blend = GameObject::Create("Blend").AddComponent<WaxColorBlendHandler>();
  blend.Init(Color(1, 0, 0, 1), material);
  // Four frames are about 0.13 s, past the end of the blend. The colour is then compared for
  // equality, so the blend has to finish on the target and not just close to it.
  Frames(4);  // 0.1 s at the default speed
  EXPECT_EQ(material->color().ToVec4(), Vec4(1, 0, 0, 1));
  // A finished blend must not pass its finished state on to the next colour, or this one would
  // never start.
  blend.setColor(Color(0, 0, 1, 1));  // the old blend was over: this one still runs
  Frames(1);
  // One frame is about a third of the 0.1 s, so blue has to be strictly between its two ends.
  EXPECT_GT(material->color().b, 0.0f);
  EXPECT_LT(material->color().b, 1.0f);
  Frames(4);
  EXPECT_EQ(material->color().ToVec4(), Vec4(0, 0, 1, 1));
}

TEST_F(ToolsTest, AStreamHittingACavityWidensItsBrushToTwiceItsSizeAtMost) {
  MeshDeformerToObject& cavity = Cavity();
  GameObject& stream = GameObject::Create("Stream");
  stream.transform().SetPosition({0.0f, 3.0f, 0.0f});
  stream.transform().SetEulerAngles({180.0f, 0.0f, 0.0f});
  auto& ps = stream.AddComponent<ParticleSystem>();
  // At speed 6 for 2 s a drop could travel 12 units, so it reaches the cavity 3 units below long
  // before it expires. The narrow cone keeps the stream on target.
  ps.main.startSpeed = 6.0f;
  ps.main.startLifetime = 2.0f;
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.emission.rateOverTime = 120.0f;
  ps.shape.angle = 1.0f;
  ps.collision.enabled = true;
  auto& painter = stream.AddComponent<SpherePainter>();
  // This is the size the widening is measured against: twice 0.1 is the 0.2 expected below.
  painter.SetRadius(0.1f);
  auto& wax = stream.AddComponent<HotWaxScript>();
  Frames(120);
  EXPECT_GT(wax.hits(), 20);
  EXPECT_GT(cavity.FillValue(), 0.0f);
  // After more than 20 hits the brush is still exactly twice its size, so the hits don't add up
  // without limit.
  EXPECT_FLOAT_EQ(painter.radius(), 0.2f);
  ps.Stop();
  // Three seconds outlast the 2 s life of the last drops. With no more hits coming in, the brush
  // shrinks back to its own size.
  Frames(90);
  EXPECT_FLOAT_EQ(painter.radius(), 0.1f);
}

}  // namespace
}  // namespace cw::test
