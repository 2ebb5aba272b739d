#pragma once
// Bursts of emojis over the candle (happy, angry, ...), a few at a time.

#include <limits>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace cw {

enum class EmojisBarActionType { Happy = 0, Angry = 1, Disappointed = 2, Love = 3, None = 4 };

struct EmojiEffectProcessor {
  EmojisBarActionType emojisBarActionType = EmojisBarActionType::Happy;
  const Template* templ = nullptr;  // the emoji; not owned
  Ref<GameObject> emojiTransform;   // where the emojis gather
  int randomCount = 1;
  float radius = 1.0f;
  float maxDelay = 0.3f;
  float effectReenableTime = 2.0f;
  float _lastEffectTime = -std::numeric_limits<float>::infinity();
  Vec3 _previousPos{0.0f};
};

class EmojisBarControl final : public Component {
  CW_COMPONENT(EmojisBarControl)

 public:
  EmojisBarControl() = default;
  EmojisBarControl(const EmojisBarControl&) = delete;

  std::vector<EmojiEffectProcessor> emojiEffectProcessors;
  bool IAmAlreadyHappy = false;

  // A burst of the first processor of that type (none: nothing).
  void SetAction(EmojisBarActionType type);
  // How many emojis a burst of `randomCount` makes.
  static int BurstCount(int randomCount);

 private:
  void MakeEffect(EmojiEffectProcessor& processor);
  void SpawnOne(EmojiEffectProcessor& processor);
};

}  // namespace cw
