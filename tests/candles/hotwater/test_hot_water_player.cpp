// The hot-water level's step machine: its cameras, the stand OK, the colour score and the
// shape lines.

#include <gtest/gtest.h>

#include <memory>

#include "candles/hotwater/hot_water_fixture.h"
#include "candles/hotwater/player.h"
#include "candles/hotwater/ui_hot_water_lines.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/ui.h"
#include "waxmold/stand_creator.h"

namespace cw::test {
namespace {

using hotwater::Player;

// Drives the level player by direct calls instead of playing through it: a test sets a step or a
// field, calls a method and reads the outcome from the player, the scene objects or the HUD's call
// counts. The player is built by hand with bare camera objects, and a test adds the candle, stand
// or picture it needs. The shape-line tests use the line component alone, without a player. No
// test here runs a frame, so whatever is checked must be in place when the call returns.
class HotWaterPlayerTest : public HotWaterTest {
 protected:
  Player& MakePlayer(bool chooseStand) {
    GameObject& root = GameObject::Create("Level");
    Player& p = root.AddComponent<Player>();
    p.chooseStand = chooseStand;
    // Six cameras give the indices 0 to 5, so the step value 6 used in the camera test is the
    // first one out of range.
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
  // An index without a pose is reported as -1; it is neither kept as given nor clamped to the last
  // camera.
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
  // Read after both presses, so a second press that moved the level on again would show here as
  // well as in the bar count.
  EXPECT_EQ(p.gameStep, GameStep::Lighter);
}

TEST_F(HotWaterPlayerTest, TheColourScoreComparesColourTypesNotTheirShades) {
  const WaxColor pink{3, Color(1.0f, 0.6f, 0.7f, 1.0f), "Pink"};
  // Each copy differs from pink in one field only, so a change in the score can come from that
  // field alone.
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
  // The children are made first because nothing here fills the list: the component has to gather
  // them itself.
  auto& lines = holder.AddComponent<UiHotWaterLines>();
  ASSERT_EQ(lines.lines.size(), 3u);
  lines.SetLineOn(2);
  EXPECT_TRUE(lines.lines[2]->gameObject().activeSelf());
  EXPECT_EQ(lines.CurrentLines.get(), lines.lines[2].get());
  // Indices start at 0 and wrap by the list's size: 4 modulo 3 is 1, the second line.
  lines.SetLineOn(4);
  EXPECT_EQ(lines.CurrentLines.get(), lines.lines[1].get()) << "level 4 of three lines wraps";
  EXPECT_FALSE(lines.lines[2]->gameObject().activeSelf()) << "the previous line hides";
  lines.SetGreen();
  const Color green = lines.CurrentLines->color;
  EXPECT_TRUE(green.r == 0.0f && green.g == 1.0f && green.b == 0.0f && green.a == 1.0f);
  lines.SetLineOff();
  EXPECT_FALSE(lines.lines[1]->gameObject().activeSelf());
}

TEST_F(HotWaterPlayerTest, AStandRestsUnderTheBentCandlesLowestPoint) {
  Player& p = MakePlayer(true);
  GameObject& holder = GameObject::Create("Candle Holder", &p.transform());
  GameObject& column = GameObject::Create("Column", &holder.transform());
  auto& skinned = column.AddComponent<SkinnedMeshRenderer>();
  skinned.SetSharedMesh(
      content::SoftCandleMesh({{content::SoftShape::Kind::Bend, 0.1f, 0.9f, 1.0f, 1.4f}}));
  p.candleScripts.emplace_back(holder);
  holder.transform().SetPosition({0.3f, 2.0f, 0.0f});
  GameObject& stands = GameObject::Create("Stands");
  auto& creator = stands.AddComponent<StandCreator>();
  creator.middlePosition = Ref<GameObject>(GameObject::Create("Middle", &stands.transform()));
  ASSERT_TRUE(p.LowestCandleY().has_value());
  EXPECT_NEAR(*p.LowestCandleY(), 2.0f, 1e-3f);  // the foot, straight
  EXPECT_NEAR(creator.GetAppropriateYPosition(), 2.0f, 1e-3f);
  // Bent far enough the top swings below the foot; the stand goes under that.
  holder.transform().SetLocalEulerAngles({0.0f, 0.0f, 150.0f});
  // The holder's turn already tips the candle over: the cosine of 150 degrees is about -0.87, so a
  // point one unit up the column lies about 0.87 below the foot before the bend is added.
  skinned.SetBlendShapeWeight(0, 100.0f);
  const float lowest = *p.LowestCandleY();
  EXPECT_LT(lowest, 2.0f - 0.5f);
  EXPECT_FLOAT_EQ(creator.GetAppropriateYPosition(), lowest);
  // A level player that cannot say leaves the authored height.
  p.candleScripts.clear();
  // Without candles the result is empty rather than 0, so a caller can tell an unknown height from
  // a candle that really rests at 0.
  EXPECT_FALSE(p.LowestCandleY().has_value());
  EXPECT_FLOAT_EQ(creator.GetAppropriateYPosition(), 0.0f);
}

TEST_F(HotWaterPlayerTest, TheShapeHintDrawsTheOutlineFittedIntoItsPicture) {
  GameObject& holder = GameObject::Create("Lines");
  GameObject& line = GameObject::Create("Line", &holder.transform());
  line.AddComponent<RectTransform>();
  // The picture starts fully transparent and the test keeps its own pointer to it, so a pixel with
  // alpha above 0.5 was drawn by the component into this same texture.
  auto picture = std::make_shared<Texture2D>(60, 100, Color(1.0f, 1.0f, 1.0f, 0.0f));
  line.AddComponent<Image>().sprite = Sprite::Create(picture);
  auto& lines = holder.AddComponent<UiHotWaterLines>();
  // A tall box, twice as tall as wide, in its own units.
  lines.DrawOutline(7, {{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 2.0f}, {0.0f, 2.0f}}});
  const auto ink = [&picture](int x, int y) { return picture->GetPixel(x, y).a > 0.5f; };
  int inked = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 60; ++x) inked += ink(x, y) ? 1 : 0;
  }
  // A loose floor, because the line is dashed: the box's whole outline is 2 * (42 + 84) = 252 px
  // long.
  EXPECT_GT(inked, 100);
  EXPECT_FALSE(ink(30, 50)) << "the inside stays clear";
  EXPECT_FALSE(ink(2, 50)) << "a margin is kept";
  // Fitted by height (84 px for 2 units): the sides stand 42 px apart, centred.
  bool left = false, right = false;
  // Centring 42 px in a width of 60 leaves 9 on each side, hence columns 9 and 51. Forty rows are
  // searched because a single row could fall into a gap between two dashes.
  for (int y = 30; y < 70; ++y) left |= ink(9, y), right |= ink(51, y);
  EXPECT_TRUE(left && right);
  EXPECT_EQ(picture->GetPixel(30, 8).r, 1.0f);  // the bottom edge, dashes in white
  // A new outline replaces the old one.
  lines.DrawOutline(0, {});
  // The counter still holds the first outline's pixels and must restart. An empty outline adds no
  // ink, so a count of 0 means the call wiped the box even with nothing to draw.
  inked = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 60; ++x) inked += ink(x, y) ? 1 : 0;
  }
  EXPECT_EQ(inked, 0);
}

}  // namespace
}  // namespace cw::test
