#include "content/scenes/boot.h"

#include "content/content.h"
#include "framework/ui/ui_kit.h"
#include "levelflow/real_loading_screen_initializer.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "platform/render/render.h"
#include "services/remote/remote_config_helper.h"

namespace cw::content {
namespace {

using namespace uikit;

void BuildLoadingScene() {
  // The stored settings are opened here, where a wait for another process's
  // lock or the repair of a damaged database costs nothing, rather than by
  // the first key a level reads.
  PlayerPrefs::Open();
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  Camera& cam = camera.AddComponent<Camera>();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = Color(0.33f, 0.20f, 0.24f, 1.0f);

  GameObject& canvas = CanvasRoot("Loading UI", 0);
  Transform& t = canvas.transform();
  AddImage(Fill("Background", t), UiSprites::WhitePixel(), Color(0.36f, 0.22f, 0.26f, 1.0f));
  RectTransform& glow = Box("Glow", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 520}, {0, 330});
  AddImage(glow, UiSprites::Circle(), Color(1.0f, 0.72f, 0.35f, 0.22f));
  AddImage(Box("Flame", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 170}, {0, 420}), UiSprites::Circle(),
           Color(1.0f, 0.78f, 0.35f, 1.0f));
  AddImage(Box("Candle", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {170, 300}, {0, 190}),
           UiSprites::RoundedRect(), Color(0.98f, 0.90f, 0.80f, 1.0f));
  Text& title = AddLabel(Box("Title", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 200}, {0, -80}),
                         "Candlewright", 130, kCream, TextAnchor::MiddleCenter, true);
  title.gameObject().AddComponent<Outline>().effectColor = Color(0.2f, 0.08f, 0.1f, 0.6f);
  AddLabel(Box("Tagline", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 90}, {0, -200}),
           "pour, light and shine", 48, Color(1.0f, 0.84f, 0.66f, 1.0f));

  // The loading bar shows once the main scene starts loading.
  RectTransform& screen = Box("Loading Screen", t, {0.5f, 0}, {0.5f, 0}, {760, 60}, {0, 300});
  AddImage(screen, UiSprites::RoundedRect(), Color(0.18f, 0.10f, 0.12f, 0.9f));
  RectTransform& fill = Box("Fill", screen.transform(), {0, 0}, {1, 1}, {-14, -14}, {0, 0});
  Image& bar = AddImage(fill, UiSprites::WhitePixel(), kWax);
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.fillAmount = 0.0f;
  screen.gameObject().SetActive(false);

  // The loader first, so it hears the readiness notification whenever it comes.
  auto& loader = canvas.AddComponent<qel::ui::RealLoadingScreenInitializer>();
  loader.loadingScreen = Ref<GameObject>(screen.gameObject());
  loader.fill = Ref<Image>(bar);
  GameObject::Create("Remote Config").AddComponent<RemoteConfigHelper>();
}

}  // namespace

void RegisterBootScene() {
  SceneManager::RegisterScene(std::string(kBootScene), [] { BuildLoadingScene(); });
}

}  // namespace cw::content
