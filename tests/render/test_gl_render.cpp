// The OpenGL backend, drawing for real (SDL_VIDEODRIVER=offscreen gives an EGL context on
// Mesa's software rasteriser): known scenes are drawn, read back, and chosen pixels checked.
// Without a GL context every test here is skipped with the reason.
//
// Every test draws at the medium quality level. Light adds up in linear space, so expected
// colours that mix are worked out in linear light and shown in sRGB; most tests turn the tone
// map and the glow off to check exact colours, the tests of those turn them on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/gl/gl_backend.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/color_space.h"
#include "platform/render/render.h"
#include "platform/render/render_quality.h"
#include "platform/sdl/sdl_window.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

constexpr int kSize = 64;

// A square in the XY plane facing -Z (towards a camera looking along +Z), uv 0..1 left to right
// and bottom to top.
std::shared_ptr<Mesh> Quad(float halfSize) {
  auto m = Mesh::Create("Quad");
  const float s = halfSize;
  m->SetVertices({{-s, -s, 0}, {s, -s, 0}, {s, s, 0}, {-s, s, 0}});
  m->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  m->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  m->SetTriangles({0, 2, 1, 0, 3, 2});
  return m;
}

std::shared_ptr<Material> Flat(Color color, RenderMode mode = RenderMode::Opaque) {
  auto m = Material::Create("Unlit");
  m->SetColor(color);
  m->SetRenderMode(mode);
  return m;
}

class GlRenderTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.width = kSize;
    options.height = kSize;
    options.visible = false;
    options.resizable = false;
    options.aspect = 0.0f;  // square pictures
    std::string error;
    window_ = SdlWindow::Create(options, &error);
    if (!window_) GTEST_SKIP() << "no window for OpenGL: " << error;
    auto backend = GlBackend::Create(&error);
    if (!backend) GTEST_SKIP() << "no OpenGL 3.3 core context: " << error;
    gl_ = backend.get();
    world().GetService<RenderSystem>().SetBackend(std::move(backend));
    ASSERT_EQ(Screen::width(), window_->drawableWidth());
    RenderQuality::SetLevel(QualityLevel::Medium);
    RenderSettings::SetAmbientLight(Color::black());
    RenderSettings::SetToneMapping(ToneMapping::None);
    RenderSettings::SetBloom(1.0f, 0.0f);
  }

  void TearDown() override {
    // GPU objects go while the context still exists.
    if (gl_ != nullptr) world().GetService<RenderSystem>().SetBackend(nullptr);
    window_.reset();
    RenderQuality::SetLevel(QualityLevel::Medium);
  }

  // A linear-light colour as the screen shows it.
  static Color Shown(Color linear) { return LinearToSrgb(linear); }

  Camera& MakeCamera(Vec3 position = Vec3(0, 0, -3), Color background = Color::black()) {
    GameObject& go = GameObject::Create("Camera");
    go.transform().SetPosition(position);
    go.transform().LookAt(position + Vec3(0, 0, 1));
    Camera& c = go.AddComponent<Camera>();
    c.clearFlags = CameraClearFlags::SolidColor;
    c.backgroundColor = background;
    return c;
  }

  MeshRenderer& Draw(const std::string& name, std::shared_ptr<Mesh> mesh,
                     std::shared_ptr<Material> material, Vec3 position) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    MeshRenderer& r = go.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(std::move(material));
    return r;
  }

  // One frame, then the screen as drawn (before it is presented).
  CapturedImage Frame() {
    Frames(1);
    return RenderCapture::CaptureScreen();
  }

  static void ExpectColor(const CapturedImage& image, int x, int yFromTop, Color expected,
                          float tolerance = 3.0f / 255.0f) {
    const Color c = image.GetPixel(x, yFromTop);
    EXPECT_NEAR(c.r, expected.r, tolerance) << "red at " << x << "," << yFromTop;
    EXPECT_NEAR(c.g, expected.g, tolerance) << "green at " << x << "," << yFromTop;
    EXPECT_NEAR(c.b, expected.b, tolerance) << "blue at " << x << "," << yFromTop;
  }

  std::unique_ptr<SdlWindow> window_;
  GlBackend* gl_ = nullptr;
};

TEST_F(GlRenderTest, LitSideOfASphereIsBrighterThanItsDarkSide) {
  MakeCamera();
  auto white = Material::Create("Standard");
  white->SetFloat("_Glossiness", 0.2f);
  Draw("Ball", meshes::Sphere(1.0f, 32, 24), white, Vec3(0));
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetForward(Vec3(-1, 0, 0));  // shines from +X (the right of the picture)
  Light& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;

  const CapturedImage image = Frame();
  ASSERT_EQ(image.width, kSize);
  const float lit = image.GetPixel(48, 32).r;
  const float dark = image.GetPixel(16, 32).r;
  EXPECT_GT(lit, 0.5f);
  EXPECT_LT(dark, 0.05f) << "no ambient light, no light from the left";
  ExpectColor(image, 1, 1, Color::black());  // beside the ball: the background

  // A point light on the left side lights that side instead, and only within its range.
  light.SetEnabled(false);
  GameObject& lamp = GameObject::Create("Lamp");
  lamp.transform().SetPosition(Vec3(-2, 0, -0.5f));
  Light& point = lamp.AddComponent<Light>();
  point.range = 6.0f;
  const CapturedImage byLamp = Frame();
  EXPECT_GT(byLamp.GetPixel(16, 32).r, byLamp.GetPixel(48, 32).r + 0.2f);
  point.range = 0.5f;
  EXPECT_LT(Frame().GetPixel(16, 32).r, 0.02f);
}

TEST_F(GlRenderTest, FrontFacesDrawAndBackFacesAreCulled) {
  MakeCamera();
  auto green = Flat(Color::green());
  MeshRenderer& quad = Draw("Quad", Quad(1.0f), green, Vec3(0));
  ExpectColor(Frame(), 32, 32, Color::green());
  // Turned round, the quad shows its back: culled.
  quad.transform().SetEulerAngles(Vec3(0, 180, 0));
  ExpectColor(Frame(), 32, 32, Color::black());
  green->SetCullMode(CullMode::Off);
  ExpectColor(Frame(), 32, 32, Color::green());
  // Closed meshes from the mesh builders show their outside: seen from within, a box shows
  // nothing.
  quad.gameObject().SetActive(false);
  MeshRenderer& box = Draw("Box", meshes::Box(Vec3(1.0f)), Flat(Color::blue()), Vec3(0));
  ExpectColor(Frame(), 32, 32, Color::blue());
  box.transform().SetPosition(Vec3(0, 0, -3));
  box.transform().SetLocalScale(Vec3(3.0f));
  ExpectColor(Frame(), 32, 32, Color::black());
  ExpectColor(Frame(), 2, 2, Color::black());
}

TEST_F(GlRenderTest, TransparentSurfacesBlendBackToFront) {
  MakeCamera();
  // Added nearest first, so drawing in scene order would be wrong.
  Draw("Green", Quad(2.0f), Flat(Color(0, 1, 0, 0.5f), RenderMode::Transparent), Vec3(0, 0, 0));
  Draw("Blue", Quad(2.0f), Flat(Color(0, 0, 1, 0.5f), RenderMode::Transparent), Vec3(0, 0, 1));
  Draw("Red", Quad(2.0f), Flat(Color::red()), Vec3(0, 0, 2));
  // green * 0.5 + (blue * 0.5 + red * 0.5) * 0.5, in linear light
  ExpectColor(Frame(), 32, 32, Shown(Color(0.25f, 0.5f, 0.25f)));

  // Premultiplied: colour times alpha, added over what is behind it times (1 - alpha).
  FindGameObject("Green")->SetActive(false);
  FindGameObject("Blue")->GetComponent<MeshRenderer>()->sharedMaterial()->SetRenderMode(
      RenderMode::Premultiply);
  ExpectColor(Frame(), 32, 32, Shown(Color(0.5f, 0.0f, 0.5f)));
  // Additive: colour times alpha added.
  FindGameObject("Blue")->GetComponent<MeshRenderer>()->sharedMaterial()->SetRenderMode(
      RenderMode::Additive);
  ExpectColor(Frame(), 32, 32, Shown(Color(1.0f, 0.0f, 0.5f)));
}

TEST_F(GlRenderTest, FogFadesDistantSurfacesTowardsTheFogColour) {
  MakeCamera(Vec3(0, 0, -10));
  Draw("Wall", Quad(20.0f), Flat(Color::white()), Vec3(0));
  ExpectColor(Frame(), 32, 32, Color::white());
  const Color fog(0.2f, 0.4f, 0.6f);
  RenderSettings::SetFog(true);
  RenderSettings::SetFogColor(fog);
  RenderSettings::SetFogDensity(0.1f);
  // exp2 fog: visibility exp(-(0.1 * 10)^2) at the centre.
  const float visible = std::exp(-1.0f);
  ExpectColor(Frame(), 32, 32, Shown(Lerp(SrgbToLinear(fog), Color::white(), visible)),
              4.0f / 255.0f);
}

TEST_F(GlRenderTest, SkyGradientRunsFromTopToBottom) {
  Camera& camera = MakeCamera();
  camera.clearFlags = CameraClearFlags::Skybox;
  camera.fieldOfView = 90.0f;
  const Color top(0, 0, 1), horizon(1, 1, 1), bottom(0.5f, 0, 0);
  RenderSettings::SetSkyGradient(top, horizon, bottom);
  const CapturedImage image = Frame();
  ExpectColor(image, 32, 32, horizon, 0.06f);
  ExpectColor(image, 32, kSize - 1, bottom, 0.02f);
  EXPECT_GT(image.GetPixel(32, 0).b, image.GetPixel(32, 0).r + 0.4f)
      << "the top is mostly the top colour";
  RenderSettings::SetSkyMode(SkyMode::SolidColor);
  RenderSettings::SetSkyColor(Color(0.3f, 0.6f, 0.9f));
  ExpectColor(Frame(), 5, 5, Color(0.3f, 0.6f, 0.9f));
}

TEST_F(GlRenderTest, RenderTextureCaptureHasRowsTopDown) {
  Camera& photo = MakeCamera(Vec3(0, 0, -3), Color::green());
  photo.targetTexture = RenderTexture::Create(32, 16);
  // A red band over the upper half of the picture only.
  Draw("Band", Quad(1.0f), Flat(Color::red()), Vec3(0, 1.0f, 0))
      .transform()
      .SetLocalScale(Vec3(10, 1, 1));
  const CapturedImage screen = Frame();
  // The photo camera does not draw on screen.
  ExpectColor(screen, 32, 32, Color::black());

  const CapturedImage image = RenderCapture::Capture(*photo.targetTexture);
  ASSERT_EQ(image.width, 32);
  ASSERT_EQ(image.height, 16);
  ExpectColor(image, 16, 1, Color::red());
  ExpectColor(image, 16, 14, Color::green());
  EXPECT_NEAR(image.GetPixel(16, 14).a, 1.0f, 1e-3f);

  const std::vector<CapturedImage> chain = RenderCapture::MipChain(image);
  ASSERT_EQ(chain.size(), 6u);  // 32x16 .. 1x1
  EXPECT_EQ(chain[1].width, 16);
  EXPECT_EQ(chain[5].width, 1);
  EXPECT_EQ(chain[5].height, 1);

  // The capture can be shown again as a texture.
  auto texture = RenderCapture::ToTexture(image);
  EXPECT_NEAR(texture->GetPixel(16, 15).r, 1.0f, 1e-3f) << "texture row 15 is the top";

  // Sampling the render texture in another camera's material.
  Camera& screenCamera = MakeCamera(Vec3(0, 0, -3));
  screenCamera.cullingMask = 1u << 4;
  auto shown = Flat(Color::white());
  shown->SetTexture("_MainTex", photo.targetTexture);
  MeshRenderer& board = Draw("Board", Quad(3.0f), shown, Vec3(0, 0, 0));
  board.gameObject().SetLayer(4);
  photo.cullingMask = ~(1u << 4);
  const CapturedImage shot = Frame();
  ExpectColor(shot, 32, 2, Color::red());
  ExpectColor(shot, 32, 60, Color::green());
}

TEST_F(GlRenderTest, UiBatchesBlendAndClip) {
  auto quad = [](Vec4 rect, Color color, Vec4 clip, std::shared_ptr<Texture2D> texture,
                 bool alphaOnly) {
    UiBatch b;
    b.texture = std::move(texture);
    b.alphaOnlyTexture = alphaOnly;
    b.clip = clip;
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.z, y1 = rect.y + rect.w;
    b.vertices = {{{x0, y0}, {0, 0}, color},
                  {{x1, y0}, {1, 0}, color},
                  {{x1, y1}, {1, 1}, color},
                  {{x0, y1}, {0, 1}, color}};
    b.indices = {0, 1, 2, 0, 2, 3};
    return b;
  };
  // An atlas whose alpha is half everywhere and whose colour is black: alpha-only sampling
  // keeps the vertex colour and takes only the alpha.
  auto atlas = std::make_shared<Texture2D>(2, 2, Color(0, 0, 0, 0.5f));
  world().GetService<RenderSystem>().AddOverlaySource([&](UiDrawList& list) {
    // White over the whole screen, clipped to the left half.
    list.batches.push_back(quad({0, 0, 64, 64}, Color::white(), {0, 0, 32, 64}, nullptr, false));
    // Red text-like quad over the top half.
    list.batches.push_back(quad({0, 32, 64, 32}, Color::red(), {}, atlas, true));
    // An index past the vertices: not drawn.
    UiBatch broken = quad({0, 0, 64, 64}, Color::blue(), {}, nullptr, false);
    broken.indices.push_back(7);
    broken.indices.push_back(0);
    broken.indices.push_back(1);
    list.batches.push_back(broken);
  });
  const CapturedImage image = Frame();
  ExpectColor(image, 10, 50, Color::white());
  ExpectColor(image, 50, 50, Color::black());  // clipped away
  ExpectColor(image, 50, 10, Color(0.5f, 0, 0));
  ExpectColor(image, 10, 10, Color(1.0f, 0.5f, 0.5f));
  EXPECT_TRUE(Logged(LogLevel::Error, "UI batch"));
}

TEST_F(GlRenderTest, ShadersFromTheRegistryGetMaterialValues) {
  ShaderDesc bands;
  bands.name = "Test/Bands";
  bands.vertexSource = R"(
void main() { gl_Position = cw_MatrixVP * (cw_ObjectToWorld * vec4(cw_Position, 1.0)); }
)";
  bands.fragmentSource = R"(
uniform float _Levels[4];
uniform float _Gain;
uniform vec4 _Base;
void main() {
  float v = _Levels[2] * _Gain;
#ifdef BANDS_GREEN
  cw_FragColor = vec4(_Base.r, v, 0.0, 1.0);
#else
  cw_FragColor = vec4(v, 0.0, _Base.b, 1.0);
#endif
}
)";
  bands.floats["_Gain"] = 1.0f;
  ShaderRegistry::Register(bands);

  MakeCamera();
  auto m = Material::Create("Test/Bands");
  const float levels[] = {0.1f, 0.2f, 0.6f, 0.9f};
  m->SetFloatArray("_Levels", levels);
  m->SetVector("_Base", Vec4(0.2f, 0.0f, 0.4f, 1.0f));
  Draw("Quad", Quad(3.0f), m, Vec3(0));
  // What a shader writes is linear light.
  ExpectColor(Frame(), 32, 32, Shown(Color(0.6f, 0, 0.4f)));
  m->SetFloat("_Gain", 0.5f);
  m->EnableKeyword("BANDS_GREEN");
  ExpectColor(Frame(), 32, 32, Shown(Color(0.2f, 0.3f, 0)));

  // A shader that does not compile draws in magenta, and says why once.
  ShaderDesc broken = bands;
  broken.name = "Test/Broken";
  broken.fragmentSource = "void main() { this is not glsl; }";
  ShaderRegistry::Register(broken);
  m->SetShader("Test/Broken");
  ExpectColor(Frame(), 32, 32, Color::magenta());
  EXPECT_TRUE(Logged(LogLevel::Error, "Test/Broken"));
  ClearLogs();
  Frame();
  EXPECT_FALSE(Logged(LogLevel::Error, "Test/Broken"));
}

TEST_F(GlRenderTest, TexturesUploadWhenAppliedAndMeshesWhenEdited) {
  MakeCamera();
  // A 256 x 1 gradient written pixel by pixel.
  auto ramp = std::make_shared<Texture2D>(256, 1);
  for (int i = 0; i < 256; ++i) {
    ramp->SetPixel(i, 0, Color(static_cast<float>(i) / 255.0f, 0.0f, 1.0f - i / 255.0f));
  }
  ramp->Apply();
  auto m = Flat(Color::white());
  m->SetMainTexture(ramp);
  auto quad = Quad(1.8f);  // about the whole screen
  Draw("Ramp", quad, m, Vec3(0));
  CapturedImage image = Frame();
  EXPECT_LT(image.GetPixel(2, 32).r, 0.1f);
  EXPECT_GT(image.GetPixel(2, 32).b, 0.9f);
  EXPECT_GT(image.GetPixel(61, 32).r, 0.9f);
  EXPECT_NEAR(image.GetPixel(32, 32).r, 0.5f, 0.05f);

  const std::uint64_t meshUploads = gl_->meshUploads();
  const std::uint64_t textureUploads = gl_->textureUploads();
  Frame();
  Frame();
  EXPECT_EQ(gl_->meshUploads(), meshUploads);
  EXPECT_EQ(gl_->textureUploads(), textureUploads);

  for (int i = 0; i < 256; ++i) ramp->SetPixel(i, 0, Color::green());
  ramp->Apply();
  quad->SetColor(Color(1, 1, 1, 1));
  quad->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
  image = Frame();
  EXPECT_EQ(gl_->textureUploads(), textureUploads + 1);
  EXPECT_EQ(gl_->meshUploads(), meshUploads + 1);
  ExpectColor(image, 32, 32, Color(0, 0.5f, 0));
}

TEST_F(GlRenderTest, AMeshEditedInOneRangeSendsOnlyThoseVertices) {
  MakeCamera();
  // Two quads side by side in one mesh; only the right one moves away.
  auto mesh = Mesh::Create("Two Quads");
  mesh->SetVertices({{-1.8f, -1, 0},
                     {0, -1, 0},
                     {0, 1, 0},
                     {-1.8f, 1, 0},
                     {0, -1, 0},
                     {1.8f, -1, 0},
                     {1.8f, 1, 0},
                     {0, 1, 0}});
  mesh->SetTriangles({0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6});
  Draw("Quads", mesh, Flat(Color::green()), Vec3(0));
  CapturedImage image = Frame();
  ExpectColor(image, 48, 32, Color::green());
  const std::uint64_t sent = gl_->meshVerticesUploaded();
  for (std::size_t i = 4; i < 8; ++i) mesh->mutableVertices()[i].y += 50.0f;
  mesh->MarkVerticesModified(4, 4);
  image = Frame();
  EXPECT_EQ(gl_->meshVerticesUploaded(), sent + 4);
  EXPECT_LT(image.GetPixel(48, 32).g, 0.5f);
  ExpectColor(image, 16, 32, Color::green());
  // A whole-mesh edit sends everything again.
  mesh->MarkModified();
  Frame();
  EXPECT_EQ(gl_->meshVerticesUploaded(), sent + 4 + 8);
}

TEST_F(GlRenderTest, SpritesAndTrailsDrawInTheWorld) {
  MakeCamera();
  auto texture = std::make_shared<Texture2D>(100, 100, Color::red());
  GameObject& go = GameObject::Create("Sprite");
  SpriteRenderer& sprite = go.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite::Create(texture);  // 1 x 1 unit at 100 pixels per unit
  sprite.color = Color(1, 1, 1, 0.5f);
  const CapturedImage image = Frame();
  ExpectColor(image, 32, 32, Shown(Color(0.5f, 0, 0)));
  ExpectColor(image, 2, 2, Color::black());
  // Seen from behind it still shows (sprites are two-sided), flipped.
  go.transform().SetEulerAngles(Vec3(0, 180, 0));
  ExpectColor(Frame(), 32, 32, Shown(Color(0.5f, 0, 0)));
  go.SetActive(false);

  // A trail left by an object moving from left to right along the middle of the picture.
  GameObject& spark = GameObject::Create("Spark");
  TrailRenderer& trail = spark.AddComponent<TrailRenderer>();
  trail.widthMultiplier = 0.3f;
  trail.endColor = Color::white();
  for (int i = 0; i <= 10; ++i) {
    spark.transform().SetPosition(Vec3(-1.5f + 0.3f * static_cast<float>(i), 0, 0));
    Frames(1);
  }
  const CapturedImage trailImage = RenderCapture::CaptureScreen();
  ExpectColor(trailImage, 12, 32, Color::white());
  ExpectColor(trailImage, 50, 32, Color::white());
  ExpectColor(trailImage, 32, 10, Color::black());
}

TEST_F(GlRenderTest, CamerasDrawInDepthOrderIntoTheirRectangles) {
  Camera& left = MakeCamera(Vec3(0, 0, -3), Color::red());
  left.rect = Vec4(0, 0, 0.5f, 1);
  Camera& right = MakeCamera(Vec3(0, 0, -3), Color::blue());
  right.rect = Vec4(0.5f, 0, 0.5f, 1);
  Camera& over = MakeCamera(Vec3(0, 0, -3));
  over.clearFlags = CameraClearFlags::DepthOnly;
  over.depth = 1.0f;
  over.cullingMask = 1u << 2;
  Draw("OnTop", Quad(0.3f), Flat(Color::white()), Vec3(0, 0, 1)).gameObject().SetLayer(2);
  const CapturedImage image = Frame();
  ExpectColor(image, 8, 8, Color::red());
  ExpectColor(image, 56, 8, Color::blue());
  ExpectColor(image, 32, 32, Color::white());
  // Disabling a camera leaves its part of the screen black.
  right.SetEnabled(false);
  ExpectColor(Frame(), 56, 8, Color::black());
}

TEST_F(GlRenderTest, FilmicToneMapKeepsAuthoredColoursAndRollsOffHighlights) {
  MakeCamera();
  auto m = Flat(Color(0.5f, 0.5f, 0.5f));
  Draw("Quad", Quad(3.0f), m, Vec3(0));
  RenderSettings::SetToneMapping(ToneMapping::Filmic);
  // A middle colour shows as authored.
  ExpectColor(Frame(), 32, 32, Color(0.5f, 0.5f, 0.5f));

  // Light above white: clipped without the tone map, rolled off (as the CPU curve says) with it.
  m->SetColor(Color::white());
  m->SetColor("_EmissionColor", Color(1.0f, 0.5f, 0.2f));
  const Color sum = Color::white() + SrgbToLinear(Color(1.0f, 0.5f, 0.2f));
  ExpectColor(Frame(), 32, 32, Shown(FilmicToneMap(sum)), 4.0f / 255.0f);
  RenderSettings::SetToneMapping(ToneMapping::None);
  ExpectColor(Frame(), 32, 32, Color::white());
  // Exposure scales the light before the curve.
  RenderSettings::SetToneMapping(ToneMapping::Filmic);
  RenderSettings::SetExposure(0.25f);
  ExpectColor(Frame(), 32, 32, Shown(FilmicToneMap(sum * 0.25f)), 4.0f / 255.0f);

  // A render texture (a photo) is tone mapped in the same way and stores sRGB.
  auto target = RenderTexture::Create(16, 16);
  Camera& photo = MakeCamera();
  photo.targetTexture = target;
  Frames(1);
  const CapturedImage shot = RenderCapture::Capture(*target);
  ExpectColor(shot, 8, 8, Shown(FilmicToneMap(sum * 0.25f)), 4.0f / 255.0f);
}

TEST_F(GlRenderTest, BrightSurfacesGlowBeyondTheirEdges) {
  MakeCamera();
  auto hot = Flat(Color::white());
  hot->SetColor("_EmissionColor", Color(1, 1, 1));
  Draw("Flame", Quad(0.3f), hot, Vec3(0));
  // The quad covers about the middle 8 pixels; 12 pixels out is background.
  ExpectColor(Frame(), 32, 32 - 12, Color::black());
  RenderSettings::SetBloom(0.5f, 1.0f);
  const CapturedImage glowing = Frame();
  EXPECT_GT(glowing.GetPixel(32, 32 - 12).r, 0.05f) << "the glow spreads past the edge";
  EXPECT_LT(glowing.GetPixel(2, 2).r, glowing.GetPixel(32, 32 - 12).r) << "and fades further out";
  // The quality switch turns it off.
  RenderFeatures features = RenderQuality::features();
  features.bloom = false;
  RenderQuality::SetFeatures(features);
  ExpectColor(Frame(), 32, 32 - 12, Color::black());
}

TEST_F(GlRenderTest, MainDirectionalLightCastsShadowsOnReceivers) {
  // Looking down at a floor; the sun straight above; a board floating over the middle.
  Camera& camera = MakeCamera(Vec3(0, 5, 0));
  camera.transform().LookAt(Vec3(0, 0, 0), Vec3(0, 0, 1));
  RenderSettings::SetShadowStrength(1.0f);
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetForward(Vec3(0, -1, 0));
  sun.AddComponent<Light>().type = LightType::Directional;
  MeshRenderer& floor =
      Draw("Floor", meshes::Box(Vec3(6.0f, 0.1f, 6.0f)), Material::Create("Standard"), Vec3(0));
  MeshRenderer& board = Draw("Board", meshes::Box(Vec3(1.0f, 0.1f, 1.0f)),
                             Material::Create("Standard"), Vec3(0, 1.0f, 0));
  board.receiveShadows = false;
  // The board is drawn in the middle; its shadow cannot be seen there. Move it out of the
  // picture (above the camera): it still casts.
  board.transform().SetPosition(Vec3(0, 5.5f, 0));
  const float lit = Frame().GetPixel(5, 5).r;
  const float shaded = Frame().GetPixel(32, 32).r;
  EXPECT_GT(lit, 0.5f);
  EXPECT_LT(shaded, 0.1f) << "a caster outside the camera's view still shadows the floor";
  board.castShadows = false;
  EXPECT_GT(Frame().GetPixel(32, 32).r, lit - 0.02f);
  board.castShadows = true;
  floor.receiveShadows = false;
  EXPECT_GT(Frame().GetPixel(32, 32).r, lit - 0.02f);
  floor.receiveShadows = true;
  EXPECT_LT(Frame().GetPixel(32, 32).r, 0.1f);
  // The map is kept between frames while nothing moves; a caster that moves takes its shadow.
  board.transform().SetPosition(Vec3(2.0f, 5.5f, 0));
  EXPECT_GT(Frame().GetPixel(32, 32).r, lit - 0.02f) << "the old shadow is gone";
  board.transform().SetPosition(Vec3(0, 5.5f, 0));
  // Every filter the quality levels compile in shades the same spot.
  for (int taps : {1, 4, 9}) {
    RenderFeatures features = RenderQuality::features();
    features.shadowTaps = taps;
    RenderQuality::SetFeatures(features);
    EXPECT_LT(Frame().GetPixel(32, 32).r, 0.1f) << taps << " taps";
    EXPECT_GT(Frame().GetPixel(5, 5).r, lit - 0.02f) << taps << " taps";
  }
  RenderQuality::SetLevel(QualityLevel::Low);
  EXPECT_GT(Frame().GetPixel(32, 32).r, lit - 0.02f) << "low quality draws no shadows";
}

// Programs prepared ahead (a level's hidden props) are the ones its draws use: the first frame
// that shows them compiles nothing.
TEST_F(GlRenderTest, PreparedMaterialsDrawWithoutCompiling) {
  Camera& camera = MakeCamera(Vec3(0, 5, 0));
  camera.transform().LookAt(Vec3(0, 0, 0), Vec3(0, 0, 1));
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetForward(Vec3(0, -1, 0));
  sun.AddComponent<Light>().type = LightType::Directional;
  GameObject& level = GameObject::Create("Level");
  auto wax = Material::Create("Standard");
  wax->EnableKeyword("CW_WAX");
  MeshRenderer& floor =
      Draw("Floor", meshes::Box(Vec3(6.0f, 0.1f, 6.0f)), Material::Create("Standard"), Vec3(0));
  MeshRenderer& candle = Draw("Candle", meshes::Box(Vec3(1.0f, 1.0f, 1.0f)), wax, Vec3(0, 1.0f, 0));
  floor.transform().SetParent(&level.transform());
  candle.transform().SetParent(&level.transform());
  candle.gameObject().SetActive(false);
  RenderSystem& render = world().GetService<RenderSystem>();
  for (QualityLevel quality : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
    RenderQuality::SetLevel(quality);
    EXPECT_GT(render.PreparePrograms(level), 0) << RenderQuality::Name(quality);
    EXPECT_EQ(render.PreparePrograms(level), 0) << "prepared once";
    const std::uint64_t builds = gl_->programBuilds();
    candle.gameObject().SetActive(true);
    Frame();
    candle.receiveShadows = false;
    Frame();
    candle.receiveShadows = true;
    candle.gameObject().SetActive(false);
    EXPECT_EQ(gl_->programBuilds(), builds) << RenderQuality::Name(quality);
  }
}

// The governor's lower 3D resolution: the picture keeps its place and size on the screen, the
// UI over it keeps every pixel.
TEST_F(GlRenderTest, ALowerSceneScaleKeepsThePictureInPlaceAndTheUiSharp) {
  MakeCamera();
  // A quad over the left half of the picture (the camera's view is 2 * tan(30 deg) * 3 across).
  const float half = 3.0f * std::tan(30.0f * kDeg2Rad);
  Draw("Left", Quad(half), Flat(Color::green()), Vec3(-half, 0, 0));
  world().GetService<RenderSystem>().AddOverlaySource([](UiDrawList& list) {
    UiBatch& line = list.AddBatch();
    const Color c = Color::red();
    line.vertices = {
        {{40, 0}, {0, 0}, c}, {{41, 0}, {1, 0}, c}, {{41, 64}, {1, 1}, c}, {{40, 64}, {0, 1}, c}};
    line.indices = {0, 1, 2, 0, 2, 3};
  });
  for (float scale : {1.0f, 0.8f, 0.6f}) {
    RenderFeatures features = RenderQuality::features();
    features.sceneScale = scale;
    RenderQuality::SetFeatures(features);
    const CapturedImage image = Frame();
    ASSERT_EQ(image.width, kSize);
    ASSERT_EQ(image.height, kSize);
    ExpectColor(image, 16, 32, Color::green(), 0.02f);
    ExpectColor(image, 8, 8, Color::green(), 0.02f);
    ExpectColor(image, 52, 32, Color::black(), 0.02f);
    ExpectColor(image, 40, 32, Color::red());
    ExpectColor(image, 39, 32, Color::black(), 0.02f);
    ExpectColor(image, 41, 32, Color::black(), 0.02f);
  }
}

TEST_F(GlRenderTest, CutoutCastersShadowOnlyWhereTheyPassTheAlphaTest) {
  Camera& camera = MakeCamera(Vec3(0, 5, 0));
  camera.transform().LookAt(Vec3(0, 0, 0), Vec3(0, 0, 1));
  RenderSettings::SetShadowStrength(1.0f);
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetForward(Vec3(0, -1, 0));
  sun.AddComponent<Light>().type = LightType::Directional;
  Draw("Floor", meshes::Box(Vec3(6.0f, 0.1f, 6.0f)), Material::Create("Standard"), Vec3(0));
  // A lace card above the camera: clear on its -X half, solid on its +X half.
  auto lace = std::make_shared<Texture2D>(2, 1);
  lace->filterMode = FilterMode::Point;
  lace->SetPixel(0, 0, Color(1, 1, 1, 0));
  lace->SetPixel(1, 0, Color(1, 1, 1, 1));
  lace->Apply();
  auto card = Material::Create("Standard");
  card->SetRenderMode(RenderMode::Cutout);
  card->SetTexture("_MainTex", lace);
  MeshRenderer& caster = Draw("Lace", meshes::PlaneGrid(2.0f, 2.0f, 1, 1), card, Vec3(0, 5.5f, 0));
  caster.receiveShadows = false;
  auto shadedSides = [&] {
    const CapturedImage frame = Frame();
    const float lit = frame.GetPixel(3, 3).r;
    int shaded = 0;
    for (int x : {32 - 6, 32 + 6}) shaded += frame.GetPixel(x, 32).r < lit * 0.5f ? 1 : 0;
    return shaded;
  };
  EXPECT_EQ(shadedSides(), 1) << "the clear half lets the light through";
  card->SetRenderMode(RenderMode::Opaque);
  EXPECT_EQ(shadedSides(), 2) << "drawn opaque, the whole card casts";
}

TEST_F(GlRenderTest, PhotosHaveSmoothEdgesAtEveryQuality) {
  // A tilted square's edges cross the pixels of a small photo.
  Camera& photo = MakeCamera();
  auto target = RenderTexture::Create(32, 32);
  photo.targetTexture = target;
  MeshRenderer& square = Draw("Square", Quad(0.8f), Flat(Color::white()), Vec3(0));
  square.transform().SetEulerAngles(Vec3(0, 0, 27));
  auto partial = [&] {
    Frames(1);
    const CapturedImage shot = RenderCapture::Capture(*target);
    int between = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const float r = shot.GetPixel(x, y).r;
        if (r > 0.1f && r < 0.9f) ++between;
      }
    }
    return between;
  };
  for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
    RenderQuality::SetLevel(level);
    EXPECT_GT(partial(), 20) << "edge pixels blend at " << RenderQuality::Name(level);
  }
  target->SetAntiAliasing(1);
  EXPECT_LT(partial(), 4) << "without samples every pixel is in or out";
}

TEST_F(GlRenderTest, DenseMeshesLitPerVertexLookLikeLitPerPixel) {
  Camera& camera = MakeCamera(Vec3(0, 4, -2));
  camera.transform().LookAt(Vec3(0, 0, 0));
  RenderSettings::SetAmbientLight(Color(0.1f, 0.1f, 0.1f));
  RenderSettings::SetShadowStrength(1.0f);
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().SetEulerAngles(Vec3(60, 30, 0));
  sun.AddComponent<Light>().type = LightType::Directional;
  GameObject& lamp = GameObject::Create("Lamp");
  lamp.transform().SetPosition(Vec3(1, 1, 0));
  Light& point = lamp.AddComponent<Light>();
  point.type = LightType::Point;
  point.range = 3.0f;
  point.color = Color(1.0f, 0.6f, 0.3f);
  auto sand = Material::Create("Standard");
  sand->SetFloat("_Glossiness", 0.2f);
  // A bumpy 61 x 61 grid (3,721 vertices) with a block casting a shadow on it.
  auto grid = meshes::PlaneGrid(4.0f, 4.0f, 60, 60);
  for (Vec3& v : grid->mutableVertices()) v.y = 0.1f * std::sin(v.x * 3.0f) * std::cos(v.z * 2.0f);
  grid->MarkModified();
  grid->RecalculateNormals();
  grid->RecalculateBounds();
  Draw("Sand", grid, sand, Vec3(0));
  Draw("Block", meshes::Box(Vec3(0.5f)), Material::Create("Standard"), Vec3(-0.5f, 0.5f, 0.3f));

  RenderFeatures features = RenderQuality::features();
  features.vertexLightingFrom = 0;
  RenderQuality::SetFeatures(features);
  const CapturedImage perPixel = Frame();
  features.vertexLightingFrom = 2048;
  RenderQuality::SetFeatures(features);
  const CapturedImage perVertex = Frame();
  float worst = 0.0f;
  double total = 0.0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Color a = perPixel.GetPixel(x, y);
      const Color b = perVertex.GetPixel(x, y);
      const float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
      worst = std::max(worst, d);
      total += d;
    }
  }
  EXPECT_GT(worst, 0.0f) << "the dense path is taken";
  EXPECT_LT(total / (kSize * kSize), 2.0 / 255.0) << "on average within two levels";
  EXPECT_LT(worst, 40.0f / 255.0f) << "shadow edges and the light's falloff stay where they were";
}

// A portrait game on windows of other shapes: a wide window shows a centred 9:16 screen (the
// pointer mapped into it), a tall one the whole window; neither stretches the picture.
class GlPortraitTest : public test::WorldTest {
 protected:
  // A window of that size (in place of the last one) with its own backend; false, with the
  // reason, without OpenGL.
  bool Open(int width, int height, std::string* error) {
    TearDown();
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.visible = false;
    window_ = SdlWindow::Create(options, error);
    if (!window_) return false;
    auto backend = GlBackend::Create(error);
    if (!backend) return false;
    gl_ = backend.get();
    world().GetService<RenderSystem>().SetBackend(std::move(backend));
    return true;
  }

  void SetUp() override {
    std::string error;
    if (!Open(128, 64, &error)) GTEST_SKIP() << "no OpenGL window: " << error;
    RenderSettings::SetToneMapping(ToneMapping::None);
    GameObject& go = GameObject::Create("Camera");
    go.transform().SetPosition(Vec3(0, 0, -3));
    Camera& camera = go.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::black();
    GameObject& ball = GameObject::Create("Ball");
    ball.AddComponent<MeshFilter>().SetSharedMesh(meshes::Sphere(0.5f, 32, 24));
    auto white = Material::Create("Unlit");
    ball.AddComponent<MeshRenderer>().SetSharedMaterial(white);
  }
  void TearDown() override {
    if (gl_ != nullptr) world().GetService<RenderSystem>().SetBackend(nullptr);
    gl_ = nullptr;
    window_.reset();
  }

  // The screen as drawn, after telling the backend where it sits on the window.
  CapturedImage Draw() {
    gl_->SetOutput(window_->viewport(), window_->drawableWidth(), window_->drawableHeight());
    Frames(1);
    return RenderCapture::CaptureScreen();
  }
  // Lit pixels across the middle row and down the middle column.
  static std::pair<int, int> BallSize(const CapturedImage& image) {
    int across = 0, down = 0;
    for (int x = 0; x < image.width; ++x) across += image.GetPixel(x, image.height / 2).r > 0.5f;
    for (int y = 0; y < image.height; ++y) down += image.GetPixel(image.width / 2, y).r > 0.5f;
    return {across, down};
  }

  std::unique_ptr<SdlWindow> window_;
  GlBackend* gl_ = nullptr;
};

TEST_F(GlPortraitTest, WideWindowsPillarboxAndTallOnesLetterboxWithoutStretching) {
  if (window_->drawableWidth() != 128) GTEST_SKIP() << "a scaled (high-DPI) drawable";
  const ScreenRect v = window_->viewport();
  EXPECT_EQ(v.width, 36);
  EXPECT_EQ(v.height, 64);
  EXPECT_EQ(v.x, 46);
  EXPECT_EQ(Screen::width(), 36);
  const CapturedImage wide = Draw();
  ASSERT_EQ(wide.width, 36);
  ASSERT_EQ(wide.height, 64);
  const auto [across, down] = BallSize(wide);
  EXPECT_GT(across, 5);
  EXPECT_NEAR(across, down, 2) << "round, not squeezed";

  // The pointer lands where it looks: the window's middle is the screen's middle.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 64;
  motion.motion.y = 32;
  window_->HandleEvent(motion);
  InputInjector::BeginFrame();
  EXPECT_TRUE(VecEquals(Input::mousePosition(), Vec3(18, 32, 0)));

  std::string error;
  ASSERT_TRUE(Open(64, 160, &error)) << error;
  // Narrower than portrait: the whole portrait picture, bars above and below.
  EXPECT_EQ(window_->viewport().x, 0);
  EXPECT_EQ(window_->viewport().y, 23);
  EXPECT_EQ(Screen::width(), 64);
  EXPECT_EQ(Screen::height(), 114);
  const CapturedImage tall = Draw();
  ASSERT_EQ(tall.width, 64);
  ASSERT_EQ(tall.height, 114);
  const auto [tallAcross, tallDown] = BallSize(tall);
  EXPECT_NEAR(tallAcross, tallDown, 2);
  EXPECT_NEAR(tallDown, down * 114 / 64, 3) << "the same picture, larger";
}

}  // namespace
}  // namespace cw
