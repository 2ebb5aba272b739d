/*
 * Models the shop's furniture, candles, characters and photo frames from a few primitive and
 * lathed meshes. The public builders and the furniture functions go through Part, which makes one
 * child object with a mesh and a material, usually below a Group that carries the position of the
 * whole piece. AddPiece maps an index to a piece of furniture at a fixed place in the room, and
 * InteriorSet wraps growing runs of these indices in templates that are built when used. The unit
 * meshes are shared static objects, so parts get their size from their scale and never by editing
 * the mesh.
 */
#include "content/shop/shop_pieces.h"

#include <array>
#include <cmath>
#include <vector>

#include "common/candle_flame.h"
#include "common/scene_kit.h"
#include "platform/mesh/mesh.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace cw::content::shop {

namespace {

// Colours that several pieces share; a change here shows up in all of them.
const Color kOak{0.74f, 0.52f, 0.34f, 1};
const Color kWalnut{0.46f, 0.30f, 0.20f, 1};
const Color kCreamWax{0.99f, 0.93f, 0.80f, 1};
const Color kPot{0.86f, 0.52f, 0.38f, 1};
const Color kLeaf{0.36f, 0.62f, 0.38f, 1};
const Color kBrass{0.86f, 0.68f, 0.36f, 1};

std::shared_ptr<Material> Lit(Color c, float gloss = 0.3f) {
  return LitMaterial(c, gloss);
}

// An unlit material keeps its full colour whatever the lights do, which makes bulbs and flames
// look bright without a light of their own.
std::shared_ptr<Material> Glow(Color c) {
  auto m = Material::Create("Unlit");
  m->SetColor(c);
  return m;
}

// The three unit meshes are created on first use and then shared by every part that asks for them.
// Changing a vertex in one would reshape all these parts at once.
const std::shared_ptr<Mesh>& UnitBox() {
  static const std::shared_ptr<Mesh> box = meshes::Box();
  return box;
}
// Radius 0.5 gives a diameter of 1, so a part's scale reads directly as its width, height and
// depth: Vec3(0.16f) is a ball 0.16 across.
const std::shared_ptr<Mesh>& UnitSphere() {
  static const std::shared_ptr<Mesh> sphere = meshes::Sphere(0.5f, 24, 16);
  return sphere;
}
// Centred on its origin, with diameter 1 and height 1. A cylinder that stands on y = 0 therefore
// needs its centre at half its height, as in the 1.8 high lamp pole placed at 0.9.
const std::shared_ptr<Mesh>& UnitCylinder() {
  static const std::shared_ptr<Mesh> cylinder = meshes::Cylinder(0.5f, 1.0f, 28, true);
  return cylinder;
}

// An object without a mesh that serves as the origin of a piece. The parts below it use local
// coordinates, so moving or turning the group moves the piece as a whole; yaw is in degrees about
// the vertical axis.
GameObject& Group(GameObject& parent, const std::string& name, Vec3 position, float yaw = 0.0f) {
  GameObject& g = GameObject::Create(name, &parent.transform());
  g.transform().SetLocalPosition(position);
  g.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
  return g;
}

GameObject& Block(GameObject& parent, const std::string& name, Color c, Vec3 position, Vec3 size,
                  float gloss = 0.25f) {
  return Part(parent, name, UnitBox(), Lit(c, gloss), position, size);
}

// Position is the foot of the pot, and size scales pot and leaves together, so a size of 2.4 gives
// a pot 0.96 high from the 0.4 profile.
void Plant(GameObject& parent, Vec3 position, float size, int leaves) {
  GameObject& g = Group(parent, "Plant", position);
  // Profile points are radius and height. The outline climbs the outside to the rim at 0.4 and
  // then turns inward to the axis at 0.38, which closes the pot just below its rim.
  const Vec2 pot[] = {{0.0f, 0.0f},  {0.20f, 0.0f}, {0.26f, 0.36f},
                      {0.28f, 0.4f}, {0.22f, 0.4f}, {0.0f, 0.38f}};
  Part(g, "Pot", meshes::Lathe(pot, 24, true), Lit(kPot, 0.2f), Vec3(0), Vec3(size));
  for (int i = 0; i < leaves; ++i) {
    // The cast keeps the division in floating point; with integers i / leaves would be 0 for every
    // leaf and they would all stand at one angle.
    const float a = static_cast<float>(i) / leaves * kTwoPi;
    const float r = 0.16f * size;
    // Leaf heights repeat in steps of three, at 0.55, 0.73 and 0.91 of size, while the two greens
    // alternate. With an odd count, such as 7 or 9, the first and last leaf are neighbours of the
    // same green.
    Part(g, "Leaf", UnitSphere(), Lit(i % 2 ? kLeaf : Color(0.44f, 0.70f, 0.42f, 1), 0.35f),
         Vec3(std::sin(a) * r, size * (0.55f + 0.18f * (i % 3)), std::cos(a) * r),
         Vec3(0.26f, 0.5f, 0.26f) * size, Vec3(std::cos(a) * 25.0f, 0, std::sin(a) * 25.0f));
  }
}

// Position is the middle of the board, which is 0.07 thick, so goods stand at y = 0.035. The flag
// chooses between open candles and closed jars; board, brackets and wax colours are the same for
// both.
void Shelf(GameObject& parent, Vec3 position, bool jars) {
  GameObject& g = Group(parent, jars ? "Jar Shelf" : "Candle Shelf", position);
  Block(g, "Board", kWalnut, Vec3(0), Vec3(1.6f, 0.07f, 0.35f));
  Block(g, "Bracket L", kBrass, Vec3(-0.6f, -0.12f, 0.12f), Vec3(0.05f, 0.2f, 0.1f), 0.7f);
  Block(g, "Bracket R", kBrass, Vec3(0.6f, -0.12f, 0.12f), Vec3(0.05f, 0.2f, 0.1f), 0.7f);
  const Color waxes[] = {
      {0.96f, 0.62f, 0.55f, 1}, kCreamWax, {0.70f, 0.80f, 0.96f, 1}, {0.98f, 0.80f, 0.45f, 1}};
  for (int i = 0; i < 4; ++i) {
    // Four places at x = -0.55, -0.18, 0.19 and 0.56, all within the board's half width of 0.8.
    const float x = -0.55f + 0.37f * i;
    if (jars) {
      Part(g, "Jar", UnitCylinder(),
           LitMaterial(Color(0.78f, 0.90f, 0.94f, 0.55f), 0.9f, RenderMode::Transparent),
           Vec3(x, 0.2f, 0), Vec3(0.22f, 0.32f, 0.22f));
      // The wax is 0.18 wide inside a jar of 0.22, so it shows through the transparent wall
      // without touching it. The jar spans 0.04 to 0.36 in height, and the lid starts exactly at
      // 0.36.
      Part(g, "Wax", UnitCylinder(), Lit(waxes[i]), Vec3(x, 0.12f, 0), Vec3(0.18f, 0.16f, 0.18f));
      Part(g, "Lid", UnitCylinder(), Lit(kOak), Vec3(x, 0.38f, 0), Vec3(0.23f, 0.04f, 0.23f));
    } else {
      DisplayCandle(g, Vec3(x, 0.035f, 0), waxes[i], 0.22f + 0.08f * (i % 3));
    }
  }
}

void FloorLamp(GameObject& parent, Vec3 position) {
  GameObject& g = Group(parent, "Floor Lamp", position);
  Part(g, "Foot", UnitCylinder(), Lit(kBrass, 0.7f), Vec3(0, 0.03f, 0), Vec3(0.45f, 0.06f, 0.45f));
  Part(g, "Pole", UnitCylinder(), Lit(kBrass, 0.7f), Vec3(0, 0.9f, 0), Vec3(0.05f, 1.8f, 0.05f));
  const Vec2 shade[] = {{0.36f, 0.0f}, {0.2f, 0.45f}};
  GameObject& s = Part(g, "Shade", meshes::Lathe(shade, 32, false),
                       Lit(Color(0.98f, 0.88f, 0.70f, 1), 0.1f), Vec3(0, 1.7f, 0));
  // The shade is an open surface without thickness, so with back faces culled its inner side would
  // vanish when seen from below. The setting goes to the renderer's shared material, so it would
  // reach any other part that used the same one.
  s.GetComponent<MeshRenderer>()->sharedMaterial()->SetCullMode(CullMode::Off);
  Part(g, "Bulb", UnitSphere(), Glow(Color(1.0f, 0.93f, 0.72f, 1)), Vec3(0, 1.85f, 0), Vec3(0.16f));
  // The unlit bulb only looks bright; this point light is what brightens the surroundings. It has
  // an object of its own inside the shade, at 1.75, where the shade spans 1.7 to 2.15.
  Light& light = Group(g, "Lamp Light", Vec3(0, 1.75f, 0)).AddComponent<Light>();
  light.type = LightType::Point;
  light.color = Color(1.0f, 0.78f, 0.5f, 1);
  light.intensity = 0.9f;
  light.range = 3.5f;
}

void DisplayTable(GameObject& parent, Vec3 position) {
  GameObject& g = Group(parent, "Display Table", position);
  Part(g, "Top", UnitCylinder(), Lit(kOak, 0.4f), Vec3(0, 0.8f, 0), Vec3(1.1f, 0.07f, 1.1f));
  Part(g, "Leg", UnitCylinder(), Lit(kWalnut), Vec3(0, 0.4f, 0), Vec3(0.12f, 0.8f, 0.12f));
  Part(g, "Base", UnitCylinder(), Lit(kWalnut), Vec3(0, 0.03f, 0), Vec3(0.6f, 0.06f, 0.6f));
  // The candles stand at 0.835, the upper face of the table top: centre 0.8 plus half of its 0.07
  // thickness. If the top moves or gets thicker, these three heights must follow.
  DisplayCandle(g, Vec3(-0.22f, 0.835f, 0.05f), Color(0.95f, 0.55f, 0.58f, 1), 0.42f);
  DisplayCandle(g, Vec3(0.18f, 0.835f, -0.12f), kCreamWax, 0.3f);
  DisplayCandle(g, Vec3(0.12f, 0.835f, 0.26f), Color(0.62f, 0.78f, 0.95f, 1), 0.22f);
}

// Position is the point of suspension, and everything hangs below it at negative y. The cord ends
// at -0.8, inside the dome, which spans -1.0 to -0.7, so no gap shows between them.
void Pendant(GameObject& parent, Vec3 position, Color shade) {
  GameObject& g = Group(parent, "Pendant", position);
  Part(g, "Cord", UnitCylinder(), Lit(Color(0.2f, 0.16f, 0.14f, 1)), Vec3(0, -0.4f, 0),
       Vec3(0.02f, 0.8f, 0.02f));
  const Vec2 dome[] = {{0.0f, 0.3f}, {0.12f, 0.28f}, {0.3f, 0.12f}, {0.36f, 0.0f}};
  GameObject& s =
      Part(g, "Shade", meshes::Lathe(dome, 32, false), Lit(shade, 0.5f), Vec3(0, -1.0f, 0));
  s.GetComponent<MeshRenderer>()->sharedMaterial()->SetCullMode(CullMode::Off);
  Part(g, "Bulb", UnitSphere(), Glow(Color(1.0f, 0.92f, 0.7f, 1)), Vec3(0, -0.98f, 0), Vec3(0.14f));
}

void Clock(GameObject& parent, Vec3 position) {
  GameObject& g = Group(parent, "Clock", position);
  // Torus and cylinder lie flat by default, so both are turned 90 degrees about x to stand upright
  // against the wall.
  Part(g, "Rim", meshes::Torus(0.32f, 0.05f, 40, 12), Lit(kBrass, 0.8f), Vec3(0), Vec3(1),
       Vec3(90, 0, 0));
  Part(g, "Face", UnitCylinder(), Lit(kCreamWax, 0.2f), Vec3(0, 0, 0.02f),
       Vec3(0.62f, 0.02f, 0.62f), Vec3(90, 0, 0));
  // The hands lie at z = -0.02, in front of the face, whose near side is at 0.01; the viewer looks
  // from -z. They are plain boxes in a fixed pose and do not tell the time.
  Block(g, "Hour", Color(0.25f, 0.18f, 0.15f, 1), Vec3(0.06f, 0.04f, -0.02f),
        Vec3(0.16f, 0.03f, 0.01f));
  Block(g, "Minute", Color(0.25f, 0.18f, 0.15f, 1), Vec3(0, 0.11f, -0.02f),
        Vec3(0.025f, 0.22f, 0.01f));
}

void Stand(GameObject& parent, Vec3 position) {
  GameObject& g = Group(parent, "Candle Stand", position);
  Part(g, "Lower", UnitCylinder(), Lit(kBrass, 0.8f), Vec3(0, 0.02f, 0), Vec3(0.7f, 0.04f, 0.7f));
  Part(g, "Stem", UnitCylinder(), Lit(kBrass, 0.8f), Vec3(0, 0.22f, 0), Vec3(0.05f, 0.4f, 0.05f));
  Part(g, "Upper", UnitCylinder(), Lit(kBrass, 0.8f), Vec3(0, 0.42f, 0), Vec3(0.4f, 0.03f, 0.4f));
  // Each candle starts on the upper face of its disc: 0.435 for the upper one (0.42 plus half of
  // 0.03) and 0.04 for the lower one.
  DisplayCandle(g, Vec3(0, 0.435f, 0), Color(0.98f, 0.78f, 0.42f, 1), 0.24f);
  DisplayCandle(g, Vec3(-0.22f, 0.04f, -0.1f), Color(0.95f, 0.6f, 0.6f, 1), 0.2f);
  DisplayCandle(g, Vec3(0.22f, 0.04f, -0.1f), kCreamWax, 0.16f);
}

void Garland(GameObject& parent, Vec3 position) {
  GameObject& g = Group(parent, "Garland", position);
  const Color bulbs[] = {{1.0f, 0.85f, 0.45f, 1}, {1.0f, 0.6f, 0.5f, 1}, {0.7f, 0.9f, 0.7f, 1}};
  // Both ends are included, so fifteen bulbs run from x = -3.5 to 3.5 in steps of 0.5.
  for (int i = 0; i <= 14; ++i) {
    const float x = -3.5f + 0.5f * i;
    // Splits the line into four arcs, each 1.75 wide. The fmod term gives the place within an arc,
    // rescaled to run from -1 to 1, and the parabola is 0 at the ends and -0.25 in the middle. At
    // x = -3 it is 0.5 / 0.875 - 1 = -0.43, so the bulb hangs at about -0.20; at x = -3.5 it stays
    // at 0.
    const float sag = -0.25f * (1.0f - std::pow(std::fmod(x + 3.5f, 1.75f) / 0.875f - 1.0f, 2.0f));
    Part(g, "Bulb", UnitSphere(), Glow(bulbs[i % 3]), Vec3(x, sag, 0), Vec3(0.1f, 0.13f, 0.1f));
  }
}

void Stool(GameObject& parent, Vec3 position, Color seat) {
  GameObject& g = Group(parent, "Stool", position);
  Part(g, "Seat", UnitCylinder(), Lit(seat, 0.3f), Vec3(0, 0.62f, 0), Vec3(0.42f, 0.08f, 0.42f));
  for (int i = 0; i < 3; ++i) {
    // Three legs, 120 degrees apart, on a circle of radius 0.14 below the seat.
    const float a = i * kTwoPi / 3.0f;
    Part(g, "Leg", UnitCylinder(), Lit(kWalnut),
         Vec3(std::sin(a) * 0.14f, 0.3f, std::cos(a) * 0.14f), Vec3(0.04f, 0.62f, 0.04f),
         Vec3(std::cos(a) * 8.0f, 0, -std::sin(a) * 8.0f));
  }
}

void Armchair(GameObject& parent, Vec3 position, float yaw) {
  // At yaw 0 the back is on the +z side, so the chair faces -z. The parts know nothing of the yaw,
  // since the group turns them together.
  GameObject& g = Group(parent, "Armchair", position, yaw);
  const Color fabric(0.55f, 0.68f, 0.62f, 1);
  Part(g, "Seat", UnitBox(), Lit(fabric, 0.15f), Vec3(0, 0.42f, 0), Vec3(0.9f, 0.22f, 0.8f));
  Part(g, "Back", UnitBox(), Lit(fabric, 0.15f), Vec3(0, 0.85f, 0.34f), Vec3(0.9f, 0.75f, 0.18f));
  // The capsules are turned 90 degrees about x so that their length runs from front to back as
  // armrests.
  Part(g, "Arm L", meshes::Capsule(0.11f, 0.8f, 16), Lit(fabric, 0.15f), Vec3(-0.45f, 0.62f, 0),
       Vec3(1), Vec3(90, 0, 0));
  Part(g, "Arm R", meshes::Capsule(0.11f, 0.8f, 16), Lit(fabric, 0.15f), Vec3(0.45f, 0.62f, 0),
       Vec3(1), Vec3(90, 0, 0));
  Part(g, "Cushion", UnitSphere(), Lit(Color(0.98f, 0.78f, 0.55f, 1), 0.2f),
       Vec3(0.15f, 0.7f, 0.2f), Vec3(0.35f, 0.3f, 0.14f), Vec3(-10, 15, 0));
  for (float x : {-0.38f, 0.38f}) {
    for (float z : {-0.32f, 0.32f})
      Block(g, "Foot", kWalnut, Vec3(x, 0.15f, z), Vec3(0.07f, 0.3f, 0.07f));
  }
}

void Cabinet(GameObject& parent, Vec3 position) {
  GameObject& g = Group(parent, "Candle Cabinet", position);
  Block(g, "Body", kWalnut, Vec3(0, 1.0f, 0), Vec3(1.2f, 2.0f, 0.5f));
  const Color waxes[] = {{0.96f, 0.62f, 0.55f, 1},
                         kCreamWax,
                         {0.70f, 0.80f, 0.96f, 1},
                         {0.98f, 0.80f, 0.45f, 1},
                         {0.75f, 0.62f, 0.90f, 1}};
  for (int shelf = 0; shelf < 3; ++shelf) {
    // Boards at y = 0.35, 0.93 and 1.51, within the body's height of 2.0. Candles stand 0.02
    // higher, on the upper face of the 0.04 thick board.
    const float y = 0.35f + 0.58f * shelf;
    Block(g, "Shelf", kOak, Vec3(0, y, -0.05f), Vec3(1.06f, 0.04f, 0.44f));
    for (int i = 0; i < 3; ++i) {
      // The colour index runs on across the boards: the second starts at 3 % 5 = 3, so the boards
      // do not repeat one another. Heights cycle through 0.18, 0.24 and 0.30, shifted by one place
      // per board.
      DisplayCandle(g, Vec3(-0.32f + 0.32f * i, y + 0.02f, -0.08f), waxes[(shelf * 3 + i) % 5],
                    0.18f + 0.06f * ((i + shelf) % 3));
    }
  }
  Block(g, "Crown", kOak, Vec3(0, 2.03f, -0.02f), Vec3(1.3f, 0.08f, 0.56f));
}

// Hangs from position like the pendants, with the ring 0.75 below it.
void Chandelier(GameObject& parent, Vec3 position) {
  GameObject& g = Group(parent, "Chandelier", position);
  Part(g, "Chain", UnitCylinder(), Lit(kBrass, 0.8f), Vec3(0, -0.35f, 0), Vec3(0.03f, 0.7f, 0.03f));
  Part(g, "Ring", meshes::Torus(0.55f, 0.04f, 48, 10), Lit(kBrass, 0.8f), Vec3(0, -0.75f, 0));
  for (int i = 0; i < 6; ++i) {
    // Six candles, 60 degrees apart, on the ring's own radius of 0.55; change both numbers
    // together or the candles leave the ring.
    const float a = i * kTwoPi / 6.0f;
    DisplayCandle(g, Vec3(std::sin(a) * 0.55f, -0.72f, std::cos(a) * 0.55f), kCreamWax, 0.16f);
  }
  // One light stands in for all six candles, as DisplayCandle adds none.
  Light& light = Group(g, "Chandelier Light", Vec3(0, -0.7f, 0)).AddComponent<Light>();
  light.type = LightType::Point;
  light.color = Color(1.0f, 0.75f, 0.45f, 1);
  light.intensity = 0.45f;
  light.range = 3.0f;
}

void Rug(GameObject& parent, Vec3 position) {
  GameObject& g = Group(parent, "Rug", position);
  // Each layer is 0.02 thick and lies 0.01 higher than the one below, so the upper faces are at
  // 0.02, 0.03 and 0.04. At equal heights the overlapping faces would flicker. The uneven x and z
  // scale turns the round cylinder into an oval.
  Part(g, "Border", UnitCylinder(), Lit(Color(0.80f, 0.42f, 0.36f, 1), 0.05f), Vec3(0, 0.01f, 0),
       Vec3(3.0f, 0.02f, 1.7f));
  Part(g, "Field", UnitCylinder(), Lit(Color(0.97f, 0.84f, 0.66f, 1), 0.05f), Vec3(0, 0.02f, 0),
       Vec3(2.6f, 0.02f, 1.35f));
  Part(g, "Centre", UnitCylinder(), Lit(Color(0.86f, 0.56f, 0.45f, 1), 0.05f), Vec3(0, 0.03f, 0),
       Vec3(1.2f, 0.02f, 0.6f));
}

// One piece of the interior line, added by set `index`.
void AddPiece(GameObject& root, int index) {
  // The case number is the piece's place in the upgrade line, so reordering cases changes what
  // each set contains and breaks the match with the icon table in shop_catalogue.cpp. An unknown
  // index adds nothing.
  switch (index) {
    case 0:
      Rug(root, Vec3(0, 0, -0.9f));
      break;
    case 1:
      Shelf(root, Vec3(-2.2f, 2.3f, 5.78f), false);
      break;
    case 2:
      Plant(root, Vec3(-3.2f, 0, -0.9f), 1.5f, 7);
      break;
    case 3:
      FloorLamp(root, Vec3(3.2f, 0, -1.3f));
      break;
    case 4:
      DisplayTable(root, Vec3(-2.7f, 0, 2.6f));
      break;
    case 5:
      Pendant(root, Vec3(-1.4f, 4.2f, 1.6f), Color(0.45f, 0.66f, 0.62f, 1));
      Pendant(root, Vec3(1.4f, 4.2f, 1.6f), Color(0.45f, 0.66f, 0.62f, 1));
      break;
    case 6:
      Shelf(root, Vec3(2.0f, 2.6f, 5.78f), true);
      break;
    case 7:
      Plant(root, Vec3(-3.3f, 0, 5.2f), 2.4f, 9);
      break;
    case 8:
      Stool(root, Vec3(-0.2f, 0, 5.0f), Color(0.95f, 0.62f, 0.45f, 1));
      Stool(root, Vec3(0.9f, 0, 5.1f), Color(0.55f, 0.70f, 0.90f, 1));
      break;
    case 9:
      Clock(root, Vec3(2.0f, 3.4f, 5.9f));
      break;
    case 10:
      Stand(root, Vec3(1.1f, 0.88f, 1.1f));
      break;
    case 11:
      Garland(root, Vec3(0, 3.95f, 5.85f));
      break;
    case 12:
      Armchair(root, Vec3(-3.0f, 0, 0.9f), 90.0f);
      break;
    case 13:
      Cabinet(root, Vec3(3.1f, 0, 5.5f));
      break;
    case 14:
      Chandelier(root, Vec3(0, 4.2f, 3.3f));
      break;
    default:
      break;
  }
}

std::array<Template, kInteriorSets> MakeSets() {
  auto set = [](int index) {
    // The index is captured by value because the builder outlives this call and runs when the
    // template is used. A reference would dangle by then.
    return Template("Interior Set " + std::to_string(index + 1), [index](GameObject& root) {
      // Sets are cumulative: the set with index 2 holds pieces 0, 1 and 2, and each further set
      // adds one piece. A set is thus complete by itself, and having two in the room at once would
      // double the pieces they share.
      for (int i = 0; i <= index; ++i) AddPiece(root, i);
    });
  };
  return {set(0), set(1), set(2),  set(3),  set(4),  set(5),  set(6), set(7),
          set(8), set(9), set(10), set(11), set(12), set(13), set(14)};
}

}  // namespace

// Common last step of the builders here: creates the child, places it in the parent's local space,
// then gives it mesh and material through AddLook. The returned reference lets a caller adjust the
// part further, as the lamp shades do with their cull mode.
GameObject& Part(GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, Vec3 localPosition, Vec3 localScale,
                 Vec3 localEuler) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetLocalPosition(localPosition);
  go.transform().SetLocalScale(localScale);
  go.transform().SetLocalEulerAngles(localEuler);
  AddLook(go, std::move(mesh), std::move(material));
  return go;
}

const Template& InteriorSet(int index) {
  // The sets are made on the first call and stay in place for the rest of the run, so callers may
  // keep the address of the result. An index outside the range is clamped to the first or last
  // set.
  static const std::array<Template, kInteriorSets> sets = MakeSets();
  return sets[static_cast<std::size_t>(std::clamp(index, 0, kInteriorSets - 1))];
}

// Position is the foot of the candle, so callers pass the height of the surface it stands on. The
// parts stack from there: with height 0.3 the wax ends at 0.30, the wick at 0.34, and the flame
// spans 0.33 to 0.41, overlapping the wick. The flame is a plain glowing shape without animation
// or light, which keeps the many shelf candles cheap.
GameObject& DisplayCandle(GameObject& parent, Vec3 position, Color wax, float height) {
  GameObject& g = Group(parent, "Display Candle", position);
  Part(g, "Wax", UnitCylinder(), Lit(wax, 0.35f), Vec3(0, height * 0.5f, 0),
       Vec3(0.12f, height, 0.12f));
  Part(g, "Wick", UnitCylinder(), Lit(Color(0.2f, 0.15f, 0.12f, 1)), Vec3(0, height + 0.02f, 0),
       Vec3(0.01f, 0.04f, 0.01f));
  Part(g, "Flame", UnitSphere(), Glow(Color(1.0f, 0.78f, 0.35f, 1)), Vec3(0, height + 0.07f, 0),
       Vec3(0.045f, 0.08f, 0.045f));
  return g;
}

// Position stays at the parent's origin, and the face looks towards -z. A VIP differs by name,
// purple clothes and crown; skin, collar and hair still come from the variant.
GameObject& BuildCharacter(GameObject& parent, int variant, bool vip) {
  struct Palette {
    Color skin, shirt, apron, hair;
  };
  static const Palette palettes[] = {
      {{0.98f, 0.80f, 0.66f, 1},
       {0.96f, 0.56f, 0.50f, 1},
       {0.99f, 0.93f, 0.82f, 1},
       {0.45f, 0.28f, 0.18f, 1}},
      {{0.80f, 0.58f, 0.42f, 1},
       {0.45f, 0.66f, 0.90f, 1},
       {0.98f, 0.86f, 0.55f, 1},
       {0.18f, 0.13f, 0.12f, 1}},
      {{0.99f, 0.86f, 0.74f, 1},
       {0.55f, 0.76f, 0.52f, 1},
       {0.96f, 0.70f, 0.72f, 1},
       {0.92f, 0.68f, 0.32f, 1}},
      {{0.62f, 0.42f, 0.30f, 1},
       {0.72f, 0.58f, 0.88f, 1},
       {0.99f, 0.95f, 0.88f, 1},
       {0.28f, 0.20f, 0.16f, 1}},
  };
  // The cast to an unsigned type comes before the remainder, so even a negative variant gives a
  // valid index: 5 picks palette 1 and -1 picks palette 3. A signed remainder could be negative
  // and read outside the table.
  const Palette& p = palettes[static_cast<std::size_t>(variant) % std::size(palettes)];
  GameObject& g = GameObject::Create(vip ? "VIP Guest" : "Character " + std::to_string(variant),
                                     &parent.transform());
  Part(g, "Body", meshes::Capsule(0.42f, 1.3f, 28),
       Lit(vip ? Color(0.55f, 0.36f, 0.70f, 1) : p.shirt, 0.25f), Vec3(0, 0.95f, 0));
  Part(g, "Collar", meshes::Torus(0.2f, 0.06f, 24, 10), Lit(p.apron, 0.2f), Vec3(0, 1.58f, 0));
  // The loop variable is the side, -0.5 or 0.5, and its sign also mirrors the tilt. The hands are
  // separate spheres at x = -0.65 and 0.65, so a change to the arm's tilt or length means moving
  // them too.
  for (float x : {-0.5f, 0.5f}) {
    Part(g, "Arm", meshes::Capsule(0.11f, 0.75f, 16),
         Lit(vip ? Color(0.55f, 0.36f, 0.70f, 1) : p.shirt, 0.25f), Vec3(x, 1.2f, -0.05f), Vec3(1),
         Vec3(0, 0, x > 0 ? 25.0f : -25.0f));
    Part(g, "Hand", UnitSphere(), Lit(p.skin, 0.3f), Vec3(x * 1.3f, 0.88f, -0.05f), Vec3(0.2f));
  }
  Part(g, "Head", UnitSphere(), Lit(p.skin, 0.3f), Vec3(0, 1.95f, 0), Vec3(0.7f));
  // Set back by 0.06, the hair reaches z = -0.30 while the head reaches -0.35, which leaves the
  // face uncovered.
  Part(g, "Hair", UnitSphere(), Lit(p.hair, 0.35f), Vec3(0, 2.08f, 0.06f),
       Vec3(0.74f, 0.5f, 0.72f));
  for (float x : {-0.13f, 0.13f}) {
    // Eyes and cheeks are flat spheres centred close to the head's surface, at radius 0.35, so
    // part of each stands out. Resizing the head means moving them as well.
    Part(g, "Eye", UnitSphere(), Lit(Color(0.15f, 0.1f, 0.1f, 1), 0.8f), Vec3(x, 1.97f, -0.31f),
         Vec3(0.08f, 0.1f, 0.05f));
    Part(g, "Cheek", UnitSphere(), Lit(Color(1.0f, 0.55f, 0.55f, 1), 0.1f),
         Vec3(x * 1.6f, 1.86f, -0.28f), Vec3(0.1f, 0.06f, 0.04f));
  }
  Part(g, "Smile", meshes::Torus(0.06f, 0.012f, 16, 6), Lit(Color(0.45f, 0.2f, 0.2f, 1)),
       Vec3(0, 1.84f, -0.33f), Vec3(1.0f, 1.0f, 0.5f), Vec3(90, 0, 0));
  if (vip) {
    GameObject& crown = Group(g, "Crown", Vec3(0, 2.36f, 0.04f));
    Part(crown, "Band", UnitCylinder(), Lit(Color(1.0f, 0.8f, 0.3f, 1), 0.9f), Vec3(0),
         Vec3(0.36f, 0.1f, 0.36f));
    for (int i = 0; i < 5; ++i) {
      const float a = i * kTwoPi / 5.0f;
      Part(crown, "Point", UnitSphere(), Lit(Color(1.0f, 0.8f, 0.3f, 1), 0.9f),
           Vec3(std::sin(a) * 0.16f, 0.08f, std::cos(a) * 0.16f), Vec3(0.07f));
    }
  }
  return g;
}

// Makes the large candle for photos, with its foot at the parent's origin. Unlike DisplayCandle it
// has a lathed body in one of four shapes, a flame set up by AddCandleFlame and a light.
GameObject& BuildPhotoCandle(GameObject& parent, Color wax, int shape) {
  GameObject& g = GameObject::Create("Photo Candle", &parent.transform());
  const Vec2 pillar[] = {{0.0f, 0.0f},   {0.42f, 0.0f}, {0.45f, 0.06f}, {0.45f, 1.1f},
                         {0.40f, 1.18f}, {0.12f, 1.2f}, {0.0f, 1.16f}};
  const Vec2 taper[] = {{0.0f, 0.0f},   {0.30f, 0.0f},  {0.32f, 0.08f}, {0.22f, 1.0f},
                        {0.16f, 1.45f}, {0.06f, 1.55f}, {0.0f, 1.55f}};
  const Vec2 dome[] = {{0.0f, 0.0f},   {0.5f, 0.0f},   {0.52f, 0.1f}, {0.5f, 0.5f},
                       {0.38f, 0.82f}, {0.16f, 0.96f}, {0.0f, 0.98f}};
  std::shared_ptr<Mesh> body;
  // Must match the height of the chosen profile, because wick and flame are placed from it. The
  // default 1.2 suits both pillar shapes; the taper and the dome set their own.
  float top = 1.2f;
  // A negative shape leaves a negative or zero remainder: -1 falls to the default, the dome, while
  // -4 gives the plain pillar.
  switch (shape % 4) {
    case 0:
      body = meshes::Lathe(pillar, 48, true);
      break;
    case 1:
      body = meshes::Lathe(pillar, 48, true, [](float theta, float) {
        // Ten ribs around the pillar, varying between 0.93 and 1.07. The factor on theta must be a
        // whole number, or the surface would not meet itself after a full turn.
        return 1.0f + 0.07f * std::cos(10.0f * theta);
      });
      break;
    case 2:
      body = meshes::Lathe(taper, 48, true, [](float theta, float y) {
        // Six ribs that wind around the taper: adding 5 * y shifts the wave with height, so a
        // crest turns by 5/6 radian per unit of y.
        return 1.0f + 0.1f * std::cos(6.0f * theta + 5.0f * y);
      });
      top = 1.55f;
      break;
    default:
      body = meshes::Lathe(dome, 48, true);
      top = 0.98f;
      break;
  }
  Part(g, "Wax", body, LitMaterial(wax, 0.55f), Vec3(0));
  Part(g, "Wick", UnitCylinder(), Lit(Color(0.15f, 0.12f, 0.1f, 1)), Vec3(0, top + 0.06f, 0),
       Vec3(0.025f, 0.14f, 0.025f));
  // Glow, core and light belong to one object, so whatever moves or scales it acts on the entire
  // flame.
  GameObject& flame = Group(g, "Flame", Vec3(0, top + 0.16f, 0));
  Part(flame, "Glow", UnitSphere(), Glow(Color(1.0f, 0.74f, 0.3f, 1)), Vec3(0, 0.06f, 0),
       Vec3(0.13f, 0.26f, 0.13f));
  // Shifted towards the viewer: its front reaches z = -0.075, just past the glow's -0.065.
  // Centred, the smaller core would be hidden inside the glow.
  Part(flame, "Core", UnitSphere(), Glow(Color(1.0f, 0.95f, 0.75f, 1)), Vec3(0, 0.02f, -0.04f),
       Vec3(0.07f, 0.12f, 0.07f));
  AddCandleFlame(flame);
  Light& light = flame.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = Color(1.0f, 0.7f, 0.4f, 1);
  light.intensity = 0.8f;
  light.range = 2.0f;
  return g;
}

// Joins a wooden border, a mount and a picture quad into one mesh, made once and shared by the
// frames that use it. Its front is on the -z side.
std::shared_ptr<Mesh> FrameMesh() {
  static const std::shared_ptr<Mesh> frame = [] {
    Silhouette border;
    constexpr float kOuter = 1.24f, kBar = 0.14f;
    // Distance of a bar's centre line from the middle: 0.62 - 0.07 = 0.55. Each bar covers 0.48 to
    // 0.62, so the opening is 0.96 wide and the 1.0 wide mount reaches 0.02 under the wood on
    // every side.
    const float edge = kOuter * 0.5f - kBar * 0.5f;
    border.AddRoundedRect(Vec2(0, edge), Vec2(kOuter, kBar), 0.03f);
    border.AddRoundedRect(Vec2(0, -edge), Vec2(kOuter, kBar), 0.03f);
    border.AddRoundedRect(Vec2(edge, 0), Vec2(kBar, kOuter), 0.03f);
    border.AddRoundedRect(Vec2(-edge, 0), Vec2(kBar, kOuter), 0.03f);
    std::shared_ptr<Mesh> wood = meshes::Extrude(border, 0.1f, 0.04f, 3, 96);
    std::shared_ptr<Mesh> mount = meshes::Box(Vec3(1.0f, 1.0f, 0.04f));
    auto picture = Mesh::Create("Picture");
    picture->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    picture->SetNormals(std::vector<Vec3>(4, Vec3(0, 0, -1)));
    // Seen from -Z, +X is on the viewer's right: u runs along +X.
    picture->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // This corner order makes the triangles' edge cross products point to -z, in agreement with
    // the normals set above. Reversing it would turn the picture's front to the wall.
    picture->SetTriangles({0, 2, 1, 0, 3, 2});
    // The mount fills z = 0 to 0.04, and the picture lies 0.005 in front of it so that the two
    // surfaces do not flicker. Scaled to 0.86, the picture leaves 0.05 of the mount visible on
    // each side of the opening.
    const CombineInstance parts[] = {
        {wood, Mat4(1.0f), -1},
        {mount, glm::translate(Mat4(1.0f), Vec3(0, 0, 0.02f)), -1},
        {picture,
         glm::scale(glm::translate(Mat4(1.0f), Vec3(0, 0, -0.005f)), Vec3(0.86f, 0.86f, 1.0f)), -1},
    };
    std::shared_ptr<Mesh> m = Mesh::Combine(parts, false);
    m->name = "Photo Frame";
    return m;
  }();
  return frame;
}

std::shared_ptr<Material> FrameWood(int variant) {
  static const Color woods[] = {{0.62f, 0.42f, 0.28f, 1},
                                {0.93f, 0.86f, 0.74f, 1},
                                {0.36f, 0.25f, 0.19f, 1},
                                {0.86f, 0.68f, 0.40f, 1}};
  // Wraps like the character palettes, so a variant of 6 gives wood 2 and a negative one still
  // lands in the table.
  return LitMaterial(woods[static_cast<std::size_t>(variant) % std::size(woods)], 0.45f);
}

// Unlit, so the room's lights do not change the colours of the photo. No texture is set here; that
// is left to the caller.
std::shared_ptr<Material> PictureMaterial() {
  return Material::Create("Unlit");
}

}  // namespace cw::content::shop
