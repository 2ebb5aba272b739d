#pragma once
// A world for the hot-water tests: the recording HUD and session, a main camera looking at the
// shaping spot, and a soft candle of any variant.

#include "candles/hotwater/hot_water_candle_base.h"
#include "candles/hotwater/hot_water_meshes.h"
#include "platform/camrig/camrig.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "waxmold/wax_fixture.h"

namespace cw::test {

class HotWaterTest : public WaxTest {
 protected:
  HotWaterTest() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0.0f, 1.5f, -7.0f});
    cam.AddComponent<Camera>().fieldOfView = 50.0f;
    camera = cam.GetComponent<Camera>();
  }

  // A candle of variant T standing at the origin, with a pad box over its middle.
  template <class T>
  T& Candle(HotWaterCandleData data, std::vector<content::SoftShape> shapes = {}) {
    if (shapes.empty()) {
      shapes = {{content::SoftShape::Kind::Bend}, {content::SoftShape::Kind::Bend}};
    }
    GameObject& go = GameObject::Create("Candle");
    GameObject& column = GameObject::Create("Column", &go.transform());
    column.AddComponent<SkinnedMeshRenderer>().SetSharedMesh(content::SoftCandleMesh(shapes));
    column.GetComponent<SkinnedMeshRenderer>()->SetSharedMaterial(Material::Create("Standard"));
    T& candle = go.AddComponent<T>();
    candle.hotWaterCandleData = data;
    GameObject& pad = GameObject::Create("Pad");
    pad.transform().SetPosition({0.0f, 1.5f, -0.6f});
    auto& box = pad.AddComponent<BoxCollider>();
    box.size = Vec3(3.0f, 3.0f, 0.5f);
    box.isTrigger = true;
    candle.ClicksPads = {Ref<Collider>(box)};
    Frames(1);
    return candle;
  }

  Camera* camera = nullptr;
};

}  // namespace cw::test
