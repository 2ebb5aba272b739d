/*
 * Turns a mood into a burst of emojis. SetAction picks the processor, MakeEffect applies the
 * cooldown and schedules the delayed spawns, and SpawnOne places each emoji. The spawns of a burst
 * share the processor's previous position, so each one starts from where the last appeared.
 */
#include "hud/emojis_bar_control.h"

#include <algorithm>

#include "platform/base/random.h"
#include "platform/core/time.h"
#include "platform/fx/effects.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(EmojisBarControl);

int EmojisBarControl::BurstCount(int randomCount) {
  if (randomCount <= 0) return 0;
  // For 6 the draw starts at 3; for 1 the low end equals the count, which is returned without a
  // draw.
  const int low = std::max(1, randomCount / 2);
  return low >= randomCount ? randomCount : Random::Range(low, randomCount);
}

void EmojisBarControl::SetAction(EmojisBarActionType type) {
  for (EmojiEffectProcessor& processor : emojiEffectProcessors) {
    if (processor.emojisBarActionType == type) {
      MakeEffect(processor);
      return;
    }
  }
}

void EmojisBarControl::MakeEffect(EmojiEffectProcessor& processor) {
  const float now = Time::time();
  // The last time starts at minus infinity, so the first burst passes this test.
  if (now - processor._lastEffectTime < processor.effectReenableTime) return;
  if (!processor.emojiTransform || processor.templ == nullptr) return;
  // Stamped after the checks, so a processor lacking its template or gathering object does not
  // start a cooldown.
  processor._lastEffectTime = now;
  processor._previousPos = processor.emojiTransform->transform().position();
  const int count = BurstCount(processor.randomCount);
  // The delayed calls keep an index, not a reference, because the vector may be reallocated or
  // shortened before they run.
  const std::size_t at = static_cast<std::size_t>(&processor - emojiEffectProcessors.data());
  Ref<EmojisBarControl> self(this);
  for (int i = 0; i < count; ++i) {
    Tweens::DelayedCall(Random::Range(0.0f, processor.maxDelay), [self, at] {
      if (self && at < self->emojiEffectProcessors.size()) {
        self->SpawnOne(self->emojiEffectProcessors[at]);
      }
    }).SetTarget(*this);
  }
}

void EmojisBarControl::SpawnOne(EmojiEffectProcessor& processor) {
  if (!processor.emojiTransform || processor.templ == nullptr) return;
  Transform& gather = processor.emojiTransform->transform();
  const float r = processor.radius;
  const Vec3 candidate = processor._previousPos +
                         Vec3(Random::Range(-r, r), Random::Range(-r, r), Random::Range(-r, r));
  // Halving the way back to the gathering point stops the walk from drifting off: an offset of 2
  // becomes 1.
  processor._previousPos = (candidate + gather.position()) * 0.5f;
  GameObject& emoji =
      processor.templ->Instantiate(processor._previousPos, glm::identity<Quat>(), &gather);
  if (auto* particles = emoji.GetComponent<ParticleSystem>()) particles->Play();
  Destroy(&emoji, 5.0f);
}

}  // namespace cw
