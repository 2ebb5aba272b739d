/*
 * Answers each collected coin with two independent things: a flying icon, which is only for show,
 * and an event that counts the coin. The event goes out without waiting for the icon, and also
 * when there is no template. CoinUI picks it up, raises its target and has CoinManager add and
 * save the coin.
 */
#include "framework/coins/coin_collect_ui.h"

#include "framework/events/coin_events.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"

namespace cw::qel::coin {

CW_REGISTER_COMPONENT(CoinCollectUi);

void CoinCollectUi::Start() {
  qel::events::coin::CoinCollectEvent::Subscribe(this, &CoinCollectUi::OnCollectCoin);
}

void CoinCollectUi::OnDestroy() {
  qel::events::coin::CoinCollectEvent::Unsubscribe(this, &CoinCollectUi::OnCollectCoin);
}

void CoinCollectUi::OnCollectCoin(Vec3 worldPos) {
  if (coinTemplate != nullptr) {
    GameObject& coin = coinTemplate->Instantiate(&transform());
    Camera* camera = Camera::main();
    if (camera != nullptr) coin.transform().SetPosition(camera->WorldToScreenPoint(worldPos));
    if (CoinCounter) {
      // The goal is the counter's position at this moment; a counter that moves during the second
      // is not followed.
      DOMove(coin.transform(), CoinCounter->transform().position(), 1.0f).SetEase(Ease::Linear);
      if (RectTransform* rect = coin.GetComponent<RectTransform>()) {
        GameObject* icon = &coin;
        // Move and resize both last one second, so the icon is destroyed as it arrives.
        DOSizeDelta(*rect, CoinCounter->sizeDelta(), 1.0f).SetEase(Ease::Linear).OnComplete([icon] {
          Destroy(icon);
        });
      } else {
        Destroy(&coin, 1.0f);
      }
    } else {
      // With no counter to fly to, the icon stays where it appeared for one second.
      Destroy(&coin, 1.0f);
    }
  }
  qel::events::coin::UpdateCoinEvent::Send(1);
}

}  // namespace cw::qel::coin
