#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace cw {
namespace {

using test::ExpectRectNear;
using test::UiTest;

using UiLayoutTest = UiTest;

struct ScreenCase {
  int width;
  int height;
  float match;
  float scale;  // expected canvas scale
};

// 540x960 and 1080x1920 are the reference aspect; 800x1000 is wider, so the
// blend between fitting the width and the height matters.
const ScreenCase kScreens[] = {
    {540, 960, 0.5f, 0.5f},
    {1080, 1920, 0.5f, 1.0f},
    {800, 1000, 0.5f, std::sqrt((800.0f / 1080.0f) * (1000.0f / 1920.0f))},
    {800, 1000, 0.0f, 800.0f / 1080.0f},
    {800, 1000, 1.0f, 1000.0f / 1920.0f},
};

TEST_F(UiLayoutTest, AnchorsPivotAndStretchGiveExpectedPixelRectsAtEveryScreenSize) {
  RectTransform& corner =
      Element("Corner", nullptr, Vec2(1), Vec2(1), Vec2(1), Vec2(200, 100), Vec2(-20, -30));
  RectTransform& inset = Element("Inset", nullptr, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(-100, -200));
  RectTransform& topBar =
      Element("TopBar", nullptr, Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, 300));
  RectTransform& inBar = Element("InBar", &topBar.transform(), Vec2(0.5f), Vec2(0.5f),
                                 Vec2(0, 0.5f), Vec2(100, 80), Vec2(40, 0));
  for (const ScreenCase& sc : kScreens) {
    SCOPED_TRACE(std::to_string(sc.width) + "x" + std::to_string(sc.height) + " match " +
                 std::to_string(sc.match));
    Screen(sc.width, sc.height);
    canvas->matchWidthOrHeight = sc.match;
    const float w = static_cast<float>(sc.width);
    const float h = static_cast<float>(sc.height);
    const float s = sc.scale;
    EXPECT_NEAR(canvas->scale(), s, 1e-4f);

    ExpectRectNear(corner.screenRect(), {w - 220 * s, h - 130 * s, 200 * s, 100 * s});
    ExpectRectNear(inset.screenRect(), {50 * s, 100 * s, w - 100 * s, h - 200 * s});
    ExpectRectNear(topBar.screenRect(), {0, h - 300 * s, w, 300 * s});
    // Pivot on its left edge, 40 units right of the bar's centre.
    ExpectRectNear(inBar.screenRect(), {w / 2 + 40 * s, h - 150 * s - 40 * s, 100 * s, 80 * s});
    // Local rects are in canvas units, whatever the screen.
    ExpectRectNear(inset.rect(),
                   {-(w / s - 100) / 2, -(h / s - 200) / 2, w / s - 100, h / s - 200});
  }
}

TEST_F(UiLayoutTest, ABottomReserveLiftsWhatFitsTheSafeAreaAndNothingElse) {
  Screen(540, 960);  // canvas scale 0.5
  RectTransform& bar =
      Element("Bar", nullptr, Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 0), Vec2(0, 200), Vec2(0, 20));
  RectTransform& shade = Element("Shade", nullptr, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0));
  GameObject& coverObject = GameObject::Create("Cover");
  Canvas& cover = coverObject.AddComponent<Canvas>();
  cover.fitSafeArea = false;
  RectTransform& full = RectTransform::Create("Full", &coverObject.transform());
  full.SetAnchors(Vec2(0), Vec2(1));
  full.SetSizeDelta(Vec2(0));

  GameObject& strip = GameObject::Create("Strip");
  strip.AddComponent<BottomReserve>().SetHeight(120.0f);
  Frames(1);
  // 120 units of the reference canvas are 60 pixels here.
  ExpectRectNear(bar.screenRect(), {0, 70, 540, 100});
  ExpectRectNear(shade.screenRect(), {0, 60, 540, 900});
  ExpectRectNear(full.screenRect(), {0, 0, 540, 960});

  strip.SetActive(false);
  Frames(1);
  ExpectRectNear(bar.screenRect(), {0, 10, 540, 100});
  ExpectRectNear(shade.screenRect(), {0, 0, 540, 960});
}

TEST_F(UiLayoutTest, TransformPositionMirrorsTheLayoutAndMovesTheElement) {
  RectTransform& corner =
      Element("Corner", nullptr, Vec2(1), Vec2(1), Vec2(1), Vec2(200, 100), Vec2(-20, -30));
  Screen(540, 960);
  Frames(1);
  // transform.position is the pivot in screen pixels once the UI has been laid out.
  const Vec3 p = corner.transform().position();
  EXPECT_NEAR(p.x, 540 - 10, 1e-3f);
  EXPECT_NEAR(p.y, 960 - 15, 1e-3f);

  // Moving the Transform moves the element; its anchored position follows.
  corner.transform().SetPosition(Vec3(500, 900, 0));
  EXPECT_TRUE(VecEquals(corner.anchoredPosition(), Vec2(-80, -120)));
  ExpectRectNear(corner.screenRect(), {400, 850, 100, 50}, 1e-3f);

  // A new screen size keeps it relative to its anchor, not at the old pixel position.
  Screen(1080, 1920);
  Frames(1);
  EXPECT_TRUE(VecEquals(corner.anchoredPosition(), Vec2(-80, -120)));
  ExpectRectNear(corner.screenRect(), {1080 - 280, 1920 - 220, 200, 100}, 1e-3f);
  EXPECT_NEAR(corner.transform().position().x, 1000, 1e-3f);
}

TEST_F(UiLayoutTest, SetSizeWithCurrentAnchorsKeepsStretchAnchors) {
  RectTransform& row =
      Element("Row", nullptr, Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(0.5f), Vec2(0, 100));
  row.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 400);
  EXPECT_NEAR(row.rect().width, 400, 1e-3f);
  EXPECT_NEAR(row.sizeDelta().x, 400 - 1080, 1e-3f);
  EXPECT_EQ(row.anchorMax(), Vec2(1, 0.5f));
  // Still stretched: a wider canvas widens it by the same amount.
  Screen(540 * 3, 1920);
  canvas->matchWidthOrHeight = 1.0f;
  EXPECT_NEAR(row.rect().width, 400 + 540, 1e-3f);
}

TEST_F(UiLayoutTest, ScaleAndRotationApplyAboutThePivotForBoundsAndHits) {
  Image& box = Box("Box", Vec2(200, 100), Vec2(100, 0));
  RectTransform& rt = box.rectTransform();
  rt.SetPivot(Vec2(0, 0.5f));  // left edge middle at canvas (100,0) = screen (640, 960)
  rt.transform().SetLocalScale(Vec3(2, 2, 1));
  ExpectRectNear(rt.screenRect(), {640, 860, 400, 200}, 1e-3f);

  rt.transform().SetLocalScale(Vec3(1));
  rt.transform().SetLocalEulerAngles(Vec3(0, 0, 90));
  // Turned a quarter counter-clockwise about the pivot: it now points up.
  ExpectRectNear(rt.screenRect(), {590, 960, 100, 200}, 1e-2f);
  EXPECT_EQ(UiEventSystem::RaycastTopmost(Vec2(640, 1100)), &box.gameObject());
  // Inside the unturned rect, outside the turned one.
  EXPECT_EQ(UiEventSystem::RaycastTopmost(Vec2(780, 960 - 30)), nullptr);
  const auto corners = rt.GetScreenCorners();
  EXPECT_LT(glm::distance(corners[0], Vec2(690, 960)), 1e-2f);
}

class LayoutGroupTest : public UiTest {
 protected:
  LayoutGroupTest() {
    rowRt = &Element("Row", nullptr, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(600, 200));
    row = &rowRt->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->padding.left = 20;
    row->padding.right = 20;
    row->padding.top = 10;
    row->padding.bottom = 10;
    row->spacing = 10;
    for (float width : {100.0f, 200.0f, 100.0f}) {
      kids.push_back(&Element("Kid", &rowRt->transform(), Vec2(0.5f), Vec2(0.5f), Vec2(0.5f),
                              Vec2(width, 50)));
    }
  }
  // Child rect in the row's space (row rect is x -300..300, y -100..100).
  Rect InRow(int i) {
    UiTree::Layout();
    const Rect r = kids[static_cast<std::size_t>(i)]->rect();
    const Vec2 pos(kids[static_cast<std::size_t>(i)]->transform().localPosition());
    return {pos.x + r.x, pos.y + r.y, r.width, r.height};
  }

  RectTransform* rowRt = nullptr;
  HorizontalLayoutGroup* row = nullptr;
  std::vector<RectTransform*> kids;
};

TEST_F(LayoutGroupTest, PlacesChildrenInSiblingOrderWithPaddingSpacingAndAlignment) {
  struct Case {
    TextAnchor alignment;
    float firstX;  // left edge of the first child
    float y;       // bottom edge of the children
  };
  // Children take 100+200+100 + 2*10 = 420 of the 560 inside the padding.
  const Case cases[] = {
      {TextAnchor::UpperLeft, -280, 90 - 50},
      {TextAnchor::MiddleCenter, -280 + 70, -25},
      {TextAnchor::LowerRight, -280 + 140, -90},
  };
  for (const Case& c : cases) {
    row->childAlignment = c.alignment;
    SCOPED_TRACE(static_cast<int>(c.alignment));
    ExpectRectNear(InRow(0), {c.firstX, c.y, 100, 50});
    ExpectRectNear(InRow(1), {c.firstX + 110, c.y, 200, 50});
    ExpectRectNear(InRow(2), {c.firstX + 320, c.y, 100, 50});
  }
  // Sibling order decides; reversed arrangement flips it.
  kids[2]->transform().SetAsFirstSibling();
  row->childAlignment = TextAnchor::UpperLeft;
  EXPECT_NEAR(InRow(2).x, -280, 1e-3f);
  EXPECT_NEAR(InRow(0).x, -280 + 110, 1e-3f);
  row->reverseArrangement = true;
  EXPECT_NEAR(InRow(1).x, -280, 1e-3f);
}

TEST_F(LayoutGroupTest, SkipsInactiveAndIgnoredChildren) {
  kids[0]->gameObject().SetActive(false);
  kids[1]->gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
  kids[1]->SetAnchoredPosition(Vec2(123, 45));
  ExpectRectNear(InRow(2), {-280, 40, 100, 50});
  EXPECT_TRUE(VecEquals(kids[1]->anchoredPosition(), Vec2(123, 45)));
}

TEST_F(LayoutGroupTest, ControlledSizesShareSpareRoomByFlexibleWidthAndShrinkToMinimum) {
  row->childControlWidth = true;
  row->childControlHeight = true;
  row->childForceExpandHeight = true;
  auto& a = kids[0]->gameObject().AddComponent<LayoutElement>();
  a.preferredWidth = 100;
  auto& b = kids[1]->gameObject().AddComponent<LayoutElement>();
  b.preferredWidth = 100;
  b.flexibleWidth = 1;
  b.minWidth = 50;
  auto& c = kids[2]->gameObject().AddComponent<LayoutElement>();
  c.preferredWidth = 100;
  c.flexibleWidth = 3;
  // 560 - 320 = 240 spare: a quarter to b, three quarters to c; full inner height.
  ExpectRectNear(InRow(0), {-280, -90, 100, 180});
  ExpectRectNear(InRow(1), {-170, -90, 160, 180});
  ExpectRectNear(InRow(2), {0, -90, 280, 180});

  // Too narrow for the preferred widths: each shrinks towards its minimum.
  rowRt->SetSizeDelta(Vec2(40 + 240, 200));  // inner 240, min total 70, preferred 320
  const float t = (240.0f - 70.0f) / (320.0f - 70.0f);
  EXPECT_NEAR(InRow(0).width, 100 * t, 1e-3f);
  EXPECT_NEAR(InRow(1).width, 50 + 50 * t, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTop) {
  row->SetEnabled(false);
  auto& column = rowRt->gameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = 5;
  column.childAlignment = TextAnchor::UpperCenter;
  ExpectRectNear(InRow(0), {-50, 100 - 50, 100, 50});
  ExpectRectNear(InRow(1), {-100, 100 - 105, 200, 50});
}

}  // namespace
}  // namespace cw
