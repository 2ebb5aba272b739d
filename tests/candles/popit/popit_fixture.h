#pragma once
// A world for the pop-it tests: the recording HUD and session, a main camera in front of the
// toy, and a small toy built by hand: a cavity, bubbles under their deformer, the mold poses.

#include <vector>

#include "candles/popit/form.h"
#include "candles/popit/pop_it_player.h"
#include "candles/popit/popit_mesh_deformer_to_object.h"
#include "candles/popit/popit_shapes.h"
#include "candles/popit/sub_mesh_deformer.h"
#include "platform/render/camera.h"
#include "waxmold/wax_fixture.h"

namespace cw::test {

// The pop-it player with its step handlers reachable.
class OpenPopItPlayer : public PopItPlayer {
  CW_COMPONENT(OpenPopItPlayer)
 public:
  using PopItPlayer::StepBeforeSetOnFireFunc;
};

class PopitTest : public WaxTest {
 protected:
  PopitTest() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0.0f, 0.0f, -8.0f});
    cam.AddComponent<Camera>().fieldOfView = 50.0f;
  }

  // A bubble body under `parent` with bubbles at `spots` (plane XY), each of `mesh`.
  SubMeshDeformer& Bubbles(Transform* parent, const std::vector<Vec2>& spots,
                           const std::vector<std::shared_ptr<Mesh>>& meshes) {
    GameObject& body = GameObject::Create("Bubbles", parent);
    body.AddComponent<MeshFilter>();
    body.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("Standard"));
    for (std::size_t i = 0; i < spots.size(); ++i) {
      GameObject& b = GameObject::Create("Bubble", &body.transform());
      b.transform().SetLocalPosition(Vec3(spots[i], 0.0f));
      b.AddComponent<MeshFilter>().SetSharedMesh(meshes[i % meshes.size()]);
      b.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("Standard"));
      auto& sphere = b.AddComponent<SphereCollider>();
      sphere.radius = 0.2f;
      sphere.isTrigger = true;
      b.AddComponent<Form>();
    }
    auto& deformer = body.AddComponent<SubMeshDeformer>();
    deformer.animDuration = 0.2f;
    return deformer;
  }

  static std::shared_ptr<Mesh> Dome() { return content::PopitBubbleMesh(Color::white()); }
  // A coarser bubble: fewer vertices than the dome.
  static std::shared_ptr<Mesh> CoarseDome() {
    auto m = meshes::Sphere(0.18f, 6, 4);
    std::vector<Vec3> v = m->GetVertices();
    for (Vec3& p : v) p.z = std::abs(p.z) + 0.01f;
    m->SetVertices(v);
    return m;
  }
};

}  // namespace cw::test
