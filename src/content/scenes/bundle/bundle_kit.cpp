/*
 * Builds the cameras, lights, candles and UI pieces of the bundle's scenes, returning references
 * so callers can adjust most of what they get. AddCandle assembles its wax and wick through
 * AddPart, which places an object in its parent's space and gives it a mesh and material. The UI
 * functions forward to uikit.
 */
#include "content/scenes/bundle/bundle_kit.h"

#include "common/candle_flame.h"
#include "common/scene_kit.h"
#include "framework/scenes/scene_preparer.h"
#include "framework/state/execute_time_type.h"
#include "framework/ui/ui_kit.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"

namespace cw::content::bundle {

GameObject& AddCamera(const std::string& name, Vec3 position, Vec3 target, float fieldOfView) {
  GameObject& object = GameObject::Create(name);
  object.SetTag("MainCamera");
  object.transform().SetPosition(position);
  // LookAt derives the rotation from where the object stands, so the position has to be set before
  // it.
  object.transform().LookAt(target);
  object.AddComponent<Camera>().fieldOfView = fieldOfView;
  return object;
}

GameObject& AddSun(const std::string& name, Vec3 euler, Color color, float intensity) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetEulerAngles(euler);
  Light& light = object.AddComponent<Light>();
  light.type = LightType::Directional;
  light.color = color;
  light.intensity = intensity;
  return object;
}

void AddStandaloneViewAndPreparer(bool cleanCamera, bool cleanLights, bool cleanInputModules) {
  // The camera and light flags each do two jobs: they add the preview object here and tell the
  // preparer below to clean that kind. cleanInputModules adds nothing and is only passed on.
  if (cleanCamera) {
    AddCamera("Preview Camera", Vec3(0.0f, 2.0f, -6.0f), Vec3(0.0f, 0.6f, 0.0f), 50.0f);
  }
  if (cleanLights) AddSun("Preview Light", Vec3(45.0f, -20.0f, 0.0f), Color::white(), 1.0f);
  auto& preparer = GameObject::Create("Scene Preparer").AddComponent<qel::scenes::ScenePreparer>();
  preparer.executeTime = ExecuteTimeType::Awake;
  preparer.cleanCamera = cleanCamera;
  preparer.cleanLights = cleanLights;
  preparer.cleanInputModules = cleanInputModules;
}

std::shared_ptr<Material> Lit(Color color, float gloss, RenderMode mode) {
  return LitMaterial(color, gloss, mode);
}

GameObject& AddPart(const std::string& name, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material, Vec3 localPosition, Transform* parent) {
  GameObject& object = GameObject::Create(name, parent);
  object.transform().SetLocalPosition(localPosition);
  AddLook(object, std::move(mesh), std::move(material));
  return object;
}

GameObject& AddCandle(const std::string& name, Vec3 position, float radius, float height, Color wax,
                      Transform* parent) {
  GameObject& root = GameObject::Create(name, parent);
  // The position is local, so it is relative to the parent when one is given.
  root.transform().SetLocalPosition(position);
  // The cylinder is centred on its own origin, so half the height lifts its base to y = 0: a
  // height of 1.2 puts the centre at 0.6.
  AddPart("Wax", meshes::Cylinder(radius, height, 40, true), Lit(wax, 0.35f),
          Vec3(0.0f, height * 0.5f, 0.0f), &root.transform());
  AddPart("Wick", meshes::Cylinder(0.015f, 0.1f, 8, true), Lit(Color(0.12f, 0.09f, 0.08f), 0.1f),
          Vec3(0.0f, height + 0.05f, 0.0f), &root.transform());
  GameObject& flame = GameObject::Create("Flame", &root.transform());
  // The flame sits at the wick's tip: with a height of 1.2 the wick spans 1.2 to 1.3.
  flame.transform().SetLocalPosition(Vec3(0.0f, height + 0.1f, 0.0f));
  AddCandleFlame(flame);
  return root;
}

RectTransform& Panel(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 size, Vec2 position) {
  return uikit::Box(name, *parent, anchorMin, anchorMax, size, position);
}

Image& AddImage(RectTransform& rect, std::shared_ptr<Sprite> sprite, Color color) {
  Image& image = uikit::AddImage(rect, std::move(sprite), color);
  image.type = Image::Type::Simple;  // the callers choose slicing themselves
  return image;
}

Text& AddLabel(RectTransform& rect, const std::string& text, int size, Color color) {
  return uikit::AddLabel(rect, text, size, color);
}

}  // namespace cw::content::bundle
