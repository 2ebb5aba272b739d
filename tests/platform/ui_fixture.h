#pragma once
// A world with one screen canvas and helpers to build, draw and poke UI elements.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/ui/ui.h"
#include "support/world_fixture.h"

namespace cw::test {

class UiTest : public WorldTest {
 protected:
  UiTest() {
    Screen::SetSize(1080, 1920);
    canvasObject = &GameObject::Create("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
  }

  static void Screen(int w, int h) { Screen::SetSize(w, h); }

  // A child with fixed anchors, pivot, size and position.
  RectTransform& Element(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                         Vec2 pivot, Vec2 sizeDelta, Vec2 position = Vec2(0)) {
    RectTransform& rt = RectTransform::Create(name, parent != nullptr ? parent : Root());
    rt.SetPivot(pivot);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetSizeDelta(sizeDelta);
    rt.SetAnchoredPosition(position);
    return rt;
  }

  // A centred image of a size at a canvas position relative to the centre.
  Image& Box(const std::string& name, Vec2 size, Vec2 position = Vec2(0),
             Transform* parent = nullptr) {
    RectTransform& rt = Element(name, parent, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), size, position);
    return rt.gameObject().AddComponent<Image>();
  }

  Transform* Root() { return &canvasObject->transform(); }

  UiDrawList Draw() {
    UiDrawList list;
    UiOverlay::BuildDrawList(list);
    return list;
  }

  static Rect Bounds(const UiBatch& b) {
    Vec2 lo(kInfinity), hi(-kInfinity);
    for (const UiVertex& v : b.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    return Rect::MinMax(lo, hi);
  }

  // A tap: press in one frame, release in the next.
  void Tap(Vec2 p) {
    InputInjector::PointerDown(0, p);
    Frames(1);
    InputInjector::PointerUp(0, p);
    Frames(1);
  }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace cw::test
