// The lift-and-pop step of a pop-it level: each pop pushes the candle out by a share of the way
// left (the same at any frame rate), the complete button comes 1.5 s after the lift unless the
// bubbles are done first, and the bubble decoration spots are in the cavity's own space.

#include <gtest/gtest.h>

#include <cmath>

#include "candles/popit/popit_fixture.h"
#include "platform/core/time.h"
#include "waxmold/stand_creator.h"

namespace cw::test {
namespace {

using Step = PourWaxBase::sandStep;

class PopItPlayerTest : public PopitTest {
 protected:
  // A toy: the mold with its bubbles, a cavity lying where the mold is set down, the poses.
  OpenPopItPlayer& Level(const std::vector<Vec2>& bubbles, bool stand = false) {
    // Built as a template is, so the player sees its fields when it wakes.
    const Template level("Popit Level", [this, bubbles, stand](GameObject& root) {
      GameObject& holder = GameObject::Create("Cavities", &root.transform());
      GameObject& mold = GameObject::Create("Mold", &root.transform());
      GameObject& display = GameObject::Create("Display", &root.transform());
      display.transform().SetPosition({0.0f, 0.5f, -1.0f});
      GameObject& sand = GameObject::Create("SandPos", &root.transform());
      GameObject& cavity = GameObject::Create("Cavity", &holder.transform());
      cavity.AddComponent<MeshFilter>().SetSharedMesh(content::PopitCavityMesh(PopitType::Mickey));
      cavity.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("Standard"));
      cavity.AddComponent<MeshCollider>();
      cavity_ = &cavity.AddComponent<PopitMeshDeformerToObject>();
      GameObject& body = GameObject::Create("Toy", &mold.transform());
      bubbles_ = &Bubbles(&body.transform(), bubbles, {Dome()});
      auto& player = root.AddComponent<OpenPopItPlayer>();
      player.Mold = Ref<GameObject>(mold);
      player.Display = Ref<GameObject>(display);
      player.StartPos = Ref<GameObject>(display);
      player.SandPos = Ref<GameObject>(sand);
      player.MeshDeformersHolder = Ref<GameObject>(holder);
      player.subMeshDeformer = Ref<SubMeshDeformer>(*bubbles_);
      player.sandSteps = {Step::Init, Step::StepBeforeSetOnFire, Step::Nono};
      if (stand) {
        player.sandSteps = {Step::Init, Step::StepBeforeSetOnFire, Step::ChooseStand, Step::Nono};
        GameObject& pose = GameObject::Create("Lit Pose", &root.transform());
        pose.transform().SetPosition({2.0f, 1.0f, 0.0f});
        player.CandlePos.emplace_back(pose);
        GameObject& stands = GameObject::Create("Stands", &root.transform());
        auto& creator = stands.AddComponent<StandCreator>();
        creator.animTime = 0.5f;
        creator.standData = {StandData{StandType::Stand1, &StandPiece(), "Plate"}};
        GameObject& middle = GameObject::Create("Middle", &stands.transform());
        middle.transform().SetPosition({2.0f, 0.0f, 0.0f});
        creator.middlePosition = Ref<GameObject>(middle);
        player.standCreator = Ref<StandCreator>(creator);
      }
    });
    // The level sits under the pop-it manager, as the shape bar builds it.
    GameObject& manager = GameObject::Create("Popit Manager");
    GameObject& made = level.Instantiate(&manager.transform());
    Frames(1);
    return *made.GetComponent<OpenPopItPlayer>();
  }

  void Lift(OpenPopItPlayer& player) {
    player.StepBeforeSetOnFireFunc();
    Frames(46);  // the lift, 1.4 s and the first cavity's 0.1 s
    ASSERT_TRUE(player.popping());
  }

  static const Template& StandPiece() {
    static const Template piece("Stand Piece", [](GameObject&) {});
    return piece;
  }

  PopitMeshDeformerToObject* cavity_ = nullptr;
  SubMeshDeformer* bubbles_ = nullptr;
};

TEST_F(PopItPlayerTest, EachPopPushesTheCandleOutByAFixedShareOfTheWayLeft) {
  OpenPopItPlayer& player = Level({{-0.6f, 0.0f}, {0.0f, 0.0f}, {0.6f, 0.0f}});
  Lift(player);
  EXPECT_NEAR(cavity_->transform().localPosition().z, 0.3f, 1e-4f) << "lifted out to 0.3";
  std::vector<Form*> forms = bubbles_->Forms();
  forms[0]->Pop();
  forms[1]->Pop();
  const float share = std::clamp(Time::fixedDeltaTime() * 5.0f, 0.0f, 1.0f);
  const float expected = 0.4f - (0.4f - 0.3f) * (1.0f - share) * (1.0f - share);
  EXPECT_NEAR(player.pushTarget(), expected, 1e-5f);
  Frames(15);
  EXPECT_NEAR(cavity_->transform().localPosition().z, expected, 1e-4f);
}

TEST_F(PopItPlayerTest, TheCompleteButtonNeverShowsWhenTheBubblesAreDoneFirst) {
  OpenPopItPlayer& player = Level({{-0.6f, 0.0f}, {0.6f, 0.0f}});
  Lift(player);
  for (Form* f : bubbles_->Forms()) f->Pop();
  Frames(2);
  EXPECT_FALSE(player.popping()) << "the step ended";
  Frames(60);
  EXPECT_EQ(hud->Count("ShowCompleteButton"), 0) << "its delayed show was cancelled";
  EXPECT_EQ(player.indexOfSteps(), 2);
}

TEST_F(PopItPlayerTest, TheCompleteButtonPopsTheRestAndTheStepEndsOnce) {
  OpenPopItPlayer& player = Level({{-0.6f, 0.4f}, {0.0f, 0.0f}, {0.6f, -0.4f}});
  Lift(player);
  bubbles_->Forms()[1]->Pop();
  Frames(46);
  ASSERT_EQ(hud->Count("ShowCompleteButton"), 1) << "shown 1.5 s after the lift";
  ASSERT_TRUE(hud->complete);
  hud->complete();
  Frames(60);
  EXPECT_TRUE(bubbles_->AreWeFinishThePopit());
  EXPECT_FALSE(player.popping());
  EXPECT_EQ(player.indexOfSteps(), 2) << "moved on exactly once";
}

TEST_F(PopItPlayerTest, BubbleDecorationSpotsAreInTheCavitysOwnSpace) {
  const std::vector<Vec2> at = {{-0.6f, 0.2f}, {0.5f, -0.3f}};
  Level(at);
  std::vector<DecorationSpot> spots = cavity_->GetDecorationsPositions();
  ASSERT_GE(spots.size(), at.size());
  // The last spots are the bubbles': where each lies on the toy, though the toy was held up
  // away from the wax when the spots were taken.
  const std::size_t first = spots.size() - at.size();
  for (std::size_t i = 0; i < at.size(); ++i) {
    const Vec3 spot = spots[first + i].position;
    bool over = false;
    for (const Vec2& b : at) {
      over = over || (std::abs(spot.x - b.x) < 1e-3f && std::abs(spot.y - b.y) < 1e-3f);
    }
    EXPECT_TRUE(over) << "spot " << i << " at " << spot.x << "," << spot.y;
  }
}

TEST_F(PopItPlayerTest, OutOfTheToyTheCandleStandsByItselfBeforeAStandComesUnderIt) {
  OpenPopItPlayer& player = Level({{0.0f, 0.0f}}, true);
  Frames(82 + 46);  // the intro (2.7 s) steps on to the lift by itself
  ASSERT_TRUE(player.popping());
  for (Form* f : bubbles_->Forms()) f->Pop();
  Frames(2);
  ASSERT_FALSE(player.popping());
  ASSERT_EQ(player.indexOfSteps(), 2);
  ASSERT_EQ(player.currentStep(), Step::ChooseStand);
  Frames(10);
  EXPECT_NEAR(glm::length(cavity_->transform().position() - Vec3(2.0f, 1.0f, 0.0f)), 0.0f, 1e-3f)
      << "the candle stands at its lighting pose";
  EXPECT_NE(cavity_->transform().parent(), &player.Mold->transform()) << "and is out of the toy";
  Frames(40);  // the first stand comes by itself and flies in
  const GameObject* stand = player.standCreator->selectedObject();
  ASSERT_NE(stand, nullptr);
  EXPECT_NEAR(stand->transform().position().y, cavity_->LowestWorldY(), 1e-3f);
  EXPECT_EQ(hud->Count("StandOkOn"), 1);
  ASSERT_TRUE(hud->standOk);
  hud->standOk();
  Frames(30);
  EXPECT_EQ(player.currentStep(), Step::Nono) << "OK ends the stand step";
}

}  // namespace
}  // namespace cw::test
