/*
 * Builds the mold recipes from 2D silhouettes composed of overlapping primitives, adding wick
 * spots, candidate colours and a stamp colour to each. The whole table is made on the first Mold
 * call and then shared read-only, looked up by the enum's integer value. Shape coordinates are
 * local to a cavity, so moving a cavity takes its wicks along, while reshaping one may mean moving
 * them by hand.
 */
#include "candles/waxmold/molds.h"

#include <array>
#include <cmath>

namespace cw::content {
namespace {

Silhouette Dumbbell() {
  Silhouette s;
  s.AddCapsule({-1.0f, 0.0f}, {1.0f, 0.0f}, 0.2f);
  s.AddRoundedRect({-1.05f, 0.0f}, {0.5f, 1.5f}, 0.18f);
  s.AddRoundedRect({1.05f, 0.0f}, {0.5f, 1.5f}, 0.18f);
  s.AddRoundedRect({-1.45f, 0.0f}, {0.3f, 0.9f}, 0.12f);
  s.AddRoundedRect({1.45f, 0.0f}, {0.3f, 0.9f}, 0.12f);
  return s;
}

// The tilt turns only the outline. The wick spots are typed separately in the table, so a new tilt
// needs its wick x checked as well.
Silhouette Fry(float tilt) {
  Silhouette s;
  s.AddRoundedRect({0.0f, 0.0f}, {0.36f, 2.3f}, 0.08f, tilt);
  return s;
}

Silhouette Astronaut() {
  Silhouette s;
  s.AddRoundedRect({0.0f, 0.1f}, {1.5f, 2.0f}, 0.7f);
  s.AddRoundedRect({-0.85f, 0.05f}, {0.45f, 1.1f}, 0.18f);
  s.AddRoundedRect({-0.38f, -0.95f}, {0.58f, 0.6f}, 0.2f);
  s.AddRoundedRect({0.38f, -0.95f}, {0.58f, 0.6f}, 0.2f);
  s.AddRoundedRect({0.35f, 0.45f}, {1.0f, 0.55f}, 0.27f);
  return s;
}

Silhouette ThumbsUp() {
  Silhouette s;
  s.AddRoundedRect({0.15f, -0.35f}, {1.35f, 1.25f}, 0.35f);
  s.AddCapsule({-0.2f, 0.2f}, {-0.05f, 1.25f}, 0.3f);
  s.AddRoundedRect({-0.85f, -0.4f}, {0.4f, 1.35f}, 0.1f);
  // Centres fall at y 0.05, -0.33 and -0.71. The 0.38 step is just under the 0.4 diameter, so
  // neighbouring circles overlap by 0.02 and leave no gap.
  for (int i = 0; i < 3; ++i) s.AddCircle({0.85f, 0.05f - 0.38f * static_cast<float>(i)}, 0.2f);
  return s;
}

Silhouette Knife() {
  Silhouette s;
  s.AddRoundedRect({0.0f, -0.95f}, {0.44f, 1.1f}, 0.18f);
  s.AddRoundedRect({0.0f, -0.33f}, {0.85f, 0.16f}, 0.07f);
  // The base at y -0.3 sits inside the guard, which joins the two. At y 1.35 the blade still spans
  // about -0.15 to 0.13, which leaves room for the wick at x 0.
  s.AddPolygon({{-0.24f, -0.3f}, {0.24f, -0.3f}, {0.26f, 1.0f}, {0.02f, 1.65f}, {-0.24f, 1.2f}});
  return s;
}

Silhouette Virus() {
  Silhouette s;
  s.AddCircle({0.0f, 0.0f}, 0.85f);
  for (int i = 0; i < 8; ++i) {
    // Steps of 45 degrees starting from 90, so the first spike points straight up.
    const float a = static_cast<float>(i) * 3.14159265f / 4.0f + 3.14159265f / 2.0f;
    const Vec2 d(std::cos(a), std::sin(a));
    // Each stem starts at 0.7, inside the 0.85 body, so it stays attached. The knob centred at
    // 1.25 with radius 0.17 reaches 1.42, which sets the overall half width.
    s.AddCapsule(d * 0.7f, d * 1.2f, 0.08f);
    s.AddCircle(d * 1.25f, 0.17f);
  }
  return s;
}

Silhouette SodaBottle() {
  Silhouette s;
  s.AddRoundedRect({0.0f, -0.45f}, {1.1f, 1.9f}, 0.35f);
  // The shoulder starts at the body's full width of 1.1 and narrows to 0.4 at y 1.05. Its base at
  // 0.4 lies below the body's top at 0.5, so the parts overlap.
  s.AddPolygon({{-0.55f, 0.4f}, {0.55f, 0.4f}, {0.2f, 1.05f}, {-0.2f, 1.05f}});
  s.AddRoundedRect({0.0f, 1.15f}, {0.42f, 0.28f}, 0.06f);
  return s;
}

Silhouette OkHand() {
  Silhouette s;
  s.AddRoundedRect({0.1f, -0.55f}, {1.25f, 1.1f}, 0.35f);
  s.AddCapsule({-0.05f, -0.2f}, {-0.05f, 1.15f}, 0.17f);
  s.AddCapsule({0.3f, -0.2f}, {0.32f, 1.05f}, 0.16f);
  s.AddCapsule({0.62f, -0.3f}, {0.66f, 0.8f}, 0.15f);
  // The ring of thumb and index finger, with its hole.
  for (int i = 0; i < 10; ++i) {
    // 0.6283 is about a tenth of a full turn, so each segment ends where the next begins and ten
    // of them close the ring. A path radius of 0.38 less the 0.14 thickness puts the inner edge
    // 0.22 to 0.24 from the centre.
    const float a0 = static_cast<float>(i) * 0.6283f;
    const float a1 = a0 + 0.6283f;
    const Vec2 c(-0.62f, 0.05f);
    s.AddCapsule(c + Vec2(std::cos(a0), std::sin(a0)) * 0.38f,
                 c + Vec2(std::cos(a1), std::sin(a1)) * 0.38f, 0.14f);
  }
  return s;
}

Silhouette Phone() {
  Silhouette s;
  s.AddRoundedRect({0.0f, 0.0f}, {1.3f, 2.4f}, 0.25f);
  // Centred at 0.68, just beyond the body's half width of 0.65, so the piece straddles the side
  // edge and shows as a bump.
  s.AddRoundedRect({1.0f / 1.0f * 0.68f, 0.55f}, {0.12f, 0.45f}, 0.05f);
  return s;
}

Silhouette Cigarette() {
  Silhouette s;
  s.AddRoundedRect({0.0f, 0.0f}, {0.42f, 2.6f}, 0.12f);
  s.AddRoundedRect({0.0f, -0.95f}, {0.5f, 0.75f}, 0.12f);
  return s;
}

Silhouette WoodLog() {
  Silhouette s;
  s.AddRoundedRect({0.0f, 0.0f}, {2.6f, 1.0f}, 0.48f);
  s.AddCapsule({0.5f, 0.3f}, {0.9f, 0.85f}, 0.16f);
  s.AddCircle({-1.2f, 0.0f}, 0.52f);
  return s;
}

Silhouette Squid() {
  Silhouette s;
  s.AddPolygon({{-0.55f, 0.3f}, {0.55f, 0.3f}, {0.0f, 1.55f}});
  s.AddRoundedRect({0.0f, 0.05f}, {1.1f, 0.9f}, 0.4f);
  s.AddPolygon({{-0.7f, 1.0f}, {-0.25f, 0.85f}, {-0.4f, 0.5f}});
  s.AddPolygon({{0.7f, 1.0f}, {0.25f, 0.85f}, {0.4f, 0.5f}});
  for (int i = 0; i < 5; ++i) {
    // Tops run from x -0.44 to 0.44 in steps of 0.22, and the lower ends spread by 1.35, so the
    // outermost end at about 0.59. Lower ends lie at y -1.06, -1.18, -1.3, -1.18 and -1.06,
    // longest in the middle.
    const float x = -0.44f + 0.22f * static_cast<float>(i);
    s.AddCapsule({x, -0.2f}, {x * 1.35f, -1.3f + 0.12f * std::abs(static_cast<float>(i - 2))},
                 0.09f);
  }
  return s;
}

Silhouette Phoenix() {
  Silhouette s;
  s.AddCircle({0.0f, -0.35f}, 0.6f);
  s.AddPolygon({{-0.55f, -0.2f}, {-1.45f, 0.9f}, {-0.6f, 0.55f}, {-0.2f, 0.4f}});
  s.AddPolygon({{0.55f, -0.2f}, {1.45f, 0.9f}, {0.6f, 0.55f}, {0.2f, 0.4f}});
  s.AddCircle({0.0f, 0.45f}, 0.3f);
  s.AddPolygon({{-0.12f, 0.65f}, {0.12f, 0.65f}, {0.0f, 1.35f}});
  s.AddPolygon({{-0.35f, -0.8f}, {0.35f, -0.8f}, {0.0f, -1.5f}});
  return s;
}

Silhouette Claws() {
  Silhouette s;
  s.AddRoundedRect({0.0f, -0.75f}, {1.4f, 1.0f}, 0.32f);
  for (int i = -1; i <= 1; ++i) {
    // The blades stand at x -0.42, 0 and 0.42, the same values as the mold's three wick spots;
    // change both together.
    const float x = 0.42f * static_cast<float>(i);
    s.AddPolygon({{x - 0.09f, -0.3f},
                  {x + 0.09f, -0.3f},
                  {x + 0.05f, 1.15f},
                  {x, 1.35f},
                  {x - 0.05f, 1.15f}});
  }
  return s;
}

Silhouette Swirl() {
  Silhouette s;
  for (int i = 0; i < 22; ++i) {
    // Dividing by 21 makes the last of the 22 circles land exactly on t = 1. The path radius
    // shrinks from 0.70 to 0.05 over 9 radians, nearly one and a half turns, while the circles
    // shrink from 0.28 to 0.14. Near the top, at t about 0.17, the band covers y 0.33 to 0.84,
    // which holds the wick at 0.45.
    const float t = static_cast<float>(i) / 21.0f;
    const float a = t * 9.0f;
    const float r = 0.65f * (1.0f - t) + 0.05f;
    s.AddCircle(Vec2(std::cos(a), std::sin(a)) * r, 0.28f * (1.0f - 0.5f * t));
  }
  return s;
}

Silhouette PineTree() {
  Silhouette s;
  // Each tier's base lies below the tip of the one beneath it (0.1 under 0.55, then 0.6 under
  // 1.0), so the tree is one connected shape.
  s.AddPolygon({{-1.0f, -0.45f}, {1.0f, -0.45f}, {0.0f, 0.55f}});
  s.AddPolygon({{-0.8f, 0.1f}, {0.8f, 0.1f}, {0.0f, 1.0f}});
  s.AddPolygon({{-0.55f, 0.6f}, {0.55f, 0.6f}, {0.0f, 1.45f}});
  s.AddRoundedRect({0.0f, -0.85f}, {0.4f, 0.85f}, 0.08f);
  return s;
}

MoldRecipe Make(MoldType type, std::vector<CavityRecipe> cavities, std::vector<int> colors,
                int count, bool stand, Color stamp) {
  MoldRecipe m;
  m.type = type;
  m.cavities = std::move(cavities);
  m.colors = std::move(colors);
  m.numberOfColors = count;
  m.chooseStand = stand;
  m.stampColor = stamp;
  return m;
}

// Entries must follow the order of MoldType, because Mold indexes by the enum value and never
// compares the type field. Too few entries would still compile and leave default recipes without
// cavities at the end.
std::array<MoldRecipe, kMoldTypeCount> BuildAll() {
  const Color blue{0.28f, 0.62f, 0.95f, 1}, pink{0.96f, 0.45f, 0.62f, 1},
      green{0.35f, 0.8f, 0.5f, 1}, orange{0.98f, 0.6f, 0.25f, 1}, purple{0.6f, 0.45f, 0.9f, 1};
  // Colour numbers are the types of WaxColorCatalogue: Dumbbell's 4, 6, 0 are blue, pink and red.
  // Keep each colour count no larger than its candidate list, as it is in every entry here.
  return {
      Make(MoldType::Dumbbell, {{Dumbbell(), {0, 0}, {{-1.05f, 0.62f}, {1.05f, 0.62f}}}}, {4, 6, 0},
           2, true, orange),
      Make(MoldType::Fries,
           {{Fry(6), {-0.62f, 0}, {{0.12f, 1.05f}}},
            {Fry(0), {0.0f, 0.1f}, {{0.0f, 1.05f}}},
            {Fry(-6), {0.62f, 0}, {{-0.12f, 1.05f}}}},
           {2, 1, 0}, 1, false, pink),
      Make(MoldType::AmongAs, {{Astronaut(), {0, 0}, {{-0.2f, 0.95f}}}}, {0, 4, 3}, 2, true, blue),
      Make(MoldType::Like, {{ThumbsUp(), {0, 0}, {{-0.05f, 1.35f}}}}, {2, 4}, 1, false, green),
      Make(MoldType::Knife, {{Knife(), {0, 0}, {{0.0f, 1.35f}}}}, {7, 4, 0}, 2, true, orange),
      Make(MoldType::Covid, {{Virus(), {0, 0}, {{0.0f, 0.55f}}}}, {3, 5, 0}, 3, false, purple),
      Make(MoldType::Coke, {{SodaBottle(), {0, 0}, {{0.0f, 1.05f}}}}, {0, 7}, 2, true, blue),
      Make(MoldType::Ok, {{OkHand(), {0, 0}, {{-0.05f, 0.95f}}}}, {1, 2, 6}, 2, false, green),
      Make(MoldType::Phone, {{Phone(), {0, 0}, {{0.0f, 0.95f}}}}, {4, 5, 7}, 3, true, pink),
      Make(MoldType::Smoke, {{Cigarette(), {0, 0}, {{0.0f, 1.1f}}}}, {7, 1}, 1, false, orange),
      Make(MoldType::Wood, {{WoodLog(), {0, 0}, {{-0.45f, 0.3f}, {0.45f, 0.3f}}}}, {1, 3}, 2, true,
           green),
      Make(MoldType::Squid, {{Squid(), {0, 0}, {{0.0f, 1.25f}}}}, {6, 5, 0}, 3, false, pink),
      Make(MoldType::Fennix, {{Phoenix(), {0, 0}, {{0.0f, 1.1f}}}}, {0, 1, 2}, 3, true, purple),
      Make(MoldType::Volverine,
           {{Claws(), {0, 0}, {{-0.42f, 0.95f}, {0.0f, 0.95f}, {0.42f, 0.95f}}}}, {7, 4}, 2, false,
           blue),
      Make(MoldType::Quorl,
           {{Swirl(), {-0.8f, 0}, {{0.0f, 0.45f}}}, {Swirl(), {0.8f, 0}, {{0.0f, 0.45f}}}},
           {5, 6, 4}, 2, true, orange),
      Make(MoldType::PinePhone, {{PineTree(), {0, 0}, {{0.0f, 1.15f}}}}, {3, 0}, 1, false, green),
  };
}

}  // namespace

const MoldRecipe& Mold(MoldType type) {
  static const std::array<MoldRecipe, kMoldTypeCount> all = BuildAll();
  const int i = static_cast<int>(type);
  // A value outside the enum's range falls back to entry 0 instead of reading past the array.
  return all[static_cast<std::size_t>(i >= 0 && i < kMoldTypeCount ? i : 0)];
}

std::vector<WaxColor> WaxColorCatalogue() {
  // The recipes refer to the leading numbers, so renumbering a colour changes what the molds ask
  // for.
  return {
      {0, {0.93f, 0.26f, 0.3f, 1}, "Red"},     {1, {0.98f, 0.58f, 0.2f, 1}, "Orange"},
      {2, {0.99f, 0.85f, 0.27f, 1}, "Yellow"}, {3, {0.36f, 0.8f, 0.42f, 1}, "Green"},
      {4, {0.3f, 0.62f, 0.98f, 1}, "Blue"},    {5, {0.62f, 0.42f, 0.92f, 1}, "Purple"},
      {6, {0.98f, 0.52f, 0.74f, 1}, "Pink"},   {7, {0.97f, 0.95f, 0.9f, 1}, "White"},
  };
}

}  // namespace cw::content
