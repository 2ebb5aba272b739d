/*
 * Switches the home screen between its home, photo wall and store button sets. Each move reports
 * to analytics, hides the whole set, waits for the matching camera blend and then runs the
 * functions that show the new buttons. The pending routine is shared by all moves, so a newer move
 * or SetOff cancels the one still waiting. Button listeners are wired in Start and removed in
 * OnDestroy, while the moves themselves hang on the callback lists that other components can join.
 */
#include "meta/store/store_ui.h"

#include "meta/meta_session.h"
#include "meta/store/shop_level.h"
#include "meta/store/store_upgrade_manager.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "services/ads/ads_control.h"
#include "services/analytics/analytics_control.h"

namespace cw {

CW_REGISTER_COMPONENT(StoreUI);

namespace {

constexpr float kAttentionScale = 1.08f;
constexpr float kAttentionSeconds = 0.7f;
// The attention pulse is for players past the first levels.
constexpr int kAttentionFromLevel = 3;

void Show(const Ref<Button>& button, bool shown) {
  if (Button* b = button.get()) b->gameObject().SetActive(shown);
}

void Report(DesignEventType view, const char* move) {
  AnalyticsControl::Instance().SetDesignEvent(view, move, static_cast<float>(ShopLevelNumber()));
}

}  // namespace

void StoreUI::Awake() {
  Show(homeButton, false);
  Show(storeHomeButton, false);
  Show(photoWallButton, true);
  Show(storeButton, true);
}

void StoreUI::Start() {
  const std::pair<Ref<Button>*, void (StoreUI::*)()> wiring[] = {
      {&homeButton, &StoreUI::OnClickHome},
      {&photoWallButton, &StoreUI::OnClickPhotosWall},
      {&storeHomeButton, &StoreUI::OnClickStoreHome},
      {&storeButton, &StoreUI::OnClickStoreButton},
  };
  for (const auto& [button, handler] : wiring) {
    Button* b = button->get();
    if (b == nullptr) continue;
    // The listener holds a Ref and checks it, so a click that comes after this screen is gone does
    // nothing.
    const ListenerId id = b->onClick.AddListener([self = Ref<StoreUI>(this), handler] {
      if (self) (self.get()->*handler)();
    });
    // The id is kept with its button because removal needs both.
    _wired.emplace_back(*button, id);
  }
  onClickPhotosWall.Add(this, &StoreUI::ToPhotoWall);
  onClickHome.Add(this, &StoreUI::FromPhotoWall);
  onClickStoreButton.Add(this, &StoreUI::ToStore);
  onClickStoreHome.Add(this, &StoreUI::FromStore);
  StartRoutine(AttentionAfterAFrame());
}

void StoreUI::OnDestroy() {
  for (auto& [button, id] : _wired) {
    if (Button* b = button.get()) b->onClick.RemoveListener(id);
  }
  _wired.clear();
}

Routine StoreUI::AttentionAfterAFrame() {
  co_await Wait::NextFrame();
  SetButtonAnimatorsActiveDependingOnLevel();
}

void StoreUI::SetButtonAnimatorsActiveDependingOnLevel() {
  // Level 3 already pulses; level 2 does not.
  const bool attention = ShopLevelNumber() >= kAttentionFromLevel;
  for (const Ref<Button>* button : {&photoWallButton, &storeButton}) {
    Button* b = button->get();
    if (b == nullptr) continue;
    Transform& t = b->transform();
    // The old pulse is stopped and the scale reset first. A pulse started from a scale of 1.05
    // would otherwise swing between 1.05 and 1.08 instead of 1 and 1.08.
    Tweens::Kill(t);
    t.SetLocalScale(Vec3(1.0f));
    if (attention) {
      DOScale(t, kAttentionScale, kAttentionSeconds)
          .SetEase(Ease::InOutSine)
          .SetLoops(-1, LoopType::Yoyo);
    }
  }
}

void StoreUI::SetActive(bool active, const std::vector<Component*>& components) {
  for (Component* component : components) {
    if (component != nullptr) component->gameObject().SetActive(active);
  }
}

void StoreUI::SetLevelData(const CandlePreview& preview) {
  // The options panel is shown even when there is no bubble to fill.
  if (MetaSession* session = MetaSession::Get()) session->ShowOptionsPanel();
  StoreUiCandleBubble* b = bubble.get();
  if (b == nullptr) return;
  b->SetIcon(preview);
  b->gameObject().SetActive(true);
}

void StoreUI::SetOff() {
  // A move still waiting for its blend would show its buttons again.
  if (_pending) StopRoutine(_pending);
  if (StoreUiCandleBubble* b = bubble.get()) b->gameObject().SetActive(false);
  Show(homeButton, false);
  Show(photoWallButton, false);
  Show(storeHomeButton, false);
  Show(storeButton, false);
  if (GameObject* root = storeUpgradeButtonsRoot.get()) root->SetActive(false);
}

void StoreUI::DoChangeStoreState(float delay,
                                 std::vector<std::function<void()>> additionalFunctions) {
  // Hiding everything first leaves none of these buttons to tap during the blend.
  SetOff();
  if (_pending) StopRoutine(_pending);
  _pending = StartRoutine(AfterDelay(delay, std::move(additionalFunctions)));
}

// The functions are taken by value so that the routine owns them across the wait; a reference
// could outlive the caller's list.
Routine StoreUI::AfterDelay(float delay, std::vector<std::function<void()>> functions) {
  co_await Wait::Seconds(delay);
  for (const auto& function : functions) {
    if (function) function();
  }
}

float StoreUI::GetBlendTime(int blendIndex) const {
  const CameraBrain* brain = cameraBrain.get();
  if (brain == nullptr) brain = FindObjectOfType<CameraBrain>();
  // Without a brain or a matching blend the delay is 0, so the new buttons do not wait for a
  // camera move.
  if (brain == nullptr || blendIndex < 0 ||
      blendIndex >= static_cast<int>(brain->customBlends().size())) {
    return 0.0f;
  }
  return brain->customBlends()[static_cast<std::size_t>(blendIndex)].blend.time;
}

void StoreUI::ShowHomeSet() {
  Show(photoWallButton, true);
  Show(storeButton, true);
  if (StoreUiCandleBubble* b = bubble.get()) b->gameObject().SetActive(true);
  // Restarts the pulse from normal size, and picks up a level number that has changed since the
  // last time.
  SetButtonAnimatorsActiveDependingOnLevel();
}

void StoreUI::ToPhotoWall() {
  Report(DesignEventType::PicturesWall, "GetIn");
  // Both functions run after the blend and in this order: the home button is back before the
  // interstitial is requested.
  DoChangeStoreState(GetBlendTime(kPhotoWallBlend),
                     {[this] { Show(homeButton, true); },
                      [] { AdsControl::Instance().OnInterstitial("photoWallButton", {}); }});
}

void StoreUI::FromPhotoWall() {
  Report(DesignEventType::PicturesWall, "GetOut");
  DoChangeStoreState(GetBlendTime(kPhotoWallBlend), {[this] { ShowHomeSet(); }});
}

void StoreUI::ToStore() {
  Report(DesignEventType::Store, "GetIn");
  // The manager hears of the change at once, before the blend delay, while the upgrade buttons
  // appear only after it.
  StoreUpgradeManager::Instance().OnChangeToStore();
  DoChangeStoreState(GetBlendTime(kStoreBlend), {[this] {
                       if (canStoreShowAd) {
                         AdsControl::Instance().OnInterstitial("storeUpgradeButton", {});
                       }
                       // The flag skips a single interstitial. StoreAutoOpenerOnDay clears it
                       // before invoking the store button, that opening shows no ad, and setting
                       // it back here lets the next one ask again.
                       canStoreShowAd = true;
                       Show(storeHomeButton, true);
                       if (GameObject* root = storeUpgradeButtonsRoot.get()) root->SetActive(true);
                     }});
}

void StoreUI::FromStore() {
  Report(DesignEventType::Store, "GetOut");
  StoreUpgradeManager::Instance().OnReturnFromStore();
  // The home set returns only after the blend, and with it the bubble that SetOff hid.
  DoChangeStoreState(GetBlendTime(kStoreBlend), {[this] { ShowHomeSet(); }});
}

}  // namespace cw
