#include "content/scenes/physics_check.h"

#include <algorithm>
#include <string>

#include "common/scene_kit.h"
#include "platform/camrig/camrig.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/fx/paint.h"
#include "platform/mesh/mesh.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"

namespace cw::content {

// Asks for the hits of this emitter on this object, so one call may press several dents. An
// emitter without a particle system is ignored.
void WaxBedDeformer::OnParticleCollision(GameObject& emitter) {
  auto* system = emitter.GetComponent<ParticleSystem>();
  if (system == nullptr) return;
  for (const ParticleCollisionEvent& e : GetCollisionEvents(*system, gameObject())) {
    Dent(e.intersection);
  }
}

// Lowers the vertices around the hit in place. Normals and collider are stale until LateUpdate has
// run, which is what dirty_ records.
void WaxBedDeformer::Dent(Vec3 worldPoint) {
  auto* filter = GetComponent<MeshFilter>();
  if (filter == nullptr || !filter->sharedMesh()) return;
  Mesh& mesh = *filter->sharedMesh();
  // Vertices are stored in the object's own space, so the hit has to be brought there before
  // distances mean anything.
  const Vec3 local = transform().InverseTransformPoint(worldPoint);
  auto vertices = mesh.mutableVertices();
  for (Vec3& v : vertices) {
    // Distance is taken across x and z alone, so how deep a vertex already lies does not change
    // whether it is reached.
    const float d = glm::length(Vec2(v.x - local.x, v.z - local.z));
    // This also guards the division below: with a dentRadius of 0 no vertex gets past the test.
    if (d >= dentRadius) continue;
    const float falloff = 1.0f - d / dentRadius;
    // The square makes the rim soft. With the default values a vertex at the centre sinks 0.01,
    // one at half the radius (falloff 0.5) sinks 0.0025, and none is pushed below -0.35.
    v.y = std::max(-maxDepth, v.y - dentDepth * falloff * falloff);
  }
  mesh.MarkModified();
  // Counts presses on a mesh, whether or not a vertex was in reach.
  ++dents_;
  dirty_ = true;
}

void WaxBedDeformer::LateUpdate() {
  // Many drops a frame, one normal pass and one collider refresh.
  if (!dirty_) return;
  // Cleared before the early return below, so a bed without a collider does not recompute its
  // normals each frame.
  dirty_ = false;
  if (auto* f = GetComponent<MeshFilter>(); f != nullptr && f->sharedMesh()) {
    f->sharedMesh()->RecalculateNormals();
  }
  // Painting draws from a per-instance copy of the mesh; the collider follows
  // whichever mesh is drawn.
  auto* collider = GetComponent<MeshCollider>();
  auto* filter = GetComponent<MeshFilter>();
  if (collider == nullptr || filter == nullptr) return;
  if (collider->sharedMesh() != filter->sharedMesh()) {
    collider->SetMesh(filter->sharedMesh());
  } else {
    // The pointer is the same although the vertices have moved, so comparing meshes cannot reveal
    // the dents and the collider must be told.
    collider->Refresh();
  }
}

CW_REGISTER_COMPONENT(WaxBedDeformer);

namespace {

// Hands the view from the wide camera to the close one after a moment.
class PhysicsCheckDirector : public Component {
  CW_COMPONENT(PhysicsCheckDirector)
 public:
  Ref<GameObject> closeCamera;

 protected:
  void Start() override { StartRoutine(SwitchLater()); }

 private:
  Routine SwitchLater() {
    co_await Wait::Seconds(1.0f);
    // Tested after the wait, since the camera may have been destroyed meanwhile or never assigned.
    if (closeCamera) closeCamera->SetActive(true);
  }
};
CW_REGISTER_COMPONENT(PhysicsCheckDirector);

// A soft round drop, so the particles read as wax rather than squares.
std::shared_ptr<Texture2D> DropTexture() {
  constexpr int kSize = 32;
  auto t = std::make_shared<Texture2D>(kSize, kSize, Color(1, 1, 1, 0));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps the pixel centre to the range -1 to 1, so d is 0 in the middle of the texture and 1
      // at the edge of the round drop.
      const float d = glm::length(Vec2(x + 0.5f, y + 0.5f) / float(kSize) * 2.0f - Vec2(1.0f));
      // Opaque up to d = 2/3, then fading to nothing at d = 1; at d = 0.8 the alpha is 0.6. The
      // corners, where d exceeds 1, clamp to 0.
      t->SetPixel(x, y, Color(1, 1, 1, Clamp01((1.0f - d) * 3.0f)));
    }
  }
  t->Apply();
  return t;
}

// A virtual camera at `position` looking at the middle of the wax bed.
GameObject& AddView(const std::string& name, Vec3 position, int priority, float fieldOfView) {
  GameObject& view = GameObject::Create(name);
  view.transform().SetPosition(position);
  view.transform().LookAt(Vec3(0.0f, 0.0f, 0.0f));
  VirtualCamera& camera = view.AddComponent<VirtualCamera>();
  camera.priority = priority;
  camera.lens.fieldOfView = fieldOfView;
  return view;
}

void BuildRig() {
  GameObject& main = GameObject::Create("Main Camera");
  main.SetTag("MainCamera");
  main.AddComponent<Camera>();
  main.AddComponent<CameraBrain>().SetDefaultBlend({BlendStyle::EaseInOut, 2.0f});

  AddView("Wide View", {0.0f, 4.5f, -6.5f}, 10, 60.0f);
  GameObject& close = AddView("Close View", {1.2f, 2.2f, -3.2f}, 20, 50.0f);
  // Left inactive so the wide view leads at first; once the director activates it, priority 20
  // beats 10.
  close.SetActive(false);

  GameObject::Create("Director").AddComponent<PhysicsCheckDirector>().closeCamera =
      Ref<GameObject>(close);
}

void BuildWaxBed() {
  RenderSettings::SetSkyGradient(Color(0.18f, 0.18f, 0.26f), Color(0.40f, 0.34f, 0.36f),
                                 Color(0.14f, 0.12f, 0.12f));
  RenderSettings::SetAmbientLight(Color(0.22f, 0.20f, 0.24f));
  GameObject& sun = GameObject::Create("Lamp");
  sun.transform().SetEulerAngles({50.0f, 20.0f, 0.0f});
  Light& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;
  light.intensity = 0.8f;

  // 49 cells a side are about 0.08 units wide, so a dent of radius 0.35 spreads over some four
  // cells in each direction and looks smooth.
  auto bedMesh = meshes::PlaneGrid(4.0f, 4.0f, 49, 49);  // 2,500 vertices
  bedMesh->MarkDynamic();
  GameObject& bed =
      AddMeshObject("Wax Bed", bedMesh, LitMaterial(Color(0.80f, 0.70f, 0.55f), 0.3f), Vec3(0.0f));
  // Filter and collider start on the same mesh, so LateUpdate refreshes the collider until the
  // drawn mesh is swapped.
  bed.AddComponent<MeshCollider>().SetMesh(bedMesh);
  bed.AddComponent<WaxBedDeformer>();
  bed.AddComponent<PaintableSurface>();

  GameObject& spout = GameObject::Create("Wax Stream");
  spout.transform().SetPosition({0.0f, 3.0f, 0.0f});
  spout.transform().SetEulerAngles({180.0f, 0.0f, 0.0f});  // the cone opens downwards
  ParticleSystem& stream = spout.AddComponent<ParticleSystem>();
  // Even at the lowest start speed, 1 unit a second, 3 seconds cover about the 3 units down to the
  // bed before gravity adds to it.
  stream.main.startLifetime = 3.0f;
  stream.main.startSpeed = MinMax(1.0f, 2.0f);
  stream.main.startSize = 0.08f;
  stream.main.gravityModifier = 0.6f;
  stream.main.simulationSpace = ParticleSimulationSpace::World;
  stream.main.startColor = {Color(0.95f, 0.35f, 0.25f, 1.0f), Color(1.0f, 0.6f, 0.2f, 1.0f)};
  // A fixed seed in place of an automatic one gives the stream the same random choices on each
  // run.
  stream.useAutoRandomSeed = false;
  stream.randomSeed = 7;
  stream.emission.rateOverTime = 60.0f;
  stream.shape.shapeType = ParticleShapeType::Cone;
  stream.shape.angle = 18.0f;
  stream.shape.radius = 0.1f;
  stream.collision.enabled = true;
  stream.collision.mode = ParticleCollisionMode::Kill;
  // Every landing drop tints the bed where it lands.
  SpherePainter& painter = spout.AddComponent<SpherePainter>();
  painter.SetColor(Color(0.85f, 0.25f, 0.18f, 1.0f));
  painter.SetRadius(0.22f);
  // Copies the default material first, so that setting the drop texture does not change the
  // default for other users.
  auto dropMaterial = std::make_shared<Material>(
      *ParticleSystemRenderer::DefaultMaterial(ParticleRenderMode::Alpha));
  dropMaterial->SetMainTexture(DropTexture());
  spout.AddComponent<ParticleSystemRenderer>().SetSharedMaterial(dropMaterial);
}

void Build() {
  BuildWaxBed();
  BuildRig();
}

}  // namespace

void RegisterPhysicsScene() {
  SceneManager::RegisterScene(kPhysicsScene, Build);
}

}  // namespace cw::content
