/*
 * Gives levels one static entry to the session, the ads, the analytics and the photo camera,
 * holding no state of its own. Queries go through the current session controller on each call and
 * answer neutrally when there is none. Photo posing works on a marker found in the loaded objects,
 * so it needs no controller. A level poses or anchors that camera first and then reports its win,
 * which is passed on to the controller.
 */
#include "levelflow/level_services.h"

#include <cstdlib>
#include <utility>

#include "levelflow/game_manager.h"
#include "levelflow/level_data.h"
#include "meta/photos/end_level_render_camera.h"
#include "platform/base/log.h"
#include "platform/camrig/camrig.h"
#include "platform/render/camera.h"
#include "services/ads/ads_control.h"
#include "services/analytics/ab_test_control.h"
#include "services/analytics/analytics_control.h"

namespace cw {
namespace {

GameManager* Manager() {
  return GameManager::instance.get();
}

// The live top-level virtual camera with the highest priority: what the photo camera is placed
// relative to.
VirtualCamera* LiveView() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : FindObjectsOfType<VirtualCamera>(false)) {
    if (!camera->IsLive() || !camera->IsTopLevel()) continue;
    // The comparison is strict, so of two cameras with equal priority the one found first stays
    // chosen.
    if (best == nullptr || camera->priority > best->priority) best = camera;
  }
  return best;
}

// Keeps the marker's camera where it is in the world, under the view the photo will be taken
// from, so that its local pose is its pose relative to that view.
void HangUnderLiveView(EndLevelRenderCamera& marker) {
  GameObject* object = marker.cameraObject.get();
  VirtualCamera* view = LiveView();
  // With no camera object or no live view the parent is left as it was, and the camera keeps its
  // present pose.
  if (object == nullptr || view == nullptr) return;
  object->transform().SetParent(&view->transform(), true);
}

}  // namespace

bool LevelServices::HasSession() {
  return Manager() != nullptr;
}

int LevelServices::CurrentLevel() {
  GameManager* gm = Manager();
  return gm != nullptr ? gm->CurrentLevel : 0;
}

const LevelData* LevelServices::Record() {
  GameManager* gm = Manager();
  return gm != nullptr ? gm->currentLevelData.get() : nullptr;
}

const Template* LevelServices::RecordTemplate(LevelType type) {
  const LevelData* record = Record();
  // The type check keeps a level from playing another kind's template; a matching record can still
  // give null when its template is unset.
  return record != nullptr && record->levelType == type ? record->levelTemplate : nullptr;
}

bool LevelServices::IsVipLevel() {
  const LevelData* data = Record();
  // The two tests can differ: a level built from the VIP list counts even if its template carries
  // the default mark. The flag is static and outlives a record, so it is consulted only when a
  // record exists.
  return data != nullptr && (data->IsVipLevel() || LevelData::isThatAnRvLevel);
}

bool LevelServices::RemoteSwitch(std::string_view key, bool fallback) {
  ABTestControl& ab = ABTestControl::Instance();
  if (key == "autocomplete_sand") return ab.GetAutocompleteSand();
  if (key == "RV_sand") return ab.GetRVSand();
  if (key == "RV_hostage") return ab.GetRVHostage();
  return fallback;
}

void LevelServices::Interstitial(const std::string& placement, std::function<void()> then) {
  AdsControl::Instance().OnInterstitial(placement, std::move(then));
}

void LevelServices::RewardedAd(const std::string& location, int levelNumber,
                               std::function<void()> onSuccess) {
  AdsControl::Instance().OnRewardedAdsButtonClicked(std::move(onSuccess), location, levelNumber);
}

void LevelServices::DesignEvent(const std::string& name, const std::string& value) {
  AnalyticsControl& analytics = AnalyticsControl::Instance();
  // Score events come as "Sand:NN", choices as the chosen name.
  const std::size_t colon = value.find(':');
  // The split is at the first colon: "Sand:85" gives label "Sand" and number 85, while "Squid"
  // gives label "Squid" and number 0. Text after the colon that does not start with a number also
  // yields 0.
  const std::string label = colon == std::string::npos ? value : value.substr(0, colon);
  const float number =
      colon == std::string::npos ? 0.0f : std::strtof(value.c_str() + colon + 1, nullptr);
  if (name == "DIYColor") {
    analytics.SetDesignEvent(DesignEventType::DIYColor, label, number);
  } else if (name == "DIYDecorations") {
    analytics.SetDesignEvent(DesignEventType::DIYDecorations, label, number);
  } else if (name == "CandleChoose") {
    // The three choice events send 0 whatever number was parsed, so a score given with them is
    // dropped.
    analytics.SetDesignEvent(DesignChooseEventType::CandleChoose, label, 0.0f);
  } else if (name == "ChooseMold") {
    analytics.SetDesignEvent(DesignChooseEventType::ChooseMold, label, 0.0f);
  } else if (name == "ChoosePopit") {
    analytics.SetDesignEvent(DesignChooseEventType::ChoosePopit, label, 0.0f);
  } else {
    // Other names become part of the event text: name "Score" with value "Sand:85" is sent as
    // "Score:Sand" with 85.
    analytics.SetDesignEvent(name + ":" + label, number);
  }
}

void LevelServices::PosePhoto(const std::string& label, Vec3 position, Quat rotation,
                              float fieldOfView) {
  EndLevelRenderCamera* marker = FindObjectOfType<EndLevelRenderCamera>(true);
  GameObject* object = marker != nullptr ? marker->cameraObject.get() : nullptr;
  if (object == nullptr) {
    Debug::LogWarning("The level has no photo camera marker; " + label + " keeps the default view");
    return;
  }
  // The pose is given in world space, and the reparenting that follows preserves it, so callers
  // need not know which view is live.
  object->transform().SetPositionAndRotation(position, rotation);
  HangUnderLiveView(*marker);
  if (Camera* camera = object->GetComponent<Camera>()) camera->fieldOfView = fieldOfView;
}

void LevelServices::AnchorPhotoToLiveView() {
  if (EndLevelRenderCamera* marker = FindObjectOfType<EndLevelRenderCamera>(true)) {
    HangUnderLiveView(*marker);
  }
}

void LevelServices::Win(const StarsUiData& stars, int coins) {
  GameManager* gm = Manager();
  if (gm == nullptr) {
    Debug::LogError("A level was won without a session controller");
    return;
  }
  gm->Win(stars, coins);
}

}  // namespace cw
