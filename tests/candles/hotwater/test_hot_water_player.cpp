// The hot-water level's step machine: its cameras, the stand OK, the colour score and the
// shape lines.

#include <gtest/gtest.h>

#include "candles/hotwater/hot_water_fixture.h"
#include "candles/hotwater/player.h"
#include "candles/hotwater/ui_hot_water_lines.h"
#include "platform/ui/ui.h"

namespace cw::test {
namespace {

using hotwater::Player;

class HotWaterPlayerTest : public HotWaterTest {
 protected:
  Player& MakePlayer(bool chooseStand) {
    GameObject& root = GameObject::Create("Level");
    Player& p = root.AddComponent<Player>();
    p.chooseStand = chooseStand;
    for (int i = 0; i < 6; ++i) {
      GameObject& cam = GameObject::Create("Cam " + std::to_string(i), &root.transform());
      cam.SetActive(i == 0);
      p.cameraPos.emplace_back(cam);
    }
    return p;
  }
};

TEST_F(HotWaterPlayerTest, ACameraIndexWithoutAPoseLeavesEveryCameraOffAndNothingBreaks) {
  Player& p = MakePlayer(true);
  p.SwitchCamera(4);
  EXPECT_EQ(p.activeCamera(), 4);
  for (std::size_t i = 0; i < p.cameraPos.size(); ++i) {
    EXPECT_EQ(p.cameraPos[i]->activeSelf(), i == 4) << i;
  }
  // The stand step's value (6) is past the poses: all off, none on, no crash.
  p.SwitchCamera(static_cast<int>(GameStep::Stand));
  EXPECT_EQ(p.activeCamera(), -1);
  p.SwitchCamera(-1);
  EXPECT_EQ(p.activeCamera(), -1);
}

TEST_F(HotWaterPlayerTest, TheStandOkCountsOnceAndOnlyInTheStandStep) {
  Player& p = MakePlayer(true);
  p.gameStep = GameStep::Shape;
  p.OnOkButtonClicked();
  EXPECT_EQ(hud->Count("ShowLighterBar"), 0) << "not in the stand step";
  p.gameStep = GameStep::Stand;
  p.OnOkButtonClicked();
  p.OnOkButtonClicked();
  EXPECT_EQ(hud->Count("ShowLighterBar"), 1) << "a second press of OK does nothing";
  EXPECT_EQ(p.gameStep, GameStep::Lighter);
}

TEST_F(HotWaterPlayerTest, TheColourScoreComparesColourTypesNotTheirShades) {
  const WaxColor pink{3, Color(1.0f, 0.6f, 0.7f, 1.0f), "Pink"};
  WaxColor sameTypeOtherShade = pink;
  sameTypeOtherShade.color = Color(0.9f, 0.5f, 0.6f, 1.0f);
  WaxColor otherTypeSameShade = pink;
  otherTypeSameShade.colorType = 4;
  EXPECT_EQ(Player::ColorsScore(sameTypeOtherShade, pink), 100);
  EXPECT_EQ(Player::ColorsScore(otherTypeSameShade, pink), 30);
}

TEST_F(HotWaterPlayerTest, TheShapeLineOfTheLevelShowsAndTheListWraps) {
  GameObject& holder = GameObject::Create("Lines");
  for (int i = 0; i < 3; ++i) {
    GameObject& line = GameObject::Create("Line " + std::to_string(i), &holder.transform());
    line.AddComponent<RectTransform>();
    line.AddComponent<Image>();
    line.SetActive(false);
  }
  auto& lines = holder.AddComponent<UiHotWaterLines>();
  ASSERT_EQ(lines.lines.size(), 3u);
  lines.SetLineOn(2);
  EXPECT_TRUE(lines.lines[2]->gameObject().activeSelf());
  EXPECT_EQ(lines.CurrentLines.get(), lines.lines[2].get());
  lines.SetLineOn(4);
  EXPECT_EQ(lines.CurrentLines.get(), lines.lines[1].get()) << "level 4 of three lines wraps";
  EXPECT_FALSE(lines.lines[2]->gameObject().activeSelf()) << "the previous line hides";
  lines.SetGreen();
  const Color green = lines.CurrentLines->color;
  EXPECT_TRUE(green.r == 0.0f && green.g == 1.0f && green.b == 0.0f && green.a == 1.0f);
  lines.SetLineOff();
  EXPECT_FALSE(lines.lines[1]->gameObject().activeSelf());
}

}  // namespace
}  // namespace cw::test
