// The wax-mold level's session in the shipped game: the photo camera it poses and what it does
// without a session controller.

#include <gtest/gtest.h>

#include "meta/photos/end_level_render_camera.h"
#include "platform/camrig/camrig.h"
#include "platform/render/camera.h"
#include "support/world_fixture.h"
#include "waxmold/wax_game_session.h"

namespace cw {
namespace {

class WaxGameSessionTest : public test::WorldTest {
 protected:
  WaxGameSessionTest() {
    GameObject& view = GameObject::Create("End View");
    view.transform().SetPosition({0.0f, 2.6f, -11.5f});
    view.transform().LookAt(Vec3(0.0f, 1.3f, 0.0f));
    view.AddComponent<VirtualCamera>().priority = 30;
    GameObject& other = GameObject::Create("Pour View");
    other.transform().SetPosition({0.0f, 7.0f, -7.0f});
    other.AddComponent<VirtualCamera>().priority = 10;
    GameObject& level = GameObject::Create("Level");
    GameObject& marker = GameObject::Create("End Level Render Camera", &level.transform());
    auto& end = marker.AddComponent<EndLevelRenderCamera>();
    GameObject& photo = GameObject::Create("Photo Camera", &marker.transform());
    photo.AddComponent<Camera>().SetEnabled(false);
    end.cameraObject = Ref<GameObject>(photo);
    endView = &view;
    camera = &photo;
    session = &GameObject::Create("Session").AddComponent<WaxGameSession>();
    Frames(1);
  }

  GameObject* endView = nullptr;
  GameObject* camera = nullptr;
  WaxGameSession* session = nullptr;
};

// The photo is taken relative to the live view with the highest priority: the camera must sit
// under it so that its local pose is where the level wants the picture taken from.
TEST_F(WaxGameSessionTest, ThePictureCameraTakesThePoseRelativeToTheLiveView) {
  const Vec3 at(0.3f, 1.8f, -6.0f);
  const Quat look = glm::quatLookAtLH(glm::normalize(Vec3(0.0f, 1.0f, 0.0f) - at), Vec3(0, 1, 0));
  session->TakePicture("WaxMoldCandle_Like", at, look, 70.0f);
  ASSERT_EQ(camera->transform().parent(), &endView->transform());
  const Transform& anchor = endView->transform();
  const Vec3 placed = anchor.TransformPoint(camera->transform().localPosition());
  EXPECT_NEAR(glm::length(placed - at), 0.0f, 1e-4f);
  const Quat turned = anchor.rotation() * camera->transform().localRotation();
  EXPECT_NEAR(std::abs(glm::dot(turned, look)), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->fieldOfView, 70.0f);
  EXPECT_FALSE(camera->GetComponent<Camera>()->enabled()) << "the marker never draws by itself";
}

TEST_F(WaxGameSessionTest, AWinWithoutASessionControllerIsLogged) {
  session->Win(WaxScore{100.0f, 100.0f, 50.0f}, 100);
  EXPECT_TRUE(Logged(LogLevel::Error, "without a session controller"));
  EXPECT_EQ(session->CurrentLevel(), 0);
  EXPECT_EQ(session->LevelTemplateIndex(), -1);
  EXPECT_TRUE(session->RequestedColors().empty());
}

}  // namespace
}  // namespace cw
