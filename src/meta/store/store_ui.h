#pragma once
// The home screen of the shop room and its two side views: Home (the photo-wall and store
// buttons and the candle bubble), the photo wall (a home button) and the store (a back button
// and the purchase buttons). Each move hides everything, waits for the camera blend, then
// shows the new set.

#include <functional>
#include <vector>

#include "framework/events/callback_list.h"
#include "meta/store/store_ui_candle_bubble.h"
#include "platform/camrig/camrig.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/ui_button.h"

namespace cw {

class StoreUI : public Component {
  CW_COMPONENT(StoreUI)
 public:
  // Custom blends of the camera brain: entry 0 home -> photo wall (1 back), 2 home -> store
  // (3 back).
  static constexpr int kPhotoWallBlend = 0;
  static constexpr int kStoreBlend = 2;

  Ref<StoreUiCandleBubble> bubble;
  Ref<Button> homeButton;
  Ref<Button> photoWallButton;
  Ref<Button> storeHomeButton;
  Ref<Button> storeButton;
  Ref<GameObject> storeUpgradeButtonsRoot;
  // The brain whose blend list gives the waits; the main camera's when unset.
  Ref<CameraBrain> cameraBrain;

  // Whether entering the store may show an interstitial (the automatic first opening clears it
  // for one entry).
  static inline bool canStoreShowAd = true;

  CallbackList<> onClickHome;
  CallbackList<> onClickPhotosWall;
  CallbackList<> onClickStoreHome;
  CallbackList<> onClickStoreButton;

  // The level the home screen now offers: its sample candle in the bubble, which shows.
  void SetLevelData(const CandlePreview& preview);
  void SetOff();
  void DoChangeStoreState(float delay, std::vector<std::function<void()>> additionalFunctions);
  // Seconds of custom blend `blendIndex`; 0 without a brain or such an entry.
  float GetBlendTime(int blendIndex) const;
  void SetButtonAnimatorsActiveDependingOnLevel();
  static void SetActive(bool active, const std::vector<Component*>& components);

  void OnClickHome() { onClickHome.Invoke(); }
  void OnClickPhotosWall() { onClickPhotosWall.Invoke(); }
  void OnClickStoreHome() { onClickStoreHome.Invoke(); }
  void OnClickStoreButton() { onClickStoreButton.Invoke(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ToPhotoWall();
  void FromPhotoWall();
  void ToStore();
  void FromStore();
  void ShowHomeSet();
  Routine AfterDelay(float delay, std::vector<std::function<void()>> functions);
  Routine AttentionAfterAFrame();

  std::vector<std::pair<Ref<Button>, ListenerId>> _wired;
  RoutineHandle _pending;
};

}  // namespace cw
