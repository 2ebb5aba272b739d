#include "content/scenes/workbench.h"

#include <string>

#include "common/scene_kit.h"
#include "framework/state/function_delay_utility.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/tween/tween.h"
#include "services/audio/audio_manager.h"

namespace cw::content {
namespace {

constexpr Vec3 kPourSpot{0.0f, 0.0f, 0.0f};
constexpr float kShelfY = 1.5f;
constexpr float kShelfSpacing = 0.6f;

// Gives null for a processor of another type. The states use the result directly, so they must run
// under a WorkbenchLine.
WorkbenchLine* LineOf(const qel::state::BehaviourProcess& state) {
  return dynamic_cast<WorkbenchLine*>(state.BehaviourProcessor());
}

std::shared_ptr<Material> Lit(Color color, float gloss) {
  return LitMaterial(color, gloss);
}

// A candle: a wax body (a unit cylinder standing on y = 0, scaled as it fills),
// a wick on top and a flame that starts unlit.
const Template& CandleTemplate() {
  static const Template candle("WorkbenchCandle", [](GameObject& root) {
    static const Color kWaxColours[] = {{0.96f, 0.62f, 0.30f, 1},
                                        {0.93f, 0.42f, 0.45f, 1},
                                        {0.55f, 0.70f, 0.95f, 1},
                                        {0.98f, 0.90f, 0.70f, 1}};
    GameObject& wax = GameObject::Create("Wax", &root.transform());
    wax.transform().SetLocalScale({0.4f, 0.05f, 0.4f});
    AddLook(wax, meshes::Cylinder(0.5f, 1.0f, 32, true),
            WaxMaterial(kWaxColours[Random::Range(0, 4)], 0.35f));
    GameObject& wick = GameObject::Create("Wick", &root.transform());
    wick.transform().SetLocalPosition({0.0f, 1.05f, 0.0f});
    AddLook(wick, meshes::Cylinder(0.02f, 0.12f, 8, true), Lit(Color(0.15f, 0.12f, 0.1f, 1), 0.1f));
    GameObject& flame = GameObject::Create("Flame", &wick.transform());
    flame.transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    auto glow = Material::Create("Particle");
    glow->SetColor(Color(1.0f, 0.62f, 0.2f, 0.9f));
    glow->SetFloat("_Glow", 1.5f);
    AddLook(flame, meshes::Sphere(0.5f, 16, 12), glow);
    flame.SetActive(false);
  });
  return candle;
}

// Camera, lights, a bench under the pouring spot and the shelf board.
void BuildRoom() {
  RenderSettings::SetSkyGradient(Color(0.20f, 0.17f, 0.25f), Color(0.45f, 0.36f, 0.34f),
                                 Color(0.16f, 0.13f, 0.12f));
  RenderSettings::SetAmbientLight(Color(0.30f, 0.27f, 0.30f));
  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({1.5f, 2.2f, -8.0f});
  camera.transform().LookAt(Vec3(1.5f, 1.5f, 0.0f));
  camera.AddComponent<Camera>().fieldOfView = 55.0f;
  GameObject& sun = GameObject::Create("Window Light");
  sun.transform().SetEulerAngles({35.0f, -30.0f, 0.0f});
  Light& light = sun.AddComponent<Light>();
  light.type = LightType::Directional;
  light.color = Color(1.0f, 0.92f, 0.8f, 1);
  light.intensity = 1.0f;
  GameObject& bench = GameObject::Create("Bench");
  bench.transform().SetPosition({0.0f, -0.05f, 0.0f});
  AddLook(bench, meshes::Box({1.6f, 0.1f, 1.2f}), Lit(Color(0.45f, 0.30f, 0.2f, 1), 0.2f));
  GameObject& shelf = GameObject::Create("Shelf");
  // The board is 0.1 thick, so lowering its centre by 0.05 puts its top at kShelfY, where the
  // candles stand. It spans x from -0.6 to 3.6, enough for six slots from 0 to 3.
  shelf.transform().SetPosition({1.5f, kShelfY - 0.05f, 0.0f});
  AddLook(shelf, meshes::Box({4.2f, 0.1f, 0.8f}), Lit(Color(0.55f, 0.38f, 0.25f, 1), 0.2f));
}

}  // namespace

GameObject& WorkbenchLine::StartCandle() {
  GameObject& candle = CandleTemplate().Instantiate(kPourSpot, glm::identity<Quat>());
  // Incremented before use, so the first candle is "Candle 1".
  candle.SetName("Candle " + std::to_string(++made_));
  current_ = Ref<GameObject>(candle);
  return candle;
}

void WorkbenchLine::ShelveCurrent() {
  GameObject* candle = current_.get();
  if (candle == nullptr) return;
  if (static_cast<int>(shelf_.size()) >= shelfSlots) {
    if (GameObject* oldest = shelf_.front().get()) {
      DOScale(oldest->transform(), 0.0f, 0.3f).SetEase(Ease::InBack);
      // Destroyed slightly after the 0.3 second shrink, so the tween can finish on a live object.
      Destroy(oldest, 0.35f);
    }
    // The entry goes at once, while the old candle is still shrinking, so that the others can be
    // renumbered and moved up now.
    shelf_.erase(shelf_.begin());
    for (std::size_t i = 0; i < shelf_.size(); ++i) {
      if (GameObject* c = shelf_[i].get()) {
        // A candle's index is its slot: the one at x = 1.2 is now at index 1 and slides to 0.6.
        DOMoveX(c->transform(), static_cast<float>(i) * kShelfSpacing, 0.3f);
      }
    }
  }
  // Computed after the removal, so the size is the index of the free slot. A full shelf of six has
  // dropped to five, which gives x = 3.
  const Vec3 slot{static_cast<float>(shelf_.size()) * kShelfSpacing, kShelfY, 0.0f};
  DOJump(candle->transform(), slot, 0.5f, 1, 0.6f);
  shelf_.push_back(current_);
  current_.reset();
}

void WorkbenchLine::Start() {
  qel::audio::Manager::Instance().PlayBackgroundSound(qel::audio::Manager::Sound::Background, true);
  SetBehaviour<WorkbenchState_Pour>(0.0f);
}

void WorkbenchState_Pour::OnEnter() {
  WorkbenchLine* line = LineOf(*this);
  GameObject& candle = line->StartCandle();
  Transform* wax = candle.transform().Find("Wax");
  const float pourTime = Random::Range(0.6f, 1.4f);
  DOScaleY(*wax, 1.0f, pourTime).SetEase(Ease::InOutSine);
  // The cylinder grows about its middle, so it must rise as it stretches: at height 1 its middle
  // belongs at 0.5 to keep its foot at 0. Sharing time and ease keeps both tweens in step, so the
  // end of this one marks the end of the pour.
  DOLocalMoveY(*wax, 0.5f, pourTime).SetEase(Ease::InOutSine).OnComplete([line] {
    line->SetBehaviour<WorkbenchState_Cool>(0.0f);
  });
}

void WorkbenchState_Cool::OnEnter() {
  WorkbenchLine* line = LineOf(*this);
  // Cooling takes a while; the line waits on a delayed call of game time.
  qel::utility::FunctionDelayUtility::CallDelayed(
      [line = Ref<WorkbenchLine>(line)] {
        // The callback holds a Ref and tests it, because the line may be destroyed before the
        // delay is over.
        if (line) line->SetBehaviour<WorkbenchState_Light>(0.0f);
      },
      Random::Range(0.3f, 0.8f));
}

void WorkbenchState_Light::OnEnter() {
  WorkbenchLine* line = LineOf(*this);
  GameObject* candle = line->currentCandle();
  Transform* flame = candle->transform().Find("Wick/Flame");
  flame->gameObject().SetActive(true);
  // The flame was built at scale 1, so it is set to zero first to let the tween grow it from
  // nothing.
  flame->SetLocalScale(Vec3(0.0f));
  DOScale(*flame, 0.15f, 0.25f).SetEase(Ease::OutBack);
  StartRoutine(Flicker(Ref<GameObject>(flame->gameObject())));
  // Half a second leaves room for the flicker, whose four waits of 0.1 seconds take about 0.4.
  line->SetBehaviour<WorkbenchState_Shelve>(0.5f);
}

Routine WorkbenchState_Light::Flicker(Ref<GameObject> flame) {
  for (int i = 0; i < 4 && flame; ++i) {
    co_await Wait::Seconds(0.1f);
    // Tested again after the wait, since the candle may have gone in the meantime. The sizes vary
    // around the 0.15 the flame grows to.
    if (flame) flame->transform().SetLocalScale(Vec3(Random::Range(0.12f, 0.17f)));
  }
}

void WorkbenchState_Shelve::OnEnter() {
  WorkbenchLine* line = LineOf(*this);
  line->ShelveCurrent();
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Star);
  // The jump to the shelf takes 0.6 seconds, so after 0.7 the pouring spot is free for the next
  // candle.
  line->SetBehaviour<WorkbenchState_Pour>(0.7f);
}

CW_REGISTER_COMPONENT(WorkbenchLine);
CW_REGISTER_COMPONENT(WorkbenchState_Pour);
CW_REGISTER_COMPONENT(WorkbenchState_Cool);
CW_REGISTER_COMPONENT(WorkbenchState_Light);
CW_REGISTER_COMPONENT(WorkbenchState_Shelve);

void RegisterWorkbenchScene() {
  SceneManager::RegisterScene(kWorkbenchScene, [] {
    BuildRoom();
    GameObject::Create("Candle Line").AddComponent<WorkbenchLine>();
  });
}

}  // namespace cw::content
