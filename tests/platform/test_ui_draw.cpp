/*
 * Builds small UI trees, turns them into draw lists and checks the geometry, texture, clip and
 * order of the resulting batches. Most tests place boxes around the screen centre (540, 960) with
 * y growing upwards, call Draw(), change a property and draw again, since a list is a snapshot of
 * the tree at that moment. Some also raycast, to show that hits follow the drawing order even
 * where nothing is drawn. The last test reads the sprite atlas directly, without the UI fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/render/render_system.h"
#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace cw {
namespace {

using test::ExpectRectNear;
using test::UiTest;

using UiDrawTest = UiTest;

// Covered area of a batch's triangles.
float Area(const UiBatch& b) {
  // Sums half the cross product of two edges per triangle. The absolute value makes winding
  // irrelevant, and overlapping triangles count twice, so a fill that covers a spot twice shows up
  // as too large.
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < b.indices.size(); i += 3) {
    const Vec2 p0 = b.vertices[b.indices[i]].position;
    const Vec2 p1 = b.vertices[b.indices[i + 1]].position;
    const Vec2 p2 = b.vertices[b.indices[i + 2]].position;
    area += std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
  }
  return area;
}

TEST_F(UiDrawTest, FillAmountsCoverTheExpectedPart) {
  // 400 x 200 at the screen centre: screen rect (340, 860, 400, 200).
  Image& image = Box("Bar", Vec2(400, 200));
  image.type = Image::Type::Filled;
  using M = Image::FillMethod;
  // Bounds are x, y, width and height on screen; areaShare is the fraction of the full 400 x 200
  // box. The radial sweep follows the box's proportions, not true angles: an eighth from the
  // bottom centre ends exactly at the lower left corner, a triangle of 200 * 100 / 2 = 10000,
  // which is 0.125 of 80000.
  struct Case {
    const char* what;
    M method;
    int origin;
    bool clockwise;
    float amount;
    Rect bounds;
    float areaShare;
  };
  const Case cases[] = {
      {"horizontal from left", M::Horizontal, 0, true, 0.5f, {340, 860, 200, 200}, 0.5f},
      {"horizontal from right", M::Horizontal, 1, true, 0.25f, {640, 860, 100, 200}, 0.25f},
      {"vertical from top", M::Vertical, 1, true, 0.5f, {340, 960, 400, 100}, 0.5f},
      {"radial quarter, bottom, clockwise",
       M::Radial360,
       0,
       true,
       0.25f,
       {340, 860, 200, 100},
       0.25f},
      {"radial quarter, top, counter-clockwise",
       M::Radial360,
       2,
       false,
       0.25f,
       {340, 960, 200, 100},
       0.25f},
      {"radial eighth", M::Radial360, 0, true, 0.125f, {340, 860, 200, 100}, 0.125f},
      {"radial half", M::Radial360, 0, true, 0.5f, {340, 860, 200, 200}, 0.5f},
      {"radial almost full", M::Radial360, 0, true, 0.875f, {340, 860, 400, 200}, 0.875f},
      {"half turn from the bottom", M::Radial180, 0, true, 0.5f, {340, 860, 200, 200}, 0.5f},
      {"quarter turn from a corner", M::Radial90, 0, true, 0.5f, {340, 860, 400, 200}, 0.5f},
      {"full", M::Radial360, 0, true, 1.0f, {340, 860, 400, 200}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    const UiDrawList list = Draw();
    ASSERT_EQ(list.batches.size(), 1u);
    ExpectRectNear(UiTest::Bounds(list.batches[0]), c.bounds, 1e-2f);
    // Bounds alone can't tell some cases apart: the 0.875 sweep and the half-filled corner turn
    // both span the whole box, and only the area shows the missing part.
    EXPECT_NEAR(Area(list.batches[0]), c.areaShare * 400 * 200, 1.0f);
  }
  // An empty fill yields no batch at all, rather than a batch without triangles.
  image.fillAmount = 0.0f;
  EXPECT_TRUE(Draw().batches.empty());
  image.fillAmount = -3.0f;  // clamped
  EXPECT_TRUE(Draw().batches.empty());
}

TEST_F(UiDrawTest, HorizontalFillCutsTheSpriteUvsToo) {
  Image& image = Box("Bar", Vec2(400, 200));
  image.sprite = UiSprites::Circle();
  image.type = Image::Type::Filled;
  image.fillMethod = Image::FillMethod::Horizontal;
  image.fillAmount = 0.5f;
  const UiDrawList list = Draw();
  ASSERT_EQ(list.batches.size(), 1u);
  const Vec4 uv = image.sprite->uv();
  float maxU = 0.0f;
  for (const UiVertex& v : list.batches[0].vertices) maxU = std::max(maxU, v.uv.x);
  // uv holds the left edge in x and the right edge in z, so half a fill must end midway between
  // them. If only the positions were cut, the whole sprite would be squeezed into the visible
  // half.
  EXPECT_NEAR(maxU, uv.x + (uv.z - uv.x) * 0.5f, 1e-5f);
  EXPECT_EQ(list.batches[0].texture, UiSprites::Atlas());
}

TEST_F(UiDrawTest, SlicedKeepsCornersAndShrinksThemInSmallRects) {
  Image& image = Box("Panel", Vec2(400, 200));
  image.sprite = UiSprites::RoundedRect();
  image.type = Image::Type::Sliced;
  // Collects the distinct vertex columns. Rounding to hundredths lets the exact set comparison
  // work and merges columns that differ only by float error.
  auto xs = [&] {
    std::set<float> out;
    const UiDrawList list = Draw();
    for (const UiVertex& v : list.batches.at(0).vertices)
      out.insert(std::round(v.position.x * 100) / 100);
    return out;
  };
  EXPECT_EQ(Draw().batches.at(0).indices.size(), 9u * 6u);
  // The border is 28 on each side: 340 + 28 = 368 and 740 - 28 = 712. A multiplier of 2 halves it
  // to 14, giving 354 and 726.
  EXPECT_EQ(xs(), (std::set<float>{340, 368, 712, 740}));
  image.pixelsPerUnitMultiplier = 2.0f;
  EXPECT_EQ(xs(), (std::set<float>{340, 354, 726, 740}));
  // Back to 1 before shrinking the box: with borders of 14 both would still fit into 40. At 28
  // they need 56, so each is scaled down to 20 and the two inner columns meet at 540.
  image.pixelsPerUnitMultiplier = 1.0f;
  image.rectTransform().SetSizeDelta(Vec2(40, 40));
  EXPECT_EQ(xs(), (std::set<float>{520, 540, 560}));
  image.fillCenter = false;
  image.rectTransform().SetSizeDelta(Vec2(400, 200));
  // Without the centre, 8 of the 9 quads remain, at 6 indices each.
  EXPECT_EQ(Draw().batches.at(0).indices.size(), 8u * 6u);
}

TEST_F(UiDrawTest, PreserveAspectFitsTheSpriteByThePivot) {
  Image& image = Box("Icon", Vec2(400, 200));
  image.sprite = UiSprites::Star();
  image.preserveAspect = true;
  // Height limits the square star to 200 x 200. The 200 of spare width is split by the pivot: 340
  // + 0.5 * 200 = 440.
  ExpectRectNear(UiTest::Bounds(Draw().batches.at(0)), {440, 860, 200, 200});
  image.rectTransform().SetPivot(
      Vec2(0, 0.5f));  // the rect moves right by 200, the star hugs its left
  ExpectRectNear(UiTest::Bounds(Draw().batches.at(0)), {540, 860, 200, 200});
}

TEST_F(UiDrawTest, BatchesShareTextureAndClipAndKeepDrawingOrder) {
  Box("Plain", Vec2(100), Vec2(-300, 0));
  Box("Circle", Vec2(100), Vec2(-150, 0)).sprite = UiSprites::Circle();
  Image& rounded = Box("Rounded", Vec2(100), Vec2(0, 0));
  rounded.sprite = UiSprites::RoundedRect();
  rounded.type = Image::Type::Sliced;
  UiDrawList list = Draw();
  ASSERT_EQ(list.batches.size(), 1u);
  // Two plain quads and one sliced box of 9 quads. The box without a sprite joins them because it
  // draws from the atlas too.
  EXPECT_EQ(list.batches[0].indices.size(), 6u + 6u + 54u);

  // A label between them splits the run; the font batch is alpha-only.
  RectTransform& label =
      Element("Label", nullptr, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(300, 80));
  label.gameObject().AddComponent<Text>().text = "Candles";
  // The order becomes Plain, Label, Circle, Rounded. Circle and Rounded can still merge, but not
  // with Plain, as that would draw them before the label.
  label.transform().SetSiblingIndex(1);
  list = Draw();
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.batches[0].texture, UiSprites::Atlas());
  EXPECT_TRUE(list.batches[1].alphaOnlyTexture);
  EXPECT_NE(list.batches[1].texture, UiSprites::Atlas());
  EXPECT_EQ(list.batches[2].texture, UiSprites::Atlas());

  // Batches already in the list are left alone.
  UiDrawList shared;
  // Uses the same texture as the first new batch, so a merge would be tempting; the count of 1 + 3
  // and the empty vertices show that none happens.
  shared.batches.emplace_back().texture = UiSprites::Atlas();
  UiOverlay::BuildDrawList(shared);
  ASSERT_EQ(shared.batches.size(), 4u);
  EXPECT_TRUE(shared.batches[0].vertices.empty());
}

TEST_F(UiDrawTest, MasksClipGroupsFadeAndCanvasesDrawByOrder) {
  Image& viewport = Box("Viewport", Vec2(200, 200));
  viewport.gameObject().AddComponent<RectMask2D>();
  Image& inside = Box("Inside", Vec2(100), Vec2(50, 0), &viewport.transform());
  inside.color = Color(1, 0, 0, 0.8f);
  Box("Outside", Vec2(50), Vec2(400, 0), &viewport.transform());
  Box("Free", Vec2(50), Vec2(400, 0));
  UiDrawList list = Draw();
  ASSERT_EQ(list.batches.size(), 2u);
  // The viewport and the child in view share the clip; the child out of view is dropped.
  EXPECT_EQ(list.batches[0].clip, Vec4(440, 860, 200, 200));
  EXPECT_EQ(list.batches[0].indices.size(), 12u);
  EXPECT_EQ(list.batches[1].clip, Vec4(0, 0, 0, 0));
  EXPECT_EQ(list.batches[1].indices.size(), 6u);

  auto& group = viewport.gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  list = Draw();
  float minAlpha = 1.0f;
  for (const UiVertex& v : list.batches.at(0).vertices) minAlpha = std::min(minAlpha, v.color.a);
  // Group alpha multiplies the element's own: 0.8 * 0.5 = 0.4 for Inside, the lowest in the batch.
  EXPECT_NEAR(minAlpha, 0.4f, 1e-5f);
  group.alpha = 0.0f;
  list = Draw();
  ASSERT_EQ(list.batches.size(), 1u);  // only the free box is left
  EXPECT_EQ(list.batches[0].clip, Vec4(0, 0, 0, 0));
  // Restored so that the viewport is drawn again in the canvas order check.
  group.alpha = 1.0f;

  // A later canvas with a lower order draws first.
  GameObject& backRoot = GameObject::Create("Background");
  backRoot.AddComponent<Canvas>().sortingOrder = -10;
  Box("Sky", Vec2(1080, 1920), Vec2(0), &backRoot.transform()).color = Color::blue();
  list = Draw();
  ASSERT_FALSE(list.batches.empty());
  EXPECT_TRUE(RgbEquals(list.batches[0].vertices[0].color, Color::blue()));
}

TEST_F(UiDrawTest, TransparentHitAreasAreHitButNotDrawn) {
  Box("Panel", Vec2(100));
  Image& hitArea = Box("HitArea", Vec2(300), Vec2(0, -500));
  hitArea.color = Color::clear();
  const UiDrawList list = Draw();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].indices.size(), 6u);
  // The point is the centre of HitArea, 960 - 500 = 460, and lies outside Panel, so only the
  // invisible image can answer.
  EXPECT_EQ(UiEventSystem::RaycastTopmost(Vec2(540, 460)), &hitArea.gameObject());
}

TEST_F(UiDrawTest, NestedCanvasWithOverrideSortingDrawsInItsOwnOrder) {
  Image& panel = Box("Panel", Vec2(400));
  panel.color = Color::green();
  GameObject& popupGo =
      Element("Popup", nullptr, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0)).gameObject();
  // Places the popup beneath the panel in tree order, so that overrideSorting alone can bring it
  // to the front later.
  popupGo.transform().SetAsFirstSibling();
  auto& popup = popupGo.AddComponent<Canvas>();
  Box("Sheet", Vec2(100), Vec2(0), &popupGo.transform()).color = Color::red();
  // Without override it is part of the parent tree, drawn first as the first sibling.
  UiDrawList list = Draw();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_TRUE(RgbEquals(list.batches[0].vertices[0].color, Color::red()));
  EXPECT_EQ(UiEventSystem::RaycastTopmost(Vec2(540, 960)), &panel.gameObject());
  popup.overrideSorting = true;
  popup.sortingOrder = 1;
  list = Draw();
  // Separate canvases still share a batch when texture and clip match, so the order shows in the
  // vertices: the sheet's now come last, and the raycast changes with them.
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_TRUE(RgbEquals(list.batches[0].vertices.back().color, Color::red()));
  EXPECT_EQ(UiEventSystem::RaycastTopmost(Vec2(540, 960)),
            &popupGo.transform().GetChild(0).gameObject());
}

TEST_F(UiDrawTest, FirstCanvasHandsTheUiToTheRendererOnce) {
  Box("Panel", Vec2(100));
  RectTransform::Create("Second Canvas").gameObject().AddComponent<Canvas>();  // no second hand-over
  auto& render = world().GetService<RenderSystem>();
  Frames(1);
  // The count is taken after a rendered frame. Building into a list that already has batches adds
  // new ones, so a second hand-over into it would raise the count.
  EXPECT_EQ(render.stats().uiBatches, 1u);
}

TEST(UiSpritesTest, ShapesAreDrawnWithSoftEdges) {
  // There is no world fixture here, so the atlas has to be set up before it is read.
  UiSprites::Init();
  const auto& atlas = UiSprites::Atlas();
  ASSERT_NE(atlas, nullptr);
  const Vec4 r = UiSprites::Circle()->pixelRect();
  const int cx = static_cast<int>(r.x + r.z / 2);
  const int cy = static_cast<int>(r.y + r.w / 2);
  EXPECT_FLOAT_EQ(atlas->GetPixel(cx, cy).a, 1.0f);
  EXPECT_FLOAT_EQ(atlas->GetPixel(static_cast<int>(r.x), static_cast<int>(r.y)).a, 0.0f);
  int soft = 0;
  // Walks the middle row from the left edge to the centre. A hard-edged circle would jump straight
  // from 0 to 1 and leave the count at zero.
  for (int x = static_cast<int>(r.x); x < cx; ++x) {
    const float a = atlas->GetPixel(x, cy).a;
    if (a > 0.0f && a < 1.0f) ++soft;
  }
  EXPECT_GE(soft, 1);
  const Vec4 coin = UiSprites::Coin()->pixelRect();
  const Color gold =
      atlas->GetPixel(static_cast<int>(coin.x + 20), static_cast<int>(coin.y + coin.w / 2));
  EXPECT_GT(gold.r, gold.b + 0.3f);
  // The sliced test's column positions rest on this border.
  EXPECT_EQ(UiSprites::RoundedRect()->border, Vec4(28, 28, 28, 28));
  for (const auto* s : {&UiSprites::Ring(), &UiSprites::CheckMark(), &UiSprites::Lock(),
                        &UiSprites::Arrow(), &UiSprites::Star(), &UiSprites::WhitePixel()}) {
    const Vec4 pr = (*s)->pixelRect();
    float total = 0.0f;
    for (int y = 0; y < static_cast<int>(pr.w); ++y) {
      for (int x = 0; x < static_cast<int>(pr.z); ++x) {
        total += atlas->GetPixel(static_cast<int>(pr.x) + x, static_cast<int>(pr.y) + y).a;
      }
    }
    SCOPED_TRACE((*s)->name);
    EXPECT_GT(total, pr.z * pr.w * 0.05f);  // something is drawn
    // Summed alpha equals the pixel count for a fully opaque sprite, so the upper limit has to
    // include equality.
    EXPECT_LE(total, pr.z * pr.w);
  }
}

}  // namespace
}  // namespace cw
