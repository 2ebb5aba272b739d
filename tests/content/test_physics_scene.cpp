#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes/physics_check.h"
#include "platform/camrig/camrig.h"
#include "platform/fx/paint.h"
#include "platform/physics/physics.h"
#include "platform/core/scene.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

class PhysicsSceneTest : public test::WorldTest {};

TEST_F(PhysicsSceneTest, DropsDentTheBedAndLaterDropsLandInTheDents) {
  content::RegisterAll();
  SceneManager::LoadScene(content::kPhysicsScene);
  Frames(120);
  GameObject* bed = FindGameObject("Wax Bed");
  ASSERT_NE(bed, nullptr);
  EXPECT_GT(bed->GetComponent<content::WaxBedDeformer>()->dentsMade(), 20);
  // ... and tint it where they land, and only there.
  const float painted = bed->GetComponent<PaintableSurface>()->CoverageOf(
      Color(0.85f, 0.25f, 0.18f, 1.0f), 0.1f);
  EXPECT_GT(painted, 0.005f);
  EXPECT_LT(painted, 0.5f);
  // The collider follows the mesh: a ray down the stream's axis meets the dent below 0.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vec3(0, 2, 0), Vec3(0, -1, 0)), hit));
  EXPECT_LT(hit.point.y, -0.05f);
  // The view has blended to the close camera.
  auto* brain = FindObjectOfType<CameraBrain>();
  ASSERT_NE(brain, nullptr);
  ASSERT_NE(brain->activeVirtualCamera(), nullptr);
  EXPECT_EQ(brain->activeVirtualCamera()->gameObject().name(), "Close View");
  EXPECT_FALSE(brain->IsBlending());
}

}  // namespace
}  // namespace cw
