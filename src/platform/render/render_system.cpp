/*
 * Turns a scene's enabled renderers and lights into one culled, sorted draw list per camera and
 * passes each list to the backend. The Render stage runs RenderFrame, which calls BuildPass and
 * DrawPass camera by camera and then collects the overlay batches. BuildPass gathers lights first,
 * because both the shadow light and the lights of each draw are stored as indices into that list;
 * it then walks the renderers, sorts the draws and fits the shadow last, once casters and
 * receivers are known. The pass, the scene lists and the shadow candidates are reused members, so
 * a pass in pass_ has to be drawn before the next one is built.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/color_space.h"
#include "platform/render/light.h"
#include "platform/render/render_quality.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_fit.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace cw {

// Every render component can be created by name. Registered here, in the file every program
// that draws links, rather than next to each class (a static library leaves out object files
// nothing refers to).
CW_REGISTER_COMPONENT(Camera);
CW_REGISTER_COMPONENT(Light);
CW_REGISTER_COMPONENT(MeshFilter);
CW_REGISTER_COMPONENT(MeshRenderer);
CW_REGISTER_COMPONENT(SkinnedMeshRenderer);
CW_REGISTER_COMPONENT(SpriteRenderer);
CW_REGISTER_COMPONENT(TrailRenderer);
namespace {

// A plane as (normal, d) with dot(normal, p) + d >= 0 inside.
using FrustumPlanes = std::array<Vec4, 6>;

// Clip space keeps a point when -w <= x, y, z <= w, so each plane is the matrix's last row plus or
// minus one of the others. glm indexes by column first, which is why a row is collected across the
// four columns. Since the matrix is projection * view, the planes come out in world space.
FrustumPlanes ExtractPlanes(const Mat4& m) {
  auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  FrustumPlanes planes{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (Vec4& p : planes) {
    // Dividing by the normal's length makes p.w a distance in world units. A zero normal is left
    // alone to avoid dividing by zero.
    const float len = glm::length(Vec3(p));
    if (len > 0.0f) p /= len;
  }
  return planes;
}

// Rejects a box only when it lies wholly behind one plane, so a box outside near a frustum corner
// can still pass. For the plane (1, 0, 0, 5), a box centred at x = -6 with extent 2 gives -6 + 5 +
// 2 = 1 and stays; with extent 0.5 it gives -0.5 and is rejected.
bool Intersects(const FrustumPlanes& planes, const Bounds& b) {
  for (const Vec4& p : planes) {
    const Vec3 n(p);
    // Distance of the box corner furthest along the normal.
    const float reach = glm::dot(glm::abs(n), b.extents);
    if (glm::dot(n, b.center) + p.w + reach < 0.0f) return false;
  }
  return true;
}

// The weights add up to 1, so white light of intensity 2 has strength 2. Alpha plays no part.
float Luminance(Color c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

using SceneLight = RenderSystem::SceneLight;

// Picks the lights of one draw: the strongest directional lights, then (up to `maxLocal`) the
// local lights that reach the bounds, strongest first.
void ChooseLights(const std::vector<SceneLight>& lights, int layer, const Bounds& bounds,
                  std::size_t maxLocal, DrawItem& item) {
  std::array<std::pair<float, std::uint8_t>, 64> local{};
  std::size_t localCount = 0;
  std::array<std::pair<float, std::uint8_t>, 64> directional{};
  std::size_t directionalCount = 0;
  // Considers at most the first 64 lights. Each goes into one of the two arrays at most once, so
  // neither can overflow and the index fits in a byte.
  const std::size_t n = std::min<std::size_t>(lights.size(), 64);
  for (std::size_t i = 0; i < n; ++i) {
    const SceneLight& l = lights[i];
    if (!LayerInMask(layer, l.mask)) continue;
    if (l.light.type == LightType::Directional) {
      directional[directionalCount++] = {l.strength, static_cast<std::uint8_t>(i)};
      continue;
    }
    const float range = l.light.range;
    const float d2 = bounds.SqrDistance(l.light.position);
    if (range <= 0.0f || d2 >= range * range) continue;
    // Weakens the light with squared distance to the box, reaching zero at its range: strength 2,
    // range 10 and distance 5 give 2 * (1 - 25 / 100) = 1.5.
    local[localCount++] = {l.strength * (1.0f - d2 / (range * range)),
                           static_cast<std::uint8_t>(i)};
  }
  // Ties fall back to the scene index, because std::sort does not keep the order of equal elements
  // and the choice of lights would otherwise be unspecified.
  auto stronger = [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  };
  std::sort(directional.begin(), directional.begin() + directionalCount, stronger);
  std::sort(local.begin(), local.begin() + localCount, stronger);
  item.lightCount = 0;
  for (std::size_t i = 0; i < directionalCount && i < kMaxDirectionalLightsPerDraw; ++i) {
    item.lights[item.lightCount++] = directional[i].second;
  }
  // The caller's limit can lower the number of local lights but not raise it above
  // kMaxLocalLightsPerDraw.
  const std::size_t localLimit = std::min<std::size_t>(maxLocal, kMaxLocalLightsPerDraw);
  for (std::size_t i = 0; i < localCount && i < localLimit; ++i) {
    item.lights[item.lightCount++] = local[i].second;
  }
}

// Opaque queues ignore sortingOrder and go near to far; queues above GeometryLast use sortingOrder
// first, then far to near. With distances 3 and 8, queue 2000 draws 3 first and queue 3000 draws 8
// first. The final tie-break on order, unique within a pass, makes the result repeatable.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  if (a.queue > RenderQueue::GeometryLast) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.distance != b.distance) return a.distance > b.distance;
  } else if (a.distance != b.distance) {
    return a.distance < b.distance;
  }
  return a.order < b.order;
}

}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

// Takes ownership and destroys the backend installed before. Null is accepted, since the drawing
// code tests backend_ before using it.
void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = std::move(backend);
}

int RenderSystem::screenWidth() {
  return std::max(1, Screen::width());
}
int RenderSystem::screenHeight() {
  return std::max(1, Screen::height());
}

void RenderSystem::OnStage(FrameStage stage) {
  if (stage == FrameStage::Render) RenderFrame();
}

void RenderSystem::RenderFrame() {
  stats_ = {};
  const int sw = screenWidth();
  const int sh = screenHeight();
  if (backend_) backend_->BeginFrame(sw, sh);
  Camera::allCameras(cameras_);
  for (Camera* camera : cameras_) {
    BuildPass(*camera, pass_);
    if (backend_) backend_->DrawPass(pass_);
    ++stats_.cameras;
    stats_.drawItems += pass_.items.size();
    stats_.culled += pass_.culled;
  }
  // Meshes are not kept alive by the last frame's list.
  pass_.items.clear();
  pass_.shadow.casters.clear();
  // The candidates hold meshes too, so they are emptied along with the pass.
  shadowCandidates_.clear();

  ui_.Clear();
  // Sources may add or remove sources while they run: walk a copy (kept, so its storage is
  // reused).
  overlaysRunning_.assign(overlays_.begin(), overlays_.end());
  // Because of the copy, a source removed during this loop still runs this frame and one added
  // starts next frame. The copies, with whatever they captured, last until the next frame replaces
  // them.
  for (const Overlay& o : overlaysRunning_) {
    if (o.source) o.source(ui_);
  }
  stats_.uiBatches = ui_.batches.size();
  // Leaves only after the sources have run, so the batch count is filled in without a backend as
  // well.
  if (!backend_) return;
  if (!ui_.batches.empty()) backend_->DrawUi(ui_, sw, sh);
  backend_->EndFrame();
}

// Shares pass_ with RenderFrame and empties it afterwards. It leaves stats_ unchanged and does not
// call BeginFrame or EndFrame.
void RenderSystem::RenderCamera(Camera& camera) {
  BuildPass(camera, pass_);
  if (backend_) backend_->DrawPass(pass_);
  pass_.items.clear();
  pass_.shadow.casters.clear();
  shadowCandidates_.clear();
}

CameraPass RenderSystem::BuildPass(Camera& camera) {
  CameraPass pass;
  BuildPass(camera, pass);
  return pass;
}

void RenderSystem::BuildPass(Camera& camera, CameraPass& out) {
  out.items.clear();
  out.lights.clear();
  out.culled = 0;
  out.target = camera.targetTexture;
  out.targetWidth = camera.targetWidth();
  out.targetHeight = camera.targetHeight();
  const Vec4 r = camera.pixelRect();
  out.viewport = {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.z),
                  static_cast<int>(r.w)};
  out.view = camera.worldToCameraMatrix();
  out.projection = camera.projectionMatrix();
  out.viewProjection = out.projection * out.view;
  out.cameraPosition = camera.transform().position();
  out.orthographic = camera.orthographic;
  out.clearFlags = camera.clearFlags;
  out.backgroundColor = camera.backgroundColor;
  out.settings = settings_;
  out.time = Time::time();

  std::vector<SceneLight>& lights = sceneLights_;
  lights.clear();
  FindObjectsOfType(lightComponents_);
  for (Light* l : lightComponents_) {
    if (!l->enabled() || l->intensity <= 0.0f) continue;
    PassLight p;
    p.type = l->type;
    p.position = l->transform().position();
    p.direction = l->direction();
    // The colour is made linear before intensity scales it, so doubling the intensity doubles the
    // light.
    p.color = SrgbToLinear(l->color) * l->intensity;
    p.color.a = 1.0f;
    p.range = l->range;
    p.spotAngle = l->spotAngle;
    // Both lists grow together and must keep matching indices: choices are made on sceneLights_,
    // but the stored indices are used with out.lights.
    lights.push_back({p, l->cullingMask, Luminance(p.color)});
    out.lights.push_back(p);
  }

  out.features = RenderQuality::features();
  out.shadow.enabled = false;
  out.shadow.casters.clear();
  out.shadow.light = -1;
  // Starting at zero with a strict comparison means a black light is not chosen and the first of
  // two equal lights wins. The index stays -1 without a suitable directional light, which turns
  // shadows off below.
  float strongest = 0.0f;
  for (std::size_t i = 0; i < lights.size(); ++i) {
    if (lights[i].light.type == LightType::Directional && lights[i].strength > strongest) {
      strongest = lights[i].strength;
      out.shadow.light = static_cast<int>(i);
    }
  }
  const bool shadows =
      out.features.shadows && settings_.shadowStrength > 0.0f && out.shadow.light >= 0;
  shadowCandidates_.clear();
  Bounds receivers;
  bool anyReceiver = false;

  const FrustumPlanes planes = ExtractPlanes(out.viewProjection);
  const Vec3 forward = camera.transform().forward();
  const RenderView view{out.cameraPosition, forward, out.orthographic};
  std::uint32_t order = 0;
  RenderPiece piece;
  FindObjectsOfType(renderers_);
  for (Renderer* renderer : renderers_) {
    if (!renderer->enabled()) continue;
    const int layer = renderer->gameObject().layer();
    if (!LayerInMask(layer, camera.cullingMask)) continue;
    // Starts each renderer from defaults, so a tint or texture it does not set is not carried over
    // from the previous one.
    piece = RenderPiece{};
    if (!renderer->GetRenderPiece(view, piece) || !piece.mesh) continue;
    const Bounds bounds = piece.mesh->bounds().Transformed(piece.objectToWorld);
    // Comes before the frustum test because an object out of view can still throw its shadow into
    // view.
    if (shadows && renderer->castShadows) AddCasters(*renderer, piece, bounds);
    if (!Intersects(planes, bounds)) {
      ++out.culled;
      continue;
    }
    DrawItem base;
    base.mesh = piece.mesh;
    base.objectToWorld = piece.objectToWorld;
    base.tint = piece.tint;
    base.mainTexture = piece.mainTexture;
    base.sortingOrder = renderer->sortingOrder;
    base.worldBounds = bounds;
    // An orthographic camera measures depth along its view direction, a perspective one the
    // straight distance. A centre 4 ahead and 3 to the side is at 4 for the first and 5 for the
    // second.
    base.distance = out.orthographic ? glm::dot(bounds.center - out.cameraPosition, forward)
                                     : glm::distance(bounds.center, out.cameraPosition);
    // Clamping at zero keeps a negative setting from turning into a huge unsigned limit.
    ChooseLights(lights, layer, bounds,
                 static_cast<std::size_t>(std::max(0, out.features.localLightsPerDraw)), base);
    const auto& materials = renderer->sharedMaterials();
    const int submeshes =
        std::min<int>(piece.mesh->subMeshCount(), static_cast<int>(materials.size()));
    for (int i = 0; i < submeshes; ++i) {
      const Material* m = materials[static_cast<std::size_t>(i)].get();
      if (m == nullptr || piece.mesh->GetSubMesh(i).indexCount == 0) continue;
      DrawItem& item = out.items.emplace_back(base);
      item.submesh = i;
      item.material = m;
      item.queue = m->renderQueue();
      item.order = order++;
      item.receiveShadows = renderer->receiveShadows;
      if (shadows && item.receiveShadows && item.queue <= RenderQueue::GeometryLast) {
        // The first box replaces the default one, so the union covers nothing but visible opaque
        // draws that receive shadows.
        if (!anyReceiver) receivers = bounds;
        receivers.Encapsulate(bounds);
        anyReceiver = true;
      }
    }
  }
  std::sort(out.items.begin(), out.items.end(), DrawsBefore);
  if (shadows) {
    ShadowFitInput fit;
    fit.lightDirection = out.lights[static_cast<std::size_t>(out.shadow.light)].direction;
    fit.cameraViewProjection = out.viewProjection;
    // Shadows end at the far plane when that is nearer: a far plane of 20 gives 20, one of 100
    // gives 30.
    fit.maxDistance = std::min(kShadowDistance, camera.farClipPlane);
    fit.mapSize = out.features.shadowMapSize;
    fit.receivers = receivers;
    fit.anyReceiver = anyReceiver;
    out.shadow.enabled = FitShadow(fit, shadowCandidates_, out.shadow);
  }
}

// Adds one candidate per submesh that is opaque or cutout. Queue and render mode are both tested
// because a material can set its queue apart from its mode. Only the geometry, material, placement
// and bounds are filled in; no lights are chosen for casters.
void RenderSystem::AddCasters(const Renderer& renderer, const RenderPiece& piece,
                              const Bounds& bounds) {
  const auto& materials = renderer.sharedMaterials();
  const int submeshes =
      std::min<int>(piece.mesh->subMeshCount(), static_cast<int>(materials.size()));
  for (int i = 0; i < submeshes; ++i) {
    const Material* m = materials[static_cast<std::size_t>(i)].get();
    if (m == nullptr || m->renderQueue() > RenderQueue::GeometryLast) continue;
    if (m->renderMode() != RenderMode::Opaque && m->renderMode() != RenderMode::Cutout) continue;
    if (piece.mesh->GetSubMesh(i).indexCount == 0) continue;
    DrawItem& c = shadowCandidates_.emplace_back();
    c.mesh = piece.mesh;
    c.submesh = i;
    c.material = m;
    c.objectToWorld = piece.objectToWorld;
    c.worldBounds = bounds;
  }
}

// upper_bound inserts after entries of equal order, which keeps registration order: adding order 0
// to 0, 0, 5 puts it third. Handles count up from 1 and are not reused after removal.
int RenderSystem::AddOverlaySource(OverlaySource source, int order) {
  const int handle = nextOverlay_++;
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const Overlay& e) { return o < e.order; });
  overlays_.insert(at, Overlay{handle, order, std::move(source)});
  return handle;
}

// An unknown or already removed handle changes nothing.
void RenderSystem::RemoveOverlaySource(int handle) {
  std::erase_if(overlays_, [handle](const Overlay& o) { return o.handle == handle; });
}

// Sums what the backend reports for each material slot, inactive objects included, and returns 0
// without a backend.
int RenderSystem::PreparePrograms(const GameObject& root) {
  if (!backend_) return 0;
  const RenderFeatures& features = RenderQuality::features();
  const RenderSettingsState settings = RenderSettings::state();
  int built = 0;
  for (const Renderer* r : root.GetComponentsInChildren<Renderer>(true)) {
    const MeshFilter* filter = r->GetComponent<MeshFilter>();
    const std::shared_ptr<Mesh> mesh = filter != nullptr ? filter->sharedMesh() : nullptr;
    // A threshold of zero or less turns this off, and a renderer without a MeshFilter mesh counts
    // as not dense. A mesh with exactly the threshold's vertex count is dense.
    const bool dense = mesh && features.vertexLightingFrom > 0 &&
                       mesh->vertexCount() >= static_cast<std::size_t>(features.vertexLightingFrom);
    for (const std::shared_ptr<Material>& m : r->sharedMaterials()) {
      if (m) built += backend_->PrepareMaterial(*m, r->receiveShadows, dense, features, settings);
    }
  }
  return built;
}

}  // namespace cw
