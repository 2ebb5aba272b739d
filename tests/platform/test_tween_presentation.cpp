/*
 * Runs tweens on materials, UI elements and a light in a world stepped frame by frame, and checks
 * the values they write. A free function starts each tween, the returned handle sets its easing,
 * and Frames then moves time on. The first test reads values midway and at the end; the second
 * removes targets early and watches the handles go inactive.
 */
#include <gtest/gtest.h>

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_tweens.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/ui.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

// Linear tweens over 1 s at 30 fps: after 15 frames every value is halfway.
class PresentationTweenTest : public test::WorldTest {
 protected:
  // Initialised before the constructor body, which adds the Canvas to it. Ui() parents its
  // elements here.
  RectTransform& canvas = RectTransform::Create("Canvas");
  PresentationTweenTest() { canvas.gameObject().AddComponent<Canvas>(); }
  template <class T>
  T& Ui(const char* name) {
    return RectTransform::Create(name, &canvas.transform()).gameObject().AddComponent<T>();
  }
};

TEST_F(PresentationTweenTest, EveryKindIsHalfwayAtHalfTime) {
  auto material = Material::Create("Standard");
  material->SetFloat("_Fill", 0.0f);
  material->SetColor(Color(1, 0, 0, 1));
  Image& image = Ui<Image>("Image");
  image.fillAmount = 0.0f;
  CanvasGroup& group = Ui<CanvasGroup>("Group");
  RectTransform& rect = RectTransform::Of(image.gameObject());
  Light& light = GameObject::Create("Lamp").AddComponent<Light>();
  light.intensity = 0.0f;
  Text& label = Ui<Text>("Coins");

  const float d = 1.0f;
  // The ease is set on each tween because the halfway checks below would otherwise depend on the
  // default curve.
  DOFloat(material, "_Fill", 1.0f, d).SetEase(Ease::Linear);
  DOFade(material, 0.0f, d).SetEase(Ease::Linear);
  DOFade(image, 0.0f, d).SetEase(Ease::Linear);
  DOFillAmount(image, 1.0f, d).SetEase(Ease::Linear);
  DOFade(group, 0.0f, d).SetEase(Ease::Linear);
  DOAnchorPos(rect, Vec2(200, 100), d).SetEase(Ease::Linear);
  DOSizeDelta(rect, Vec2(300, 300), d).SetEase(Ease::Linear);
  DOIntensity(light, 2.0f, d).SetEase(Ease::Linear);
  DOCounter(label, 0, 20000, d, true).SetEase(Ease::Linear);
  // No frame has run yet: the counter writes its start value as soon as it is created.
  EXPECT_EQ(label.text, "0");
  Frames(15);
  EXPECT_NEAR(material->GetFloat("_Fill"), 0.5f, 1e-4f);
  EXPECT_NEAR(material->color().a, 0.5f, 1e-4f);
  EXPECT_NEAR(material->color().r, 1.0f, 1e-6f);  // fading keeps the colour
  EXPECT_NEAR(image.color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(image.fillAmount, 0.5f, 1e-4f);
  EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
  EXPECT_TRUE(VecEquals(rect.anchoredPosition(), Vec2(100, 50)));
  EXPECT_NEAR(light.intensity, 1.0f, 1e-4f);
  EXPECT_EQ(label.text, "10,000");
  Frames(15);
  EXPECT_EQ(label.text, "20,000");
  EXPECT_NEAR(image.fillAmount, 1.0f, 1e-6f);
}

TEST_F(PresentationTweenTest, TweensDieWithTheirTargets) {
  Image& image = Ui<Image>("Image");
  Tween fade = DOFade(image, 0.0f, 1.0f);
  auto material = Material::Create("Unlit");
  Tween glow = DOFloat(material, "_Glow", 1.0f, 1.0f);
  Frames(2);
  Destroy(image.gameObject());
  material.reset();  // released by its last owner
  Frames(3);         // under ASan: nothing touches freed memory
  // Only 5 of the 30 frames a one-second fade needs have passed, so it is inactive because its
  // image is gone, not because it finished.
  EXPECT_FALSE(fade.IsActive());
  Frames(30);  // the material tween runs out without a material to write to
  EXPECT_FALSE(glow.IsActive());
}

}  // namespace
}  // namespace cw
