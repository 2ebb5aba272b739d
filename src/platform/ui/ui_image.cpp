/*
 * Turns an image component's settings into vertices, texture coordinates and colour for one rect.
 * PopulateMesh picks the sprite or a white pixel, optionally fits the rect to the sprite's aspect,
 * then hands over to a plain quad, a nine-slice grid or a partial fill. A partial fill trims a
 * quad for straight fills and builds a triangle fan for radial ones. The same sprite size serves
 * the aspect fit, the preferred size reported to layout and SetNativeSize, so the three agree.
 */
#include "platform/ui/ui_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_sprites.h"

namespace cw {

CW_REGISTER_COMPONENT(Image);

namespace {
constexpr float kUnitsPerPixelAt100 = 100.0f;

// The last two components of pixelRect() are used as width and height. A sprite 64 pixels wide at
// 200 pixels per unit gives 64 * (100 / 200) = 32 canvas units; a zero or negative density falls
// back to 100, which also avoids dividing by zero.
Vec2 SpriteSize(const Sprite& s) {
  const Vec4 r = s.pixelRect();
  const float ppu = s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : kUnitsPerPixelAt100;
  return Vec2(r.z, r.w) * (kUnitsPerPixelAt100 / ppu);
}

// The largest rect of the sprite's aspect inside `r`, placed by the pivot.
Rect FitAspect(const Rect& r, Vec2 spriteSize, Vec2 pivot) {
  // An empty sprite or rect has no usable aspect, so the rect goes back unchanged and the
  // divisions below never see a zero.
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) {
    return r;
  }
  const float aspect = spriteSize.x / spriteSize.y;
  Vec2 size(r.width, r.height);
  // A 200x100 rect with a square sprite is too wide (2 > 1), so the width drops to 100. The spare
  // 100 is then split by the pivot: 0.5 leaves 50 on each side, 0 keeps the image at the left
  // edge.
  if (r.width / r.height > aspect) {
    size.x = r.height * aspect;
  } else {
    size.y = r.width / aspect;
  }
  return {r.x + (r.width - size.x) * pivot.x, r.y + (r.height - size.y) * pivot.y, size.x, size.y};
}

Vec2 Rotate(Vec2 v, float degrees) {
  const float a = degrees * kDeg2Rad;
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d;
}

// Where a ray from `from` (inside or on the edge of the square [-1,1]^2) leaves it.
Vec2 RayToSquareEdge(Vec2 from, Vec2 dir) {
  constexpr float kEps = 1e-5f;
  float t = kInfinity;
  for (int i = 0; i < 2; ++i) {
    // The nearest side in the direction of travel wins. The epsilon matters when `from` lies on an
    // edge and the ray runs along it: rounding can leave a tiny component pointing outwards, which
    // would give t = 0 and collapse the ray to its start.
    if (dir[i] > kEps) t = std::min(t, (1.0f - from[i]) / dir[i]);
    if (dir[i] < -kEps) t = std::min(t, (-1.0f - from[i]) / dir[i]);
  }
  if (t == kInfinity) t = 0.0f;
  return from + dir * t;
}
}  // namespace

Vec2 Image::preferredSize() const {
  return sprite ? SpriteSize(*sprite) : Vec2(0.0f);
}

// Setting the size through the current anchors leaves the anchors alone; only the size delta
// absorbs the difference. Without a sprite the rect keeps its size.
void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rt = rectTransform();
  const Vec2 size = preferredSize();
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void Image::PopulateMesh(UiMesh& mesh, const Rect& rect, float /*pixelScale*/) const {
  const Sprite& s = sprite ? *sprite : *UiSprites::WhitePixel();
  mesh.texture = s.texture;
  const Vec4 uv = s.uv();
  const Color c = drawColor();
  Rect r = rect;
  // Sliced images are left out because their middle is meant to stretch with the rect. The white
  // pixel is left out too, so a plain colour fills the whole rect.
  if (preserveAspect && sprite && type != Type::Sliced) {
    r = FitAspect(rect, SpriteSize(*sprite), rectTransform().pivot());
  }
  switch (type) {
    case Type::Simple:
      mesh.AddRect(r, uv, c);
      break;
    case Type::Sliced:
      AddSliced(mesh, r, c);
      break;
    case Type::Filled:
      AddFilled(mesh, r, uv, c);
      break;
  }
}

void Image::AddSliced(UiMesh& mesh, const Rect& r, Color color) const {
  const Sprite& s = sprite ? *sprite : *UiSprites::WhitePixel();
  const Vec4 uv = s.uv();
  const Vec4 border = s.border;
  // With no border there is nothing to keep at a fixed size, so one quad over the whole rect does.
  // A missing sprite or texture also ends here, before the texture size is read below.
  if (!sprite || !s.texture || (border.x + border.y + border.z + border.w) <= 0.0f) {
    mesh.AddRect(r, uv, color);
    return;
  }
  const float ppu = s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : kUnitsPerPixelAt100;
  const float mult = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
  // Converts border pixels to canvas units: a 16 pixel border at 100 pixels per unit with a
  // multiplier of 2 becomes 8 units.
  const float unit = (kUnitsPerPixelAt100 / ppu) / mult;
  float left = border.x * unit, bottom = border.y * unit;
  float right = border.z * unit, top = border.w * unit;
  // A rect smaller than the corners shrinks them evenly.
  if (left + right > r.width && left + right > 0.0f) {
    // Borders of 30 and 10 in a rect 20 wide get k = 0.5 and become 15 and 5, so the two inner
    // grid lines meet instead of crossing.
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0.0f) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float tw = static_cast<float>(s.texture->width());
  const float th = static_cast<float>(s.texture->height());
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  // Texture coordinates use the unscaled border pixels. Resizing or shrinking the corners changes
  // how large they are drawn, not which part of the texture they show.
  const float us[4] = {uv.x, uv.x + border.x / tw, uv.z - border.z / tw, uv.z};
  const float vs[4] = {uv.y, uv.y + border.y / th, uv.w - border.w / th, uv.w};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      const Rect cell = Rect::MinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]});
      mesh.AddRect(cell, Vec4(us[x], vs[y], us[x + 1], vs[y + 1]), color);
    }
  }
}

void Image::AddFilled(UiMesh& mesh, const Rect& r, Vec4 uv, Color color) const {
  const float amount = Clamp01(fillAmount);
  if (amount <= 0.0f) return;
  // A full fill is the plain quad for every method, so the code below deals only with partial
  // amounts.
  if (amount >= 1.0f) {
    mesh.AddRect(r, uv, color);
    return;
  }
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      // Any origin other than Right counts as Left; the vertical case treats Top and Bottom the
      // same way.
      const bool fromRight = fillOrigin == static_cast<int>(OriginHorizontal::Right);
      const float w = r.width * amount;
      const float du = (uv.z - uv.x) * amount;
      if (fromRight) {
        // Position and texture are cut by the same share, so the sprite is cropped, not squeezed.
        // With amount 0.25 on a rect 200 wide and u from 0 to 1, the quad covers the last 50 units
        // and u runs from 0.75 to 1.
        mesh.AddRect({r.xMax() - w, r.y, w, r.height}, Vec4(uv.z - du, uv.y, uv.z, uv.w), color);
      } else {
        mesh.AddRect({r.x, r.y, w, r.height}, Vec4(uv.x, uv.y, uv.x + du, uv.w), color);
      }
      break;
    }
    case FillMethod::Vertical: {
      const bool fromTop = fillOrigin == static_cast<int>(OriginVertical::Top);
      const float h = r.height * amount;
      const float dv = (uv.w - uv.y) * amount;
      if (fromTop) {
        mesh.AddRect({r.x, r.yMax() - h, r.width, h}, Vec4(uv.x, uv.w - dv, uv.z, uv.w), color);
      } else {
        mesh.AddRect({r.x, r.y, r.width, h}, Vec4(uv.x, uv.y, uv.z, uv.y + dv), color);
      }
      break;
    }
    default:
      AddRadial(mesh, r, uv, color, amount);
      break;
  }
}

// Radial fills are built in the square [-1,1]^2 and mapped onto the rect, so a
// quarter of a full turn is exactly one quadrant whatever the rect's aspect.
void Image::AddRadial(UiMesh& mesh, const Rect& r, Vec4 uv, Color color, float amount) const {
  Vec2 centre(0.0f);
  Vec2 start(0.0f, -1.0f);
  float total = 360.0f;
  // fillOrigin is a plain int shared by all methods, so it is clamped before it indexes the
  // four-entry tables.
  const int origin = std::clamp(fillOrigin, 0, 3);
  const float turn = fillClockwise ? 1.0f : -1.0f;
  if (fillMethod == FillMethod::Radial360) {
    static const Vec2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // bottom, right, top, left
    start = kStarts[origin];
  } else if (fillMethod == FillMethod::Radial180) {
    static const Vec2 kCentres[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};  // bottom, left, top, right
    centre = kCentres[origin];
    total = 180.0f;
    // The fan pivots on the middle of an edge and starts along that edge. For Bottom and
    // clockwise, the inward direction (0, 1) turned by 90 degrees is (-1, 0), so the fill runs
    // from the left over the top to the right.
    start = Rotate(-centre, 90.0f * turn);
  } else {
    static const Vec2 kCorners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};  // bl, tl, tr, br
    centre = kCorners[origin];
    total = 90.0f;
    // The inward diagonal turned by 45 degrees lies along one side of the square. From the bottom
    // left corner, clockwise starts straight up and ends pointing right.
    start = Rotate(glm::normalize(-centre), 45.0f * turn);
  }
  // Clockwise turns are negative angles in y-up coordinates.
  const float sign = fillClockwise ? -1.0f : 1.0f;
  const float sweep = amount * total;
  const float startAngle = std::atan2(start.y, start.x) * kRad2Deg;

  // At most the centre, the start, four corners and the end: fixed arrays, no heap.
  std::array<std::pair<float, Vec2>, 4> corners{};
  std::size_t cornerCount = 0;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    const Vec2 d = corner - centre;
    // A quarter fill pivots on a corner, and that corner has no direction from itself.
    if (glm::dot(d, d) < 1e-8f) continue;
    const float angle = std::atan2(d.y, d.x) * kRad2Deg;
    // Distance from the start in the direction of the fill, so both directions can be compared
    // with the sweep and sorted the same way.
    const float offset = Wrap360(sign * (angle - startAngle));
    // Corners at either end of the sweep are dropped because the start and end rays already land
    // there; keeping them would add slivers of no area.
    if (offset > 1e-3f && offset < sweep - 1e-3f) corners[cornerCount++] = {offset, corner};
  }
  // An insertion sort puts the corners in sweep order, which the fan needs so that its outline
  // does not cross itself.
  for (std::size_t i = 1; i < cornerCount; ++i) {
    for (std::size_t j = i; j > 0 && corners[j].first < corners[j - 1].first; --j) {
      std::swap(corners[j], corners[j - 1]);
    }
  }

  const float endAngle = startAngle + sign * sweep;
  std::array<Vec2, 7> square{};
  std::size_t n = 0;
  // The fan's hub comes first, then the outline from start to end. A quarter of a full turn
  // clockwise from the bottom gives (0,0), (0,-1), (-1,-1), (-1,0): exactly the lower left
  // quadrant.
  square[n++] = centre;
  square[n++] = RayToSquareEdge(centre, Rotate(Vec2(1, 0), startAngle));
  for (std::size_t i = 0; i < cornerCount; ++i) square[n++] = corners[i].second;
  square[n++] = RayToSquareEdge(centre, Rotate(Vec2(1, 0), endAngle));

  std::array<Vec2, 7> points{}, uvs{};
  for (std::size_t i = 0; i < n; ++i) {
    // The same 0 to 1 position drives both the point in the rect and the texture coordinate, so
    // the visible part matches what the full quad would show there.
    const Vec2 t = (square[i] + Vec2(1.0f)) * 0.5f;
    points[i] = r.PointAt(t);
    uvs[i] = Vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
  }
  mesh.AddFan(std::span<const Vec2>(points.data(), n), std::span<const Vec2>(uvs.data(), n), color);
}

}  // namespace cw
