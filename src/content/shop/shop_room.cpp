/*
 * Builds the shop room into the open scene from procedural meshes and returns handles to the parts
 * that other code drives. BuildShopRoom() runs the steps: lights, shell, counter, views, photo
 * wall, store manager, optional booth, photo camera and last the main camera with its blends. The
 * order matters where one step feeds the next: the wall view must exist before BuildPhotoWall()
 * takes it, and the store view before the manager does. Material lists follow the submesh order of
 * their meshes. The shell's textures are kept between builds, while the objects are created anew.
 */
#include "content/shop/shop_room.h"

#include "common/confetti_burst.h"
#include "common/scene_kit.h"
#include "content/shop/shop_catalogue.h"
#include "content/shop/shop_pieces.h"
#include "content/shop/shop_textures.h"
#include "framework/components/render_texture_saver.h"
#include "meta/photos/candle_photo_saver.h"
#include "meta/photos/photo_taker_positioner.h"
#include "meta/photos/photo_wall_click_handler.h"
#include "meta/store/floor_store_material_changer.h"
#include "meta/store/interior_store_object_changer.h"
#include "meta/store/store_upgrade_manager.h"
#include "meta/store/walls_store_material_setter.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"
#include "waxmold/dreams/dream_object_mover.h"

namespace cw::content::shop {

namespace {

// The room spans x from -4 to 4, z from -4 to 6 and y from 0 to 4.6. The shell derives from these
// numbers, but the counter's place and the rows and columns of photo frames are fixed and have to
// be moved by hand.
constexpr float kRoomHalfWidth = 4.0f;
// Where the flights between the home view and the photo wall bend towards.
const Vec3 kWallFlightBend(-3.7f, 2.8f, 2.2f);
// No wall is built on this side. The home and store views stand just outside it, at z = -4.4 and
// -4.5, and look in through the open front.
constexpr float kFrontZ = -4.0f;
constexpr float kBackZ = 6.0f;
constexpr float kHeight = 4.6f;
// Square photos, small enough that twenty stay light.
constexpr int kPhotoSize = 512;
// Far enough away that the point lights don't mix: the booth light reaches 6 units and the room's
// glow 10, while the booth starts 32.5 units beyond the right wall.
const Vec3 kBoothPosition{40.0f, 0.0f, 0.0f};

// A plane facing `normal`, `width` along `across` and `height` along `up`, with its uv repeated.
std::shared_ptr<Mesh> Quad(Vec3 centre, Vec3 across, Vec3 up, float width, float height,
                           Vec2 repeat) {
  auto m = Mesh::Create("Surface");
  const Vec3 a = across * (width * 0.5f), u = up * (height * 0.5f);
  // The order of the cross product decides which way the surface faces. The floor has across +X
  // and up +Z and so faces +Y; the ceiling passes up -Z and faces down; the right wall turns
  // `across` to -Z so that it faces into the room, along -X.
  const Vec3 normal = glm::normalize(glm::cross(up, across));
  m->SetVertices({centre - a - u, centre + a - u, centre + a + u, centre - a + u});
  m->SetNormals(std::vector<Vec3>(4, normal));
  m->SetUVs({{0, 0}, {repeat.x, 0}, {repeat.x, repeat.y}, {0, repeat.y}});
  m->SetTriangles({0, 2, 1, 0, 3, 2});
  if (glm::dot(glm::cross(m->vertices()[2] - m->vertices()[0], m->vertices()[1] - m->vertices()[0]),
               normal) < 0) {
    m->SetTriangles({0, 1, 2, 0, 2, 3});
  }
  return m;
}

// A wall: submesh 0 the wallpaper, submesh 1 the skirting board along its foot.
std::shared_ptr<Mesh> Wall(Vec3 centre, Vec3 across, float width, Vec3 inward) {
  // One repeat of the wallpaper covers 2.2 units both ways, so the pattern has the same size on
  // the 8 unit back wall (about 3.6 repeats) and the 10 unit side walls (about 4.5).
  std::shared_ptr<Mesh> paper =
      Quad(centre, across, Vec3(0, 1, 0), width, kHeight, Vec2(width / 2.2f, kHeight / 2.2f));
  const Vec3 foot(centre.x, 0.0f, centre.z);
  // Relies on `across` and `inward` being unit vectors along the axes: the left wall, across +Z
  // and inward +X, gets a board of 0.08 x 0.32 x 10. A slanted wall would get a wrong box.
  const Vec3 size = glm::abs(across) * width + glm::abs(inward) * 0.08f + Vec3(0, 0.32f, 0);
  // The board's centre is moved by half its thickness and height, so its back lies on the wall and
  // its underside on the floor. The paper has to stay first, because the callers list their
  // materials in this order.
  const CombineInstance parts[] = {
      {paper, Mat4(1.0f), -1},
      {meshes::Box(size), glm::translate(Mat4(1.0f), foot + inward * 0.04f + Vec3(0, 0.16f, 0)),
       -1},
  };
  return Mesh::Combine(parts, false);
}

MeshRenderer& Surface(Transform& room, const std::string& name, std::shared_ptr<Mesh> mesh,
                      std::vector<std::shared_ptr<Material>> materials) {
  GameObject& go = GameObject::Create(name, &room);
  go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  MeshRenderer& r = go.AddComponent<MeshRenderer>();
  r.SetSharedMaterials(std::move(materials));
  return r;
}

std::shared_ptr<Material> Textured(std::shared_ptr<Texture2D> t, float gloss) {
  auto m = LitMaterial(Color::white(), gloss);
  m->SetMainTexture(std::move(t));
  return m;
}

// The room's own pictures, drawn once: the room is built again for every level.
struct ShellTextures {
  std::shared_ptr<Texture2D> boards = Planks(Color(0.70f, 0.62f, 0.54f, 1), 6, 77);
  std::shared_ptr<Texture2D> plaster =
      SoftNoise(Color(0.94f, 0.89f, 0.80f, 1), Color(0.98f, 0.95f, 0.89f, 1), 78);
  std::shared_ptr<Texture2D> ceiling =
      SoftNoise(Color(0.99f, 0.95f, 0.88f, 1), Color(1, 1, 0.97f, 1), 79);
  std::shared_ptr<Texture2D> sky =
      SoftNoise(Color(0.78f, 0.90f, 1.0f, 1), Color(0.98f, 0.96f, 0.90f, 1), 80);
  std::shared_ptr<Texture2D> lock = LockPicture();
};

// The static is filled on the first call and lasts until the program ends, so a rebuilt room gets
// new materials over the same pictures.
const ShellTextures& Shell() {
  static const ShellTextures textures;
  return textures;
}

void BuildShell(Transform& room) {
  // The room as it is before anything was bought: worn boards and plain cream plaster.
  auto boards = Textured(Shell().boards, 0.2f);
  auto plaster = Textured(Shell().plaster, 0.05f);
  auto ceilingPlaster = Textured(Shell().ceiling, 0.05f);
  ceilingPlaster->SetColor(Color(1.25f, 1.2f, 1.15f, 1));
  auto skirting = LitMaterial(Color(0.98f, 0.95f, 0.90f, 1), 0.4f);
  const float depth = kBackZ - kFrontZ;
  const Vec3 middle(0, 0, (kBackZ + kFrontZ) * 0.5f);

  // The repeats match the floor's proportions: 8 / 3.0 and 10 / 3.75 both give about 2.67 units
  // for one repeat, so the boards aren't stretched. The ceiling does the same with 4 units.
  MeshRenderer& floor = Surface(
      room, "Floor",
      Quad(middle, Vec3(1, 0, 0), Vec3(0, 0, 1), 2 * kRoomHalfWidth, depth, Vec2(3.0f, 3.75f)),
      {boards});
  MeshRenderer& back = Surface(
      room, "Back Wall",
      Wall(Vec3(0, kHeight * 0.5f, kBackZ), Vec3(1, 0, 0), 2 * kRoomHalfWidth, Vec3(0, 0, -1)),
      {plaster, skirting});
  MeshRenderer& left = Surface(
      room, "Left Wall",
      Wall(Vec3(-kRoomHalfWidth, kHeight * 0.5f, middle.z), Vec3(0, 0, 1), depth, Vec3(1, 0, 0)),
      {plaster, skirting});
  MeshRenderer& right = Surface(
      room, "Right Wall",
      Wall(Vec3(kRoomHalfWidth, kHeight * 0.5f, middle.z), Vec3(0, 0, -1), depth, Vec3(-1, 0, 0)),
      {plaster, skirting});
  MeshRenderer& ceiling = Surface(room, "Ceiling",
                                  Quad(Vec3(0, kHeight, middle.z), Vec3(1, 0, 0), Vec3(0, 0, -1),
                                       2 * kRoomHalfWidth, depth, Vec2(2.0f, 2.5f)),
                                  {ceilingPlaster});

  GameObject& items = GameObject::Create("Room Upgrades", &room);
  auto& floorItem = items.AddComponent<FloorStoreMaterialChanger>();
  floorItem.floorRenderers = {Ref<Renderer>(floor)};
  floorItem.index = 0;
  auto& wallsItem = items.AddComponent<WallsStoreMaterialSetter>();
  wallsItem.wallsRenderers = {Ref<Renderer>(back), Ref<Renderer>(left), Ref<Renderer>(right)};
  wallsItem.ceilingRenderers = {Ref<Renderer>(ceiling)};
  wallsItem.index = 0;
  GameObject& sparkle = GameObject::Create("Upgrade Sparkle", &items.transform());
  sparkle.transform().SetPosition(Vec3(0, 1.2f, 0.2f));
  // A burst of confetti greets every new floor, wallpaper and piece of decor.
  ParticleSystem& burst = AddConfettiBurst(sparkle);
  // Without this the confetti would go off as soon as the room appears. The floor, wall and
  // interior components share this one system.
  burst.main.playOnAwake = false;
  floorItem.optionalParticles = {Ref<ParticleSystem>(burst)};
  wallsItem.optionalParticles = {Ref<ParticleSystem>(burst)};
  // The interior anchor stays at the room's origin because InteriorSet() places its pieces in room
  // coordinates.
  GameObject::Create("Interior", &room)
      .AddComponent<InteriorStoreObjectChanger>()
      .optionalParticles = {Ref<ParticleSystem>(burst)};

  // Wooden beams under the ceiling.
  const auto beam = LitMaterial(Color(0.58f, 0.40f, 0.28f, 1), 0.25f);
  GameObject& beams = GameObject::Create("Beams", &room);
  for (float z : {-1.2f, 1.3f, 5.4f}) {
    Part(beams, "Beam", meshes::Box(Vec3(2 * kRoomHalfWidth, 0.28f, 0.3f)), beam,
         Vec3(0, kHeight - 0.14f, z));
  }
  // Warm sconces either side of the window.
  for (float x : {-1.5f, 1.5f}) {
    GameObject& sconce = GameObject::Create("Sconce", &room);
    sconce.transform().SetPosition(Vec3(x, 2.9f, kBackZ - 0.1f));
    Part(sconce, "Plate", meshes::Cylinder(0.12f, 0.04f, 20, true),
         LitMaterial(Color(0.86f, 0.68f, 0.36f, 1), 0.8f), Vec3(0, 0, 0.06f), Vec3(1),
         Vec3(90, 0, 0));
    DisplayCandle(sconce, Vec3(0, -0.12f, -0.06f), Color(0.99f, 0.94f, 0.84f, 1), 0.2f);
    Light& l = sconce.AddComponent<Light>();
    l.type = LightType::Point;
    l.color = Color(1.0f, 0.74f, 0.46f, 1);
    l.intensity = 0.6f;
    l.range = 2.6f;
  }

  // The window on the back wall lets the daylight in.
  GameObject& window = GameObject::Create("Window", &room);
  // Set 0.02 in front of the wall so that the sky and the wallpaper don't flicker through each
  // other.
  window.transform().SetPosition(Vec3(0.0f, 2.45f, kBackZ - 0.02f));
  // The window's parts are modelled facing +X. This turn points +X at the room, so a larger local
  // x means further into the room.
  window.transform().SetEulerAngles(Vec3(0, 90, 0));
  auto sky = Material::Create("Unlit");
  sky->SetMainTexture(Shell().sky);
  Part(window, "Sky", Quad(Vec3(0), Vec3(0, 0, 1), Vec3(0, 1, 0), 1.6f, 1.6f, Vec2(1)), sky,
       Vec3(0));
  const auto wood = LitMaterial(Color(0.98f, 0.95f, 0.90f, 1), 0.4f);
  for (float y : {-0.82f, 0.0f, 0.82f})
    Part(window, "Bar", meshes::Box(Vec3(0.08f, 0.08f, 1.76f)), wood, Vec3(0.04f, y, 0));
  for (float z : {-0.82f, 0.0f, 0.82f})
    Part(window, "Bar", meshes::Box(Vec3(0.08f, 1.72f, 0.08f)), wood, Vec3(0.04f, 0, z));
  Part(window, "Sill", meshes::Box(Vec3(0.3f, 0.08f, 2.0f)), wood, Vec3(0.12f, -0.9f, 0));
}

Ref<StoreCharactersControl> BuildCounter(Transform& room) {
  GameObject& counter = GameObject::Create("Counter", &room);
  counter.transform().SetPosition(Vec3(0, 0, 1.2f));
  const auto front = LitMaterial(Color(0.62f, 0.76f, 0.72f, 1), 0.3f);
  const auto top = LitMaterial(Color(0.80f, 0.58f, 0.38f, 1), 0.5f);
  Part(counter, "Body", meshes::Box(Vec3(3.0f, 0.8f, 0.8f)), front, Vec3(0, 0.4f, 0));
  // The heights stack up: the body ends at 0.8, the top fills 0.80 to 0.88, and the candles are
  // placed at 0.88. A change to one has to be carried through the others.
  Part(counter, "Top", meshes::Box(Vec3(3.2f, 0.08f, 0.95f)), top, Vec3(0, 0.84f, 0));
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    Part(counter, "Panel", meshes::Box(Vec3(0.8f, 0.5f, 0.03f)),
         LitMaterial(Color(0.70f, 0.83f, 0.79f, 1), 0.3f), Vec3(x, 0.42f, -0.41f));
  }
  DisplayCandle(counter, Vec3(-1.2f, 0.88f, -0.1f), Color(0.98f, 0.86f, 0.62f, 1), 0.3f);
  DisplayCandle(counter, Vec3(-0.95f, 0.88f, 0.05f), Color(0.95f, 0.62f, 0.58f, 1), 0.2f);

  GameObject& people = GameObject::Create("Customers", &room);
  people.transform().SetPosition(Vec3(0.2f, 0, 2.0f));
  auto& control = people.AddComponent<StoreCharactersControl>();
  for (int i = 0; i < 4; ++i) control.characters.emplace_back(BuildCharacter(people, i, false));
  control.rvCharacters.emplace_back(BuildCharacter(people, 0, true));
  return Ref<StoreCharactersControl>(control);
}

// Hangs twelve frames on the right wall, four rows of three from the top down, and links the wall
// to its view and click handler. The camera has to exist already.
Ref<PhotoWall> BuildPhotoWall(Transform& room, Ref<VirtualCamera> wallCamera) {
  GameObject& wallObject = GameObject::Create("Photo Wall", &room);
  PhotoWall& wall = wallObject.AddComponent<PhotoWall>();
  wall.wallCamera = std::move(wallCamera);
  wallObject.AddComponent<PhotoWallClickHandler>().photoWall = Ref<PhotoWall>(wall);
  auto lock = Sprite::Create(Shell().lock);
  int n = 0;
  for (float y : {3.85f, 2.85f, 1.85f, 0.85f}) {
    for (float z : {2.6f, 3.6f, 4.6f}) {
      GameObject& frameObject =
          GameObject::Create("Frame " + std::to_string(++n), &wallObject.transform());
      frameObject.SetLayer(PhotoFrameLayer());
      frameObject.transform().SetPosition(Vec3(kRoomHalfWidth - 0.07f, y, z));
      // Turned 90 degrees about Y, the picture, which faces -Z in the mesh, looks along -X into
      // the room. The tilt depends on the column: n % 3 is 1, 2, 0 across a row, which gives 0,
      // 1.5 and -1.5 degrees.
      frameObject.transform().SetEulerAngles(Vec3(0, 90, (n % 3 - 1) * 1.5f));
      frameObject.transform().SetLocalScale(Vec3(0.72f));
      frameObject.AddComponent<MeshFilter>().SetSharedMesh(FrameMesh());
      MeshRenderer& r = frameObject.AddComponent<MeshRenderer>();
      r.SetSharedMaterials(
          {FrameWood(n), LitMaterial(Color(0.99f, 0.97f, 0.93f, 1), 0.1f), PictureMaterial()});
      // Scaled by 0.72, the collider measures about 0.89 a side. With frames 1 unit apart,
      // neighbours don't overlap and a tap hits one frame.
      frameObject.AddComponent<BoxCollider>().size = Vec3(1.24f, 1.24f, 0.12f);
      PhotoFrame& frame = frameObject.AddComponent<PhotoFrame>();
      frame.meshRenderer = Ref<Renderer>(r);
      frame.lockSprite = lock;
    }
  }
  // The order the wall fills: shuffled once, as authored, from the wall's own seed (the
  // game's shared stream is at another point on every launch and reload).
  wall.SetUpFromEditor();
  // The pose for a shown photo lies between the wall view at x = -1.4 and the wall, 2.25 units in
  // front of the camera, and is turned like the frames but without their tilt.
  GameObject& show = GameObject::Create("Photo Show Pose", &wallObject.transform());
  show.transform().SetPosition(Vec3(0.85f, 2.35f, 3.6f));
  show.transform().SetEulerAngles(Vec3(0, 90, 0));
  wall.photoShowTransform = Ref<GameObject>(show);
  return Ref<PhotoWall>(wall);
}

// Makes a virtual camera that the main camera's brain can blend to. Its name matters, since the
// custom blends refer to views by name. Position and target are world coordinates.
VirtualCamera& View(const std::string& name, Vec3 position, Vec3 lookAt, float fov, int priority,
                    Transform* parent = nullptr) {
  GameObject& go = GameObject::Create(name, parent);
  go.transform().SetPosition(position);
  // LookAt() turns from where the object stands, so the position has to be set first.
  go.transform().LookAt(lookAt);
  VirtualCamera& v = go.AddComponent<VirtualCamera>();
  v.lens.fieldOfView = fov;
  v.priority = priority;
  return v;
}

void BuildLights() {
  RenderSettings::SetSkyGradient(Color(0.36f, 0.28f, 0.26f), Color(0.55f, 0.42f, 0.36f),
                                 Color(0.25f, 0.2f, 0.18f));
  RenderSettings::SetAmbientLight(Color(0.50f, 0.44f, 0.42f));
  GameObject& sun = GameObject::Create("Window Light");
  sun.transform().SetEulerAngles(Vec3(40, 60, 0));
  Light& key = sun.AddComponent<Light>();
  key.type = LightType::Directional;
  key.color = Color(1.0f, 0.93f, 0.82f);
  key.intensity = 0.75f;
  GameObject& lamp = GameObject::Create("Room Glow");
  lamp.transform().SetPosition(Vec3(0, 2.4f, -1.5f));
  Light& glow = lamp.AddComponent<Light>();
  glow.type = LightType::Point;
  glow.color = Color(1.0f, 0.82f, 0.62f);
  glow.intensity = 0.7f;
  glow.range = 10.0f;
}

// A small studio away from the room: a pedestal before a warm backdrop, its own light, the
// view of a finished candle and the end-of-level marker under it.
void BuildBooth(ShopRoom& room) {
  GameObject& booth = GameObject::Create("Photo Booth");
  booth.transform().SetPosition(kBoothPosition);
  const Vec2 backdrop[] = {{3.4f, -0.1f}, {3.4f, 4.0f}};
  GameObject& curtain = Part(booth, "Backdrop", meshes::Lathe(backdrop, 48, false),
                             LitMaterial(Color(0.98f, 0.80f, 0.66f, 1), 0.05f), Vec3(0));
  // The booth camera stands 3.1 units from the centre, inside the curtain's radius of 3.4, and
  // looks at its inner side, so both sides have to be drawn.
  curtain.GetComponent<MeshRenderer>()->sharedMaterial()->SetCullMode(CullMode::Off);
  Part(booth, "Floor", meshes::Cylinder(3.5f, 0.1f, 48, true),
       LitMaterial(Color(0.96f, 0.86f, 0.76f, 1), 0.1f), Vec3(0, -0.05f, 0));
  Part(booth, "Pedestal", meshes::Cylinder(0.7f, 0.3f, 48, true),
       LitMaterial(Color(0.99f, 0.96f, 0.92f, 1), 0.4f), Vec3(0, 0.15f, 0));
  GameObject& stand = GameObject::Create("Candle Stand", &booth.transform());
  stand.transform().SetLocalPosition(Vec3(0, 0.3f, 0));
  room.boothStand = Ref<GameObject>(stand);
  GameObject& lightObject = GameObject::Create("Booth Light", &booth.transform());
  lightObject.transform().SetLocalPosition(Vec3(-1.2f, 2.4f, -1.6f));
  Light& light = lightObject.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = Color(1.0f, 0.93f, 0.85f);
  light.intensity = 1.4f;
  light.range = 6.0f;

  VirtualCamera& view = View("Booth Camera", kBoothPosition + Vec3(0, 1.5f, -3.1f),
                             kBoothPosition + Vec3(0, 1.05f, 0), 45.0f, 0);
  room.boothCamera = Ref<VirtualCamera>(view);
  GameObject& marker = GameObject::Create("End Level Render Camera", &booth.transform());
  GameObject& markerCamera = GameObject::Create("End Level View", &marker.transform());
  Camera& lens = markerCamera.AddComponent<Camera>();
  lens.fieldOfView = 44.0f;
  lens.SetEnabled(false);  // marks the view; the photo camera does the drawing
  markerCamera.SetActive(false);
  auto& end = marker.AddComponent<EndLevelRenderCamera>();
  end.cameraObject = Ref<GameObject>(markerCamera);
  room.boothMarker = Ref<EndLevelRenderCamera>(end);
}

// Builds the camera that photographs candles. It draws into its own square texture instead of the
// screen, and its components hang in a chain: CandlePhotoSaver uses PhotoSaveAndReload, which uses
// RenderTextureSaver, which holds the camera.
void BuildPhotoCamera() {
  GameObject& go = GameObject::Create("Candle Photo Camera");
  Camera& camera = go.AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Color(0.98f, 0.86f, 0.74f, 1);
  camera.fieldOfView = 34.0f;
  camera.targetTexture = RenderTexture::Create(kPhotoSize, kPhotoSize);
  auto& capture = go.AddComponent<qel::render::RenderTextureSaver>();
  capture.cam = Ref<Camera>(camera);
  auto& photo = go.AddComponent<qel::photo::PhotoSaveAndReload>();
  photo.renderTextureSaver = Ref<qel::render::RenderTextureSaver>(capture);
  go.AddComponent<CandlePhotoSaver>().photoSaveAndReload =
      Ref<qel::photo::PhotoSaveAndReload>(photo);
  go.AddComponent<PhotoTakerPositioner>();
  // A candle carried into a dream is photographed there.
  go.AddComponent<DreamObjectMover>();
}

}  // namespace

int PhotoFrameLayer() {
  return kPhotoFrameLayer;
}

// Each call adds a complete new room, and nothing here removes an earlier one. Without
// options.photoBooth the three booth handles in the result stay empty, so callers must check them;
// the photo camera is built either way.
ShopRoom BuildShopRoom(const ShopRoomOptions& options) {
  ShopRoom room;
  BuildLights();
  GameObject& root = GameObject::Create("Shop Room");
  room.root = Ref<GameObject>(root);
  Transform& r = root.transform();
  BuildShell(r);
  room.characters = BuildCounter(r);
  // Home starts at priority 10 and the other views at 0, so the scene opens on the home view.
  room.homeCamera = Ref<VirtualCamera>(
      View("Home Camera", Vec3(0, 2.1f, -4.4f), Vec3(0, 1.5f, 3.0f), 58.0f, 10, &r));
  room.storeCamera = Ref<VirtualCamera>(
      View("Store Camera", Vec3(0, 4.4f, -4.5f), Vec3(0, 0.0f, 1.0f), 62.0f, 0, &r));
  room.wallCamera = Ref<VirtualCamera>(View("Photo Wall Camera", Vec3(-1.4f, 2.05f, 3.6f),
                                            Vec3(kRoomHalfWidth, 2.05f, 3.6f), 60.0f, 0, &r));
  room.photoWall = BuildPhotoWall(r, room.wallCamera);

  // Stands at the scene's root and not under the room, so the manager stays active while the room
  // is hidden.
  GameObject& store = GameObject::Create("Store Upgrade Manager");
  auto& manager = store.AddComponent<StoreUpgradeManager>();
  manager.storeCamera = room.storeCamera;
  manager.upgradeItemsDataHolder = ShopCatalogue();

  if (options.photoBooth) BuildBooth(room);
  BuildPhotoCamera();

  GameObject& main = GameObject::Create("Main Camera");
  main.SetTag("MainCamera");
  main.AddComponent<Camera>().fieldOfView = 58.0f;
  CameraBrain& brain = main.AddComponent<CameraBrain>();
  brain.SetDefaultBlend({BlendStyle::EaseInOut, 1.0f});
  // Entries 0/1: home and the photo wall; 2/3: home and the store. The wall view stands
  // behind the counter: the flight there swings out to the left, round the customer,
  // instead of passing just behind their head.
  brain.AddCustomBlend("Home Camera", "Photo Wall Camera",
                       {BlendStyle::EaseInOut, 0.9f, kWallFlightBend});
  brain.AddCustomBlend("Photo Wall Camera", "Home Camera",
                       {BlendStyle::EaseInOut, 0.9f, kWallFlightBend});
  // The names must match those given to View() letter for letter, or the pair falls back to the
  // default blend of 1 second.
  brain.AddCustomBlend("Home Camera", "Store Camera", {BlendStyle::EaseInOut, 0.8f});
  brain.AddCustomBlend("Store Camera", "Home Camera", {BlendStyle::EaseInOut, 0.8f});
  return room;
}

}  // namespace cw::content::shop
