#pragma once
// Flies a coin icon from a point of the world to the coin counter and adds the
// coin at once.

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_rect.h"

namespace cw::qel::coin {

class CoinCollectUi final : public Component {
  CW_COMPONENT(CoinCollectUi, "Qel_Coinsystem_CoinCollectUi")

 public:
  CoinCollectUi() = default;
  CoinCollectUi(const CoinCollectUi& other) : Component(other), coinTemplate(other.coinTemplate) {}

  // The flying icon (a UI element); not owned.
  const Template* coinTemplate = nullptr;
  Ref<RectTransform> CoinCounter;

  void OnCollectCoin(Vec3 worldPos);

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace cw::qel::coin
