// The three level scenes of the bundle set, each a few candles standing on the
// core's surface (y = 0). Each carries a light of its own, as authored scenes do.

#include "content/scenes/bundle/bundle.h"
#include "content/scenes/bundle/bundle_kit.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"

namespace cw::content::bundle {
namespace {

// Three chunky pillar candles of different heights.
void BuildPillar() {
  // No preview camera is made here, just a light; the view comes from the core.
  AddStandaloneViewAndPreparer(false, true, false);
  // The bodies keep clear of each other along x: they cover -0.79 to -0.31, -0.23 to 0.33 and 0.43
  // to 0.87.
  AddCandle("Pillar Tall", Vec3(-0.55f, 0.0f, 0.15f), 0.24f, 0.95f, Color(0.97f, 0.90f, 0.78f));
  AddCandle("Pillar Mid", Vec3(0.05f, 0.0f, -0.15f), 0.28f, 0.65f, Color(0.93f, 0.45f, 0.42f));
  AddCandle("Pillar Short", Vec3(0.65f, 0.0f, 0.1f), 0.22f, 0.42f, Color(0.98f, 0.72f, 0.35f));
}

// Slim tapers in a brass holder.
void BuildTaper() {
  AddStandaloneViewAndPreparer(false, true, false);
  GameObject& holder = AddPart("Taper Holder", meshes::Box(Vec3(1.5f, 0.08f, 0.32f)),
                               Lit(Color(0.85f, 0.66f, 0.30f), 0.8f), Vec3(0.0f, 0.04f, 0.0f));
  const Color colours[] = {{0.55f, 0.70f, 0.95f}, {0.96f, 0.94f, 0.90f}, {0.75f, 0.55f, 0.90f}};
  for (int i = 0; i < 3; ++i) {
    const float x = -0.5f + 0.5f * static_cast<float>(i);
    // The holder's centre is at y = 0.04, so local 0.09 is world 0.13 and the cup stands exactly
    // on the holder's top at 0.08.
    AddPart("Cup", meshes::Cylinder(0.09f, 0.1f, 20, true), Lit(Color(0.85f, 0.66f, 0.30f), 0.8f),
            Vec3(x, 0.09f, 0.0f), &holder.transform());
    // The base is at world 0.14, inside the cup, whose rim is at 0.18. The middle taper is
    // shorter: i % 2 gives heights 1.05, 0.93 and 1.05.
    AddCandle("Taper", Vec3(x, 0.1f, 0.0f), 0.055f, 1.05f - 0.12f * static_cast<float>(i % 2),
              colours[i], &holder.transform());
  }
}

// Candles poured into glass jars.
void BuildJar() {
  AddStandaloneViewAndPreparer(false, true, false);
  const Vec3 spots[] = {{-0.5f, 0.0f, 0.05f}, {0.45f, 0.0f, -0.1f}};
  const Color wax[] = {{0.98f, 0.80f, 0.55f}, {0.62f, 0.82f, 0.62f}};
  // spots and wax are read with the same index, so they and the loop bound have to change
  // together.
  for (int i = 0; i < 2; ++i) {
    GameObject& jar = GameObject::Create(i == 0 ? "Jar Amber" : "Jar Sage");
    jar.transform().SetPosition(spots[i]);
    AddCandle("Jar Candle", Vec3(0.0f, 0.02f, 0.0f), 0.3f, 0.4f, wax[i], &jar.transform());
    // Radius 0.34 leaves 0.04 of space around the wax, and the height of 0.62 rises above the
    // flame's base at 0.52.
    AddPart("Glass", meshes::Cylinder(0.34f, 0.62f, 40, false),
            Lit(Color(0.80f, 0.92f, 1.0f, 0.28f), 0.9f, RenderMode::Transparent),
            Vec3(0.0f, 0.31f, 0.0f), &jar.transform());
    // Wraps the glass 0.005 further out, so the two surfaces do not coincide.
    AddPart("Label", meshes::Cylinder(0.345f, 0.16f, 40, false),
            Lit(i == 0 ? Color(0.55f, 0.30f, 0.22f) : Color(0.95f, 0.92f, 0.85f), 0.1f),
            Vec3(0.0f, 0.2f, 0.0f), &jar.transform());
  }
  AddPart("Lid", meshes::Cylinder(0.3f, 0.06f, 32, true), Lit(Color(0.75f, 0.58f, 0.32f), 0.6f),
          Vec3(0.05f, 0.03f, -0.6f));
}

}  // namespace

void RegisterLevelScenes() {
  SceneManager::RegisterScene(std::string(kPillarLevel), BuildPillar);
  SceneManager::RegisterScene(std::string(kTaperLevel), BuildTaper);
  SceneManager::RegisterScene(std::string(kJarLevel), BuildJar);
}

}  // namespace cw::content::bundle
