/*
 * Builds one scene that puts lit meshes above a tray of UI widgets and keeps much of it moving by
 * itself. Build runs BuildWorld, for sky, fog, camera, lights and three rows of shapes, then
 * BuildUi, for the canvas and the tray's sections. Meshes turn through a per-frame component,
 * while fills, ticker and card run on endless back-and-forth tweens. Small helpers set defaults,
 * such as simple images and pickable labels, which the later builders override where they need
 * something else.
 */
#include "content/scenes/gallery.h"

#include <iterator>
#include <string>

#include "common/scene_kit.h"
#include "framework/ui/ui_kit.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/render/render_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_tweens.h"
#include "services/audio/audio_manager.h"

namespace cw::content {
namespace {

// Turns its object about Y.
class GallerySpinner : public Component {
  CW_COMPONENT(GallerySpinner)
 public:
  float degreesPerSecond = 25.0f;

 protected:
  void Update() override {
    // Scaled by frame time, so the speed does not depend on the frame rate: at 25 degrees per
    // second a full turn takes 14.4 seconds. It adds to the present rotation, so a tilt set by a
    // caller is not overwritten.
    transform().Rotate(Vec3(0.0f, degreesPerSecond * Time::deltaTime(), 0.0f));
  }
};
CW_REGISTER_COMPONENT(GallerySpinner);

std::shared_ptr<Material> Lit(Color color, float gloss, RenderMode mode = RenderMode::Opaque) {
  return LitMaterial(color, gloss, mode);
}

// Vertical stripes whose alpha alternates, for the alpha-test and premultiplied modes.
std::shared_ptr<Texture2D> Stripes() {
  auto t = std::make_shared<Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Integer division groups four pixels to a stripe: x 0 to 3 is opaque, 4 to 7 has alpha 0.1,
      // which makes eight stripes across 32 pixels.
      const bool on = (x / 4) % 2 == 0;
      t->SetPixel(x, y, on ? Color(1, 1, 1, 1) : Color(1, 1, 1, 0.1f));
    }
  }
  t->filterMode = FilterMode::Point;
  t->Apply();
  return t;
}

// A turning mesh object.
GameObject& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material, Vec3 position) {
  GameObject& go = AddMeshObject(name, std::move(mesh), std::move(material), position);
  go.AddComponent<GallerySpinner>();
  return go;
}

// The light row on a plate: a candle with a flame that glows, a wax candle
// beside a plain one of the same colour, and a block casting its shadow.
void BuildLightRow() {
  constexpr float kTop = -2.17f;  // the plate's upper face
  constexpr float kZ = -0.6f;
  // The plate is 0.06 thick and centred 0.03 under kTop. The standing pieces are raised by half
  // their height in the same way, such as 0.2 for the 0.4 candle, so a changed height needs a
  // changed offset.
  GameObject& plate =
      AddMeshObject("Shadow Plate", meshes::Cylinder(1.0f, 0.06f, 64, true),
                    Lit(Color(0.86f, 0.82f, 0.78f), 0.5f), Vec3(0.1f, kTop - 0.03f, kZ));
  plate.transform().SetLocalScale(Vec3(1.9f, 1.0f, 0.8f));
  plate.GetComponent<MeshRenderer>()->castShadows = false;

  const Color candle(0.95f, 0.80f, 0.62f);
  AddMeshObject("Flame Candle", meshes::Cylinder(0.14f, 0.4f, 32, true), Lit(candle, 0.35f),
                Vec3(-0.85f, kTop + 0.2f, kZ));
  auto fire = Lit(Color(1.0f, 0.78f, 0.35f), 0.0f);
  fire->SetColor("_EmissionColor", Color(2.2f, 1.2f, 0.35f));
  AddMeshObject("Glowing Flame", meshes::Sphere(0.08f, 16, 12), fire,
                Vec3(-0.85f, kTop + 0.53f, kZ))
      .transform()
      .SetLocalScale(Vec3(0.8f, 1.6f, 0.8f));
  // Same mesh size, colour and gloss as the plain candle next to it, so the material is the one
  // difference to see; keep the two in step.
  AddMeshObject("Wax Candle", meshes::Cylinder(0.18f, 0.42f, 40, true), WaxMaterial(candle, 0.35f),
                Vec3(-0.1f, kTop + 0.21f, kZ));
  AddMeshObject("Plain Candle", meshes::Cylinder(0.18f, 0.42f, 40, true), Lit(candle, 0.35f),
                Vec3(0.5f, kTop + 0.21f, kZ));
  // Its lower face floats 0.28 above the plate, which sets the shadow apart from the block.
  AddMeshObject("Shadow Block", meshes::Box(Vec3(0.28f, 0.28f, 0.28f)),
                Lit(Color(0.35f, 0.45f, 0.9f), 0.6f), Vec3(1.25f, kTop + 0.42f, kZ))
      .AddComponent<GallerySpinner>();
}

void BuildWorld() {
  RenderSettings::SetSkyGradient(Color(0.22f, 0.20f, 0.32f), Color(0.62f, 0.50f, 0.48f),
                                 Color(0.20f, 0.16f, 0.15f));
  RenderSettings::SetAmbientLight(Color(0.30f, 0.28f, 0.32f));
  RenderSettings::SetFog(true);
  // Equal to the middle colour of the sky gradient, so that distant shapes fade into the sky
  // behind them; change both together.
  RenderSettings::SetFogColor(Color(0.62f, 0.50f, 0.48f));
  RenderSettings::SetFogDensity(0.03f);

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  // The meshes sit in the upper half of the screen, above the UI tray.
  cameraObject.transform().SetPosition(Vec3(0.0f, -0.6f, -7.4f));
  cameraObject.transform().LookAt(Vec3(0.0f, -1.2f, 0.0f));
  cameraObject.AddComponent<Camera>().fieldOfView = 60.0f;

  GameObject& sun = GameObject::Create("Key Light");
  sun.transform().SetEulerAngles(Vec3(40.0f, 35.0f, 0.0f));
  Light& key = sun.AddComponent<Light>();
  key.type = LightType::Directional;
  key.color = Color(1.0f, 0.93f, 0.82f);
  key.intensity = 1.1f;

  GameObject& flame = GameObject::Create("Flame Light");
  flame.transform().SetPosition(Vec3(-1.2f, 1.6f, -1.2f));
  Light& glow = flame.AddComponent<Light>();
  glow.type = LightType::Point;
  glow.color = Color(1.0f, 0.72f, 0.45f);
  glow.intensity = 0.6f;
  glow.range = 4.0f;

  // Top row: opaque lit shapes. Bottom row: alpha test, transparent, premultiplied.
  AddMesh("Opaque Sphere", meshes::Sphere(0.55f, 32, 24), Lit(Color(0.85f, 0.2f, 0.15f), 0.8f),
          Vec3(-1.4f, 0.9f, 0.0f));
  // Points are radius and height, from the axis at the bottom to the axis at the top, which closes
  // the shape. The callback scales the radius by 0.94 to 1.06 in eight ridges around, so 0.45
  // varies from 0.423 to 0.477.
  const Vec2 profile[] = {{0.0f, 0.0f},  {0.42f, 0.0f},  {0.45f, 0.1f},
                          {0.38f, 1.0f}, {0.30f, 1.25f}, {0.0f, 1.3f}};
  AddMesh("Fluted Candle",
          meshes::Lathe(profile, 48, true,
                        [](float theta, float) { return 1.0f + 0.06f * std::cos(8.0f * theta); }),
          WaxMaterial(Color(0.97f, 0.86f, 0.62f), 0.35f), Vec3(0.0f, 0.25f, 0.0f));
  AddMesh("Star Mold", meshes::Extrude(Silhouette::Star(5, 0.6f, 0.28f), 0.25f, 0.06f, 3, 64),
          Lit(Color(0.35f, 0.45f, 0.9f), 0.6f), Vec3(1.4f, 0.9f, 0.0f));

  auto cutout = Lit(Color(0.3f, 0.75f, 0.4f), 0.4f, RenderMode::Cutout);
  cutout->SetMainTexture(Stripes());
  // Lies between the stripe alphas of 1 and 0.1, so the faint stripes are cut away and the others
  // stay solid.
  cutout->SetFloat("_Cutoff", 0.5f);
  AddMesh("Cutout Capsule", meshes::Capsule(0.35f, 1.2f, 24), cutout, Vec3(-1.4f, -0.9f, 0.0f));
  // An opaque block stands behind the glass so the blend can be seen.
  AddMesh("Block Behind Glass", meshes::Box(Vec3(0.3f, 0.7f, 0.3f)),
          Lit(Color(0.95f, 0.75f, 0.2f), 0.3f), Vec3(0.0f, -0.9f, 0.7f));
  AddMesh("Glass Cylinder", meshes::Cylinder(0.45f, 1.0f, 40, true),
          Lit(Color(0.55f, 0.8f, 1.0f, 0.35f), 0.9f, RenderMode::Transparent),
          Vec3(0.0f, -0.9f, 0.0f));
  AddMesh("Premultiplied Torus", meshes::Torus(0.45f, 0.16f, 48, 16),
          Lit(Color(0.9f, 0.5f, 0.8f, 0.6f), 0.7f, RenderMode::Premultiply),
          Vec3(1.4f, -0.9f, 0.0f))
      .transform()
      .SetEulerAngles(Vec3(-65.0f, 0.0f, 0.0f));
  BuildLightRow();
}

// --- the UI -----------------------------------------------------------------
// The kit's builders; the gallery sets each image's fill method itself and keeps its labels
// pickable, as its cases show them.
RectTransform& Panel(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 size, Vec2 position) {
  return uikit::Box(name, *parent, anchorMin, anchorMax, size, position);
}

// The type is reset to Simple whatever the kit chose, so callers that want Sliced or Filled have
// to set it on the returned image.
Image& AddImage(RectTransform& rect, std::shared_ptr<Sprite> sprite, Color color) {
  Image& image = uikit::AddImage(rect, std::move(sprite), color);
  image.type = Image::Type::Simple;
  return image;
}

Text& AddLabel(RectTransform& rect, const std::string& text, int size, Color color,
               TextAnchor alignment = TextAnchor::MiddleCenter) {
  Text& label = uikit::AddLabel(rect, text, size, color, alignment);
  label.raycastTarget = true;
  return label;
}

constexpr Color kInk = palette::kInk;
constexpr Color kCream = palette::kCream;
constexpr Color kWax = palette::kHoney;

void BuildFills(Transform& parent) {
  struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
  };
  const FillCase cases[] = {
      {"Horizontal", Image::FillMethod::Horizontal, 0},
      {"Vertical", Image::FillMethod::Vertical, 0},
      {"Radial 90", Image::FillMethod::Radial90, 0},
      {"Radial 180", Image::FillMethod::Radial180, 0},
      {"Radial 360", Image::FillMethod::Radial360, 2},
  };
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const float x = -400.0f + 200.0f * static_cast<float>(i);
    RectTransform& back = Panel(std::string(cases[i].name) + " Back", &parent, {0.5f, 0.5f},
                                {0.5f, 0.5f}, {150, 150}, {x, 180});
    AddImage(back, UiSprites::Circle(), Color(0.85f, 0.78f, 0.70f, 1.0f));
    // Anchors stretch the fill over its back, and the size of -16 takes 8 off each side: a 134
    // circle inside the 150 one, leaving a rim.
    RectTransform& fill =
        Panel(cases[i].name, &back.transform(), {0, 0}, {1, 1}, {-16, -16}, {0, 0});
    Image& image = AddImage(fill, UiSprites::Circle(), kWax);
    image.type = Image::Type::Filled;
    image.fillMethod = cases[i].method;
    image.fillOrigin = cases[i].origin;
    // The tween starts from this value, so the fill swings between 0.65 and 0.95. Its duration
    // grows with i, from 1.6 to 2.4 seconds, and the five drift out of step.
    image.fillAmount = 0.65f;
    // The fills breathe so the boundaries can be seen moving.
    DOFillAmount(image, 0.95f, 1.6f + 0.2f * static_cast<float>(i))
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    RectTransform& caption = Panel(std::string(cases[i].name) + " Caption", &back.transform(),
                                   {0.5f, 0.0f}, {0.5f, 0.0f}, {190, 40}, {0, -28});
    AddLabel(caption, cases[i].name, 26, kInk);
  }
}

void BuildButtons(Transform& parent) {
  struct ButtonCase {
    const char* label;
    qel::audio::Manager::Sound sound;
    Color color;
  };
  const ButtonCase cases[] = {
      {"Click", qel::audio::Manager::Sound::Button, kWax},
      {"Chime", qel::audio::Manager::Sound::BigStar, Color(0.45f, 0.62f, 0.95f, 1.0f)},
      {"Splash", qel::audio::Manager::Sound::Splash, Color(0.40f, 0.75f, 0.55f, 1.0f)},
  };
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const float x = -300.0f + 300.0f * static_cast<float>(i);
    RectTransform& rect = Panel(std::string(cases[i].label) + " Button", &parent, {0.5f, 0.5f},
                                {0.5f, 0.5f}, {260, 110}, {x, -10});
    Image& image = AddImage(rect, UiSprites::RoundedRect(), cases[i].color);
    image.type = Image::Type::Sliced;
    Button& button = rect.gameObject().AddComponent<Button>();
    button.transition = Button::Transition::Scale;
    // A copy, because the listener runs after the cases array has gone out of scope.
    const qel::audio::Manager::Sound sound = cases[i].sound;
    button.onClick.AddListener([sound] { qel::audio::Manager::Instance().PlaySound(sound); });
    RectTransform& label = Panel("Label", &rect.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Text& text = AddLabel(label, cases[i].label, 40, kCream);
    // The label covers the whole button and AddLabel made it pickable; switched off, it leaves the
    // pointer to the button's own image.
    text.raycastTarget = false;
    label.gameObject().AddComponent<Outline>().effectColor = Color(0, 0, 0, 0.35f);
  }
}

void BuildMaskAndFade(Transform& parent) {
  // A ticker of coins and stars sliding inside a masked window.
  RectTransform& window =
      Panel("Masked Window", &parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 120}, {-230, -180});
  AddImage(window, UiSprites::RoundedRect(), Color(0.30f, 0.22f, 0.18f, 1.0f)).type =
      Image::Type::Sliced;
  // Clips the strip, which is a child and more than twice as wide as the window.
  window.gameObject().AddComponent<RectMask2D>();
  RectTransform& strip =
      Panel("Ticker", &window.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 90}, {240, 0});
  for (int i = 0; i < 9; ++i) {
    RectTransform& icon = Panel("Icon", &strip.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {80, 80},
                                {50.0f + 100.0f * static_cast<float>(i), 0});
    AddImage(icon, i % 2 == 0 ? UiSprites::Coin() : UiSprites::Star(),
             i % 2 == 0 ? Color::white() : Color(1.0f, 0.85f, 0.3f, 1.0f));
  }
  // The strip is 480 wider than its 420 window, so 240 to either side is the exact travel: at both
  // ends a strip edge meets a window edge and no empty gap shows.
  DOAnchorPosX(strip, -240.0f, 3.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);

  // A card fading in and out through its canvas group.
  RectTransform& card =
      Panel("Fading Card", &parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 120}, {230, -180});
  AddImage(card, UiSprites::RoundedRect(), Color(0.98f, 0.80f, 0.45f, 1.0f)).type =
      Image::Type::Sliced;
  CanvasGroup& group = card.gameObject().AddComponent<CanvasGroup>();
  RectTransform& cardText = Panel("Label", &card.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  AddLabel(cardText, "Canvas group fade", 34, kInk);
  DOFade(group, 0.15f, 1.2f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void BuildSlider(Transform& parent) {
  // A slider the pointer can drag, with its value in a label beside it.
  Slider& slider = Slider::Build("Wax Slider", &parent, {560, 44});
  slider.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {560, 44}, {-120, -280});
  RectTransform& value =
      Panel("Slider Value", &parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 60}, {320, -280});
  Text& label = AddLabel(value, "", 36, kInk, TextAnchor::MiddleLeft);
  // The listener outlives this function, so it holds a Ref and tests it before use, in case the
  // label is gone by then.
  Ref<Text> labelRef = &label;
  slider.onValueChanged.AddListener([labelRef](float v) {
    if (labelRef) labelRef->text = FormatPattern("Wax {0:P0}", v);
  });
  // Set after the listener is added, so that the label, created empty, gets its first text: 0.65
  // shows as 65 percent.
  slider.SetValue(0.65f);
}

void BuildUi() {
  RectTransform& root = RectTransform::Create("Canvas");
  root.gameObject().AddComponent<Canvas>();

  RectTransform& title = Panel("Title", &root.transform(), {0, 1}, {1, 1}, {0, 200}, {0, -110});
  AddLabel(title, "Candlewright Gallery", 76, kCream).gameObject().AddComponent<Outline>();
  RectTransform& sizes = Panel("Sizes", &root.transform(), {0, 1}, {1, 1}, {-80, 110}, {0, -230});
  // This text and the one below name their own font size, so a change of size means a change of
  // wording.
  AddLabel(sizes, "Text at 48 px, and 12,345 coins", 48, kCream);
  RectTransform& small = Panel("Small", &root.transform(), {0, 1}, {1, 1}, {-80, 60}, {0, -300});
  AddLabel(small, "and at 28 px: fills, buttons, a mask, a fade and a slider below", 28,
           Color(0.95f, 0.90f, 0.85f, 0.9f));

  // Full width less 60, 640 high and centred 350 above the bottom edge, so it spans 30 to 670. The
  // sections place themselves around its centre, from the fills at y 180 down to the slider at
  // -280, inside the 320 on either side.
  RectTransform& tray = Panel("Tray", &root.transform(), {0, 0}, {1, 0}, {-60, 640}, {0, 350});
  AddImage(tray, UiSprites::RoundedRect(), Color(0.99f, 0.95f, 0.88f, 0.93f)).type =
      Image::Type::Sliced;
  BuildFills(tray.transform());
  BuildButtons(tray.transform());
  BuildMaskAndFade(tray.transform());
  BuildSlider(tray.transform());
}

void Build() {
  BuildWorld();
  BuildUi();
}

}  // namespace

void RegisterGalleryScene() {
  SceneManager::RegisterScene(kGalleryScene, Build);
}

}  // namespace cw::content
