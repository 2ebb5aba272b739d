/*
 * Collects the Image of each direct child at Awake, shows one at a time and can repaint its
 * texture with a dashed outline. SetLineOn and DrawOutline look the image up through LineAt, so
 * the same index reaches the same picture in both. CurrentLines remembers the image last shown;
 * SetGreen and SetLineOff act on that one and do nothing before the first SetLineOn.
 */
#include "candles/hotwater/ui_hot_water_lines.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"
#include "platform/ui/ui_image.h"

namespace cw {
namespace {

constexpr float kStroke = 3.0f;  // pixels, half the line's width
constexpr float kDash = 11.0f;   // pixels on, then as many off
constexpr float kMargin = 8.0f;  // pixels kept clear round the picture

// A soft disc of `radius` pixels in `ink`, laid over what is there.
void Stamp(Texture2D& t, Vec2 at, float radius, Color ink) {
  const int x0 = static_cast<int>(std::floor(at.x - radius - 1.0f));
  const int y0 = static_cast<int>(std::floor(at.y - radius - 1.0f));
  const int span = static_cast<int>(radius * 2.0f) + 3;
  for (int y = y0; y <= y0 + span; ++y) {
    for (int x = x0; x <= x0 + span; ++x) {
      if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
      const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Coverage fades over one pixel at the rim: with radius 3, a pixel centre 2.5 away gets 1,
      // 3.0 away gets 0.5 and 3.5 away gets 0.
      const float a = std::clamp(radius + 0.5f - glm::length(centre - at), 0.0f, 1.0f) * ink.a;
      if (a <= 0.0f) continue;
      const Color was = t.GetPixel(x, y);
      Color c = was + (ink - was) * a;
      // Taking the larger alpha, not a sum, keeps overlapping stamps from building the
      // half-transparent edge up to opaque.
      c.a = std::max(was.a, a);
      t.SetPixel(x, y, c);
    }
  }
}

}  // namespace

void UiHotWaterLines::Awake() {
  lines.clear();
  for (Transform& child : transform()) {
    lines.emplace_back(child.gameObject().GetComponent<Image>());
  }
}

Image* UiHotWaterLines::LineAt(int index) const {
  if (lines.empty()) return nullptr;
  const int n = static_cast<int>(lines.size());
  // The second modulo handles negative indices: with 4 lines, -1 gives -1, then 3, and 4 gives 0.
  return lines[static_cast<std::size_t>(((index % n) + n) % n)].get();
}

void UiHotWaterLines::SetLineOn(int index) {
  Image* line = LineAt(index);
  if (line == nullptr) return;
  if (CurrentLines && CurrentLines.get() != line) CurrentLines->gameObject().SetActive(false);
  CurrentLines = Ref<Image>(line);
  CurrentLines->color = Color(1.0f, 1.0f, 1.0f, 1.0f);
  CurrentLines->gameObject().SetActive(true);
}

void UiHotWaterLines::SetGreen() {
  if (CurrentLines) CurrentLines->color = Color(0.0f, 1.0f, 0.0f, 1.0f);
}

void UiHotWaterLines::SetLineOff() {
  if (CurrentLines) CurrentLines->gameObject().SetActive(false);
}

void UiHotWaterLines::DrawOutline(int index, const std::vector<std::vector<Vec2>>& outlines) {
  Image* line = LineAt(index);
  Texture2D* t = line != nullptr && line->sprite ? line->sprite->texture.get() : nullptr;
  if (t == nullptr) return;
  std::fill(t->mutablePixels().begin(), t->mutablePixels().end(), std::uint8_t{0});
  // The bounds start inside out, so outlines without points give a negative size and leave the
  // picture blank.
  Vec2 lo(1e9f), hi(-1e9f);
  for (const auto& loop : outlines) {
    for (const Vec2& p : loop) lo = glm::min(lo, p), hi = glm::max(hi, p);
  }
  const Vec2 size = hi - lo;
  if (size.x <= 0.0f || size.y <= 0.0f) {
    t->Apply();
    return;
  }
  const Vec2 room(static_cast<float>(t->width()) - 2.0f * kMargin,
                  static_cast<float>(t->height()) - 2.0f * kMargin);
  // The tighter side sets the scale. A 256 by 256 picture has 240 by 240 of room, so a 2 by 1
  // outline is scaled by 120 and starts at (8, 68), centred in height.
  const float scale = std::min(room.x / size.x, room.y / size.y);
  const Vec2 offset = Vec2(kMargin) + (room - size * scale) * 0.5f;
  const auto pixel = [&](Vec2 p) { return offset + (p - lo) * scale; };
  // A soft dark edge first, so the white dashes read on a light table too.
  const Color shade(0.25f, 0.18f, 0.22f, 0.45f);
  for (const float radius : {kStroke + 2.0f, kStroke}) {
    const Color ink = radius > kStroke ? shade : Color::white();
    for (const auto& loop : outlines) {
      float travelled = 0.0f;
      for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = pixel(loop[i]);
        const Vec2 b = pixel(loop[(i + 1) % loop.size()]);
        const float length = glm::length(b - a);
        // The distance runs on across corners, so dashes bend round them: steps 0 to 10 are
        // stamped, 11 to 21 skipped. An edge of zero length is never entered, which also avoids
        // dividing by zero.
        for (float s = 0.0f; s < length; s += 1.0f, travelled += 1.0f) {
          if (std::fmod(travelled, kDash * 2.0f) < kDash)
            Stamp(*t, a + (b - a) * (s / length), radius, ink);
        }
      }
    }
  }
  t->Apply();
}

CW_REGISTER_COMPONENT(UiHotWaterLines);

}  // namespace cw
