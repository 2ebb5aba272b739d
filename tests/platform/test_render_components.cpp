// Materials, renderers, captures and the headless render system: the parts of the renderer
// that do not need a GPU.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/screen.h"
#include "platform/headless/null_renderer.h"
#include "platform/io/image_io.h"
#include "platform/core/input.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "support/world_fixture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace cw {
namespace {

using test::TempDir;
using test::WorldTest;

// --- materials ----------------------------------------------------------------------------------

TEST(MaterialTest, StartsWithItsShadersDefaultsAndQueue) {
  Material standard("Standard");
  EXPECT_TRUE(ColorEquals(standard.color(), Color::white()));
  EXPECT_FLOAT_EQ(standard.GetFloat("_Glossiness"), 0.5f);
  EXPECT_FLOAT_EQ(standard.GetFloat("_Cutoff"), 0.5f);
  EXPECT_EQ(standard.renderQueue(), 2000);
  // A property that neither the shader nor the material defines reads as zero.
  EXPECT_FLOAT_EQ(standard.GetFloat("_Unknown"), 0.0f);

  struct Case {
    RenderMode mode;
    int queue;
  };
  // No queue has been set by hand yet, so each mode brings its own: 2450 for cutout, 3000 for the
  // blended ones.
  for (const Case c : {Case{RenderMode::Cutout, 2450}, Case{RenderMode::Transparent, 3000},
                       Case{RenderMode::Premultiply, 3000}, Case{RenderMode::Additive, 3000}}) {
    standard.SetRenderMode(c.mode);
    EXPECT_EQ(standard.renderQueue(), c.queue);
  }
  standard.SetRenderQueue(2100);
  EXPECT_EQ(standard.renderQueue(), 2100);
  // -1 removes the explicit 2100 and the queue follows the mode again. The loop left the material
  // in Additive, hence 3000.
  standard.SetRenderQueue(-1);
  EXPECT_EQ(standard.renderQueue(), 3000);

  EXPECT_EQ(Material("Sprite").renderMode(), RenderMode::Transparent);
  EXPECT_EQ(Material("Sprite").cullMode(), CullMode::Off);
  EXPECT_EQ(Material("Particle").renderMode(), RenderMode::Additive);
}

TEST(MaterialTest, PropertiesKeywordsAndCopies) {
  Material m("Unlit");
  m.SetColor("_Tint", Color(0.1f, 0.2f, 0.3f, 0.4f));
  m.SetVector("_Wave", Vec4(1, 2, 3, 4));
  auto texture = std::make_shared<Texture2D>(2, 2);
  m.SetMainTexture(texture);
  m.EnableKeyword("GLOW_ON");
  // Taken after the first enable, so only the repeated one is measured. A version that moved
  // without a real change would suggest a new shader variant each time.
  const std::uint64_t variant = m.variantVersion();
  m.EnableKeyword("GLOW_ON");
  EXPECT_EQ(m.variantVersion(), variant) << "enabling twice is no change";

  // The copy takes the values and keywords as they are now but gets an id of its own. The edits to
  // m that follow must not reach it, while the texture stays one shared object.
  Material copy(m);
  EXPECT_NE(copy.id(), m.id());
  m.SetColor("_Tint", Color::black());
  m.DisableKeyword("GLOW_ON");
  EXPECT_TRUE(ColorEquals(copy.GetColor("_Tint"), Color(0.1f, 0.2f, 0.3f, 0.4f)));
  EXPECT_TRUE(copy.IsKeywordEnabled("GLOW_ON"));
  EXPECT_FALSE(m.IsKeywordEnabled("GLOW_ON"));
  EXPECT_EQ(copy.mainTexture(), texture);
  EXPECT_TRUE(VecEquals(copy.GetVector("_Wave"), Vec4(1, 2, 3, 4)));
  EXPECT_TRUE(copy.HasProperty("_Wave"));
  EXPECT_FALSE(copy.HasProperty("_Nothing"));
}

TEST(MaterialTest, InvalidKeywordsAndLongArraysAreRefused) {
  std::vector<LogRecord> logs;
  Debug::Sink previous = Debug::SetSink([&logs](const LogRecord& r) { logs.push_back(r); });
  Material m("Standard");
  // Keywords become preprocessor names in shader source.
  m.EnableKeyword("BAD\n#define X");
  m.EnableKeyword("2FAST");
  EXPECT_TRUE(m.keywords().empty());

  std::vector<float> values(400);
  // Each value equals its index, so reading 359 at index 359 shows that the front of the array is
  // kept when it is cut to kMaxArrayLength.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i);
  m.SetFloatArray("_Heights", values);
  ASSERT_EQ(m.GetFloatArray("_Heights").size(), Material::kMaxArrayLength);
  EXPECT_FLOAT_EQ(m.GetFloatArray("_Heights")[359], 359.0f);
  EXPECT_TRUE(m.GetFloatArray("_Other").empty());
  Debug::SetSink(std::move(previous));
  // One message for each of the two refused keywords and one for the shortened array.
  EXPECT_EQ(logs.size(), 3u);
}

TEST(ShaderRegistryTest, LevelsRegisterTheirOwnShaders) {
  ShaderDesc wax;
  wax.name = "Test/Wax";
  wax.vertexSource = "void main() {}";
  wax.fragmentSource = "void main() {}";
  wax.defaultMode = RenderMode::Premultiply;
  wax.floats["_Softness"] = 0.7f;
  wax.floats["_Depth"] = 1.5f;
  // Register() must raise the version, which lets anything holding shader data notice that the
  // registry has changed.
  const std::uint64_t before = ShaderRegistry::version();
  ShaderRegistry::Register(wax);
  EXPECT_GT(ShaderRegistry::version(), before);
  ASSERT_TRUE(ShaderRegistry::Has("Test/Wax"));
  Material m("Test/Wax");
  EXPECT_EQ(m.renderMode(), RenderMode::Premultiply);
  EXPECT_FLOAT_EQ(m.GetFloat("_Softness"), 0.7f);
  // Switching an existing material over keeps what it had set and takes the rest.
  Material switched("Unlit");
  // Set before the switch, while Unlit is still the shader. The material's own 0.2 therefore
  // outlives the new default of 0.7, and _Depth, never set, takes the default of 1.5.
  switched.SetFloat("_Softness", 0.2f);
  switched.SetShader("Test/Wax");
  EXPECT_EQ(switched.renderMode(), RenderMode::Premultiply);
  EXPECT_FLOAT_EQ(switched.GetFloat("_Softness"), 0.2f);
  EXPECT_FLOAT_EQ(switched.GetFloat("_Depth"), 1.5f);
  for (const char* builtIn : {"Standard", "Unlit", "Sprite", "Particle"}) {
    EXPECT_TRUE(ShaderRegistry::Has(builtIn)) << builtIn;
  }
}

// --- renderers
// ------------------------------------------------------------------------------------

class RendererTest : public WorldTest {
 protected:
  RendererTest() { Screen::SetSize(540, 960); }
};

TEST_F(RendererTest, MaterialAccessMakesAnInstanceOnce) {
  auto shared = Material::Create("Standard");
  GameObject& a = GameObject::Create("A");
  MeshRenderer& ra = a.AddComponent<MeshRenderer>();
  ra.SetSharedMaterial(shared);
  GameObject& b = GameObject::Create("B");
  MeshRenderer& rb = b.AddComponent<MeshRenderer>();
  rb.SetSharedMaterial(shared);

  // The first material() call replaces the shared material with a private copy, and from then on
  // sharedMaterial() returns that copy too. Reading through material() therefore changes the
  // renderer; code that only looks should use sharedMaterial().
  std::shared_ptr<Material> own = ra.material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(ra.material(), own) << "the copy is made once";
  EXPECT_EQ(ra.sharedMaterial(), own);
  own->SetColor(Color::red());
  EXPECT_TRUE(ColorEquals(shared->color(), Color::white()));
  EXPECT_EQ(rb.sharedMaterial(), shared);

  // A cloned object makes its own copy again rather than sharing the original's.
  GameObject& clone = Instantiate(a);
  MeshRenderer* rc = clone.GetComponent<MeshRenderer>();
  ASSERT_NE(rc, nullptr);
  // The clone's copy is made from the original's instance and not from the shared material, so it
  // is red as well.
  EXPECT_NE(rc->material(), own);
  EXPECT_TRUE(ColorEquals(rc->material()->color(), Color::red()));

  // Assigning materials again ends the instance.
  ra.SetSharedMaterial(shared);
  EXPECT_NE(ra.material(), shared);
  // Both slots name the same material, yet materials() copies slot by slot, so editing one slot
  // leaves the other alone.
  rb.SetSharedMaterials({shared, shared});
  const auto& copies = rb.materials();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(copies[0], copies[1]);
}

TEST_F(RendererTest, BoundsAreInWorldSpace) {
  GameObject& go = GameObject::Create("Box");
  go.transform().SetPosition(Vec3(1, 2, 3));
  go.transform().SetLocalScale(Vec3(2, 1, 1));
  go.AddComponent<MeshFilter>().SetSharedMesh(meshes::Box(Vec3(1.0f)));
  MeshRenderer& r = go.AddComponent<MeshRenderer>();
  // The scale stretches the 1x1x1 box to 2x1x1 and the position moves its centre to (1, 2, 3).
  EXPECT_TRUE(BoundsEquals(r.bounds(), Bounds(Vec3(1, 2, 3), Vec3(2, 1, 1))));
  // Without a mesh there is nothing to measure, and the bounds stay at the origin.
  EXPECT_TRUE(VecEquals(GameObject::Create("Empty").AddComponent<MeshRenderer>().bounds().center,
                        Vec3(0.0f)));
}

TEST_F(RendererTest, SkinnedMeshMorphsByWeight) {
  auto mesh = meshes::Box(Vec3(1.0f));
  // Offsets, not target positions: one per vertex, each lifting it by 2 at full weight.
  std::vector<Vec3> up(mesh->vertexCount(), Vec3(0, 2, 0));
  ASSERT_EQ(mesh->AddBlendShapeFrame("Lift", up), 0);
  GameObject& go = GameObject::Create("Skinned");
  SkinnedMeshRenderer& r = go.AddComponent<SkinnedMeshRenderer>();
  r.SetSharedMesh(mesh);
  EXPECT_EQ(r.currentMesh(), mesh) << "no weights: the shared mesh is drawn as it is";

  // Weights run to 100, so 50 applies half of the (0, 2, 0) offset and every vertex rises by 1.
  // The bounds checked below follow the morphed pose, which moves their centre to y = 1.
  r.SetBlendShapeWeight(0, 50.0f);
  EXPECT_FLOAT_EQ(r.GetBlendShapeWeight(0), 50.0f);
  std::shared_ptr<const Mesh> pose = r.currentMesh();
  ASSERT_NE(pose, mesh);
  EXPECT_TRUE(VecEquals(pose->vertices()[0], mesh->vertices()[0] + Vec3(0, 1, 0)));
  const std::uint64_t version = pose->version();
  EXPECT_EQ(r.currentMesh()->version(), version) << "unchanged weights morph nothing again";
  EXPECT_NEAR(r.bounds().center.y, 1.0f, 1e-5f);

  auto baked = Mesh::Create("Baked");
  r.SetBlendShapeWeight(0, 100.0f);
  // Baking writes the morphed positions into a plain mesh. It carries no blend shapes, since
  // applying them again would lift the vertices twice.
  r.BakeMesh(*baked);
  EXPECT_TRUE(VecEquals(baked->vertices()[0], mesh->vertices()[0] + Vec3(0, 2, 0)));
  EXPECT_EQ(baked->blendShapeCount(), 0);

  // The mesh has only shape 0. An index outside the range logs a warning and stores nothing, so
  // reading it back gives 0.
  r.SetBlendShapeWeight(3, 10.0f);
  EXPECT_TRUE(Logged(LogLevel::Warning, "no blend shape 3"));
  EXPECT_FLOAT_EQ(r.GetBlendShapeWeight(3), 0.0f);
}

TEST_F(RendererTest, SpriteQuadFollowsRectPivotAndPixelsPerUnit) {
  auto sprite = Sprite::Create(std::make_shared<Texture2D>(200, 100));
  sprite->pivot = Vec2(0.0f, 0.0f);
  GameObject& go = GameObject::Create("Sprite");
  SpriteRenderer& r = go.AddComponent<SpriteRenderer>();
  EXPECT_EQ(r.sharedMaterial(), SpriteRenderer::DefaultMaterial());
  r.sprite = sprite;
  // 200x100 pixels make 2x1 units at the default 100 pixels per unit, and pivot (0, 0) puts the
  // object's origin at the lower left corner.
  EXPECT_TRUE(BoundsEquals(r.bounds(), Bounds::FromMinMax(Vec3(0, 0, 0), Vec3(2, 1, 0))));
  // The sprite is edited after it was assigned, and the renderer must pick that up. At 50 pixels
  // per unit the quad is 4x2, and the centred pivot spreads it from (-2, -1) to (2, 1).
  sprite->pixelsPerUnit = 50.0f;
  sprite->pivot = Vec2(0.5f, 0.5f);
  EXPECT_TRUE(BoundsEquals(r.bounds(), Bounds::FromMinMax(Vec3(-2, -1, 0), Vec3(2, 1, 0))));
  r.color = Color(1, 1, 1, 0.25f);
  RenderPiece piece;
  ASSERT_TRUE(r.GetRenderPiece(RenderView{}, piece));
  EXPECT_EQ(piece.mainTexture, sprite->texture);
  // The renderer's colour travels as a tint on the piece, so sprites of different colours can
  // share the default material.
  EXPECT_FLOAT_EQ(piece.tint.a, 0.25f);
}

TEST_F(RendererTest, TrailRecordsFadesAndFacesTheCamera) {
  GameObject& go = GameObject::Create("Spark");
  TrailRenderer& trail = go.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.05f;
  for (int i = 0; i < 6; ++i) {
    // Steps of 0.1 exceed minVertexDistance (0.05), so every frame adds a point: six frames, six
    // points.
    go.transform().SetPosition(Vec3(0.1f * static_cast<float>(i), 0, 0));
    Frames(1);
  }
  EXPECT_EQ(trail.positionCount(), 6);
  // Standing still adds nothing.
  Frames(1);
  EXPECT_EQ(trail.positionCount(), 6);

  RenderView view;
  view.cameraPosition = Vec3(0.25f, 0, -5);
  RenderPiece piece;
  ASSERT_TRUE(trail.GetRenderPiece(view, piece));
  // Two vertices per point, spread across the line and not towards the camera.
  ASSERT_EQ(piece.mesh->vertexCount(), 12u);
  // The first two vertices belong to one point. The trail runs along x and the camera looks along
  // z, so the ribbon must widen along y, which is at right angles to both.
  const Vec3 across = piece.mesh->vertices()[1] - piece.mesh->vertices()[0];
  EXPECT_NEAR(std::fabs(across.y), trail.widthMultiplier, 1e-3f);
  EXPECT_NEAR(across.z, 0.0f, 0.05f);
  // The oldest point fades towards endColor.
  EXPECT_LT(piece.mesh->colors()[0].a, piece.mesh->colors().back().a);

  Frames(20);  // past `time`: everything recorded has expired
  EXPECT_EQ(trail.positionCount(), 1) << "only the newest position (re-added) remains";
  // With emitting off nothing replaces the last point when it expires, so the trail empties and
  // GetRenderPiece() reports that there is nothing to draw.
  trail.emitting = false;
  Frames(20);
  EXPECT_EQ(trail.positionCount(), 0);
  EXPECT_FALSE(trail.GetRenderPiece(view, piece));
}

// --- captures and images
// --------------------------------------------------------------------------

CapturedImage Gradient(int w, int h) {
  CapturedImage image;
  image.width = w;
  image.height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(x * 40),
                                           static_cast<std::uint8_t>(y * 40), 7, 255});
    }
  }
  return image;
}

TEST(RenderCaptureTest, MipChainHalvesWithBoxFilter) {
  const CapturedImage image = Gradient(5, 2);
  const std::vector<CapturedImage> chain = RenderCapture::MipChain(image);
  ASSERT_EQ(chain.size(), 3u);  // 5x2, 2x1, 1x1
  EXPECT_EQ(chain[0].rgba, image.rgba);
  EXPECT_EQ(chain[1].width, 2);
  EXPECT_EQ(chain[1].height, 1);
  EXPECT_EQ(chain[2].width, 1);
  EXPECT_EQ(chain[2].height, 1);
  // Level 1 pixel 0 averages columns 0-1 of both rows: red (0+40)/2, green (0+40)/2.
  EXPECT_EQ(chain[1].rgba[0], 20);
  EXPECT_EQ(chain[1].rgba[1], 20);
  // Index 4 is the red byte of pixel 1: (80 + 120) / 2 = 100. The fifth column, red 160, has no
  // partner at this size and is left out.
  EXPECT_EQ(chain[1].rgba[4], 100);  // columns 2-3
  EXPECT_EQ(chain[1].rgba[2], 7);
  EXPECT_TRUE(RenderCapture::MipChain(CapturedImage{}).empty());
}

TEST(RenderCaptureTest, TexturesTakeRowsBottomUp) {
  CapturedImage image = Gradient(3, 2);  // row 0 (top) has green 0, row 1 green 40
  // Captures store the top row first and textures the bottom row first, so the conversion has to
  // flip the rows.
  auto texture = RenderCapture::ToTexture(image);
  ASSERT_NE(texture, nullptr);
  // Texture pixel (x, 0) is the bottom row.
  EXPECT_NEAR(texture->GetPixel(0, 0).g, 40.0f / 255.0f, 1e-4f);
  EXPECT_NEAR(texture->GetPixel(0, 1).g, 0.0f, 1e-4f);
  EXPECT_NEAR(image.GetPixel(2, 0).r, 80.0f / 255.0f, 1e-4f);
  EXPECT_FLOAT_EQ(image.GetPixel(3, 0).a, 0.0f) << "outside reads clear";

  // A 2x2 RGBA texture needs 16 bytes and only 4 are given. BottomUp is already the texture's own
  // order, so the first byte stays first.
  auto raw = RenderCapture::TextureFromBytes(2, 2, {1, 2, 3, 4}, RowOrder::BottomUp);
  EXPECT_EQ(raw->GetRawTextureData().size(), 16u) << "missing bytes are filled";
  EXPECT_EQ(raw->GetRawTextureData()[0], 1);
}

TEST(ImageIoTest, PngRowsComeOutTopDown) {
  TempDir dir;
  // Bottom-up data whose first row (the bottom) is red and second (the top) is blue.
  const std::vector<std::uint8_t> bottomUp = {255, 0, 0,   255, 255, 0, 0,   255,
                                              0,   0, 255, 255, 0,   0, 255, 255};
  struct Case {
    RowOrder order;
    std::uint8_t topRed;
  };
  // The same bytes are written under both orders. Read as BottomUp, the red row is the bottom and
  // the file starts with blue, so red is 0; read as TopDown, it starts with red, 255.
  for (const Case c : {Case{RowOrder::BottomUp, 0}, Case{RowOrder::TopDown, 255}}) {
    const std::string path = (dir.path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, 2, 2, bottomUp, c.order, &error)) << error;
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds, so pixels[0] is the red of the first
    // pixel.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(pixels[0], c.topRed);  // the file's first row is the top of the picture
    stbi_image_free(pixels);
  }
  std::string error;
  EXPECT_FALSE(
      WritePng((dir.path() / "bad.png").string(), 2, 2, {1, 2, 3}, RowOrder::TopDown, &error));
  EXPECT_FALSE(error.empty());
  // The folder does not exist, and WritePng() fails instead of creating it.
  EXPECT_FALSE(WritePng((dir.path() / "missing" / "x.png").string(), 2, 2, bottomUp,
                        RowOrder::TopDown, &error));
}

// --- the render system, headless
// ------------------------------------------------------------------

class HeadlessRenderTest : public WorldTest {
 protected:
  HeadlessRenderTest() {
    Screen::SetSize(540, 960);
    auto backend = std::make_unique<NullRenderer>();
    // The raw pointer is taken before ownership moves to the render system. It is only for reading
    // the counters and is valid as long as that system keeps this backend.
    null_ = backend.get();
    world().GetService<RenderSystem>().SetBackend(std::move(backend));
  }
  RenderSystem& system() { return world().GetService<RenderSystem>(); }

  // Puts the camera at z = -5, in front of objects left at the origin. The solid background makes
  // a captured pixel tell which camera cleared the screen last.
  Camera& MakeCamera(const std::string& name, float depth, Color background) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(Vec3(0, 0, -5));
    Camera& c = go.AddComponent<Camera>();
    c.depth = depth;
    c.clearFlags = CameraClearFlags::SolidColor;
    c.backgroundColor = background;
    return c;
  }

  NullRenderer* null_ = nullptr;
};

TEST_F(HeadlessRenderTest, EveryEnabledCameraDrawsInDepthOrder) {
  Camera& main = MakeCamera("Main", 0.0f, Color::red());
  main.gameObject().SetTag("MainCamera");
  // Created out of depth order on purpose: drawing in creation order would finish with Under and
  // leave the screen blue.
  MakeCamera("Overlay", 5.0f, Color::green());
  MakeCamera("Under", -5.0f, Color::blue());
  GameObject& box = GameObject::Create("Box");
  box.AddComponent<MeshFilter>().SetSharedMesh(meshes::Box(Vec3(1.0f)));
  box.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("Standard"));

  Frames(1);
  EXPECT_EQ(system().stats().cameras, 3);
  // One box seen by three cameras counts as three items.
  EXPECT_EQ(system().stats().drawItems, 3u);
  // The last camera to draw (highest depth) cleared the screen last.
  EXPECT_TRUE(ColorEquals(RenderCapture::CaptureScreen().GetPixel(0, 0), Color::green()));

  // With the main camera off another camera still shows the scene.
  main.SetEnabled(false);
  FindGameObject("Overlay")->SetActive(false);
  Frames(1);
  EXPECT_EQ(system().stats().cameras, 1);
  EXPECT_EQ(system().stats().drawItems, 1u);
  EXPECT_TRUE(ColorEquals(RenderCapture::CaptureScreen().GetPixel(0, 0), Color::blue()));
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(HeadlessRenderTest, MeshesUploadOnlyWhenTheyChanged) {
  MakeCamera("Main", 0.0f, Color::black());
  auto mesh = meshes::Box(Vec3(1.0f));
  for (int i = 0; i < 3; ++i) {
    GameObject& go = GameObject::Create("Box");
    go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    go.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("Standard"));
  }
  Frames(3);
  EXPECT_EQ(null_->meshUploads(), 1u) << "one shared mesh, three frames";
  // Three boxes over three frames. Each box has its own material, and sharing a mesh saves uploads
  // but not draws.
  EXPECT_EQ(null_->draws(), 9u);
  mesh->SetColor(Color::red());
  mesh->SetColor(Color::blue());
  Frames(1);
  EXPECT_EQ(null_->meshUploads(), 2u) << "two edits in a frame, one upload";
}

TEST_F(HeadlessRenderTest, RenderTextureCaptureAndOverlays) {
  Camera& photo = MakeCamera("Photo", 0.0f, Color(0.0f, 0.0f, 1.0f, 0.0f));
  photo.targetTexture = RenderTexture::Create(64, 32);
  // A disabled camera is left out of the frame loop, but Render() still draws it on request.
  photo.SetEnabled(false);
  photo.Render();
  const CapturedImage image = RenderCapture::Capture(*photo.targetTexture);
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 32);
  // The background's alpha of 0 must survive, so that a capture can have a transparent backdrop.
  EXPECT_TRUE(ColorEquals(image.GetPixel(10, 10), Color(0, 0, 1, 0)));

  std::vector<std::string> calls;
  // Added first but with order 10, so it runs after the source below, which uses the default
  // order. The returned handle is what RemoveOverlaySource() takes.
  const int late = system().AddOverlaySource(
      [&calls](UiDrawList& list) {
        calls.push_back("ads");
        list.batches.emplace_back();
      },
      10);
  system().AddOverlaySource([&calls](UiDrawList& list) {
    calls.push_back("ui");
    list.batches.emplace_back();
  });
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"ui", "ads"}));
  EXPECT_EQ(system().stats().uiBatches, 2u);
  system().RemoveOverlaySource(late);
  Frames(1);
  // Two calls from the first frame plus one from the source that remains.
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(system().stats().uiBatches, 1u);
}

TEST_F(HeadlessRenderTest, SettingsBelongToTheWorld) {
  RenderSettings::SetFog(true);
  // A negative density is clamped to 0.
  RenderSettings::SetFogDensity(-3.0f);
  RenderSettings::SetSkyGradient(Color::red(), Color::green(), Color::blue());
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.0f);
  EXPECT_EQ(RenderSettings::skyMode(), SkyMode::Gradient);
  Camera& sky = MakeCamera("Sky", 0.0f, Color::black());
  sky.clearFlags = CameraClearFlags::Skybox;
  Frames(1);
  // The middle colour of the gradient is the one that fills the screen here.
  EXPECT_TRUE(ColorEquals(RenderCapture::CaptureScreen().GetPixel(0, 0), Color::green()));
  {
    // A new world becomes the current one while it lives, so the static settings read from it.
    // When the block ends the fixture's world is current again and its fog is still on.
    World other(EngineServices());
    EXPECT_FALSE(RenderSettings::fog()) << "a new world starts with the defaults";
  }
  EXPECT_TRUE(RenderSettings::fog());
}

}  // namespace
}  // namespace cw
