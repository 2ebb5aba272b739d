/*
 * Steps through a list of sprites back and forth on a timer. Update waits for the interval, moves
 * the index, then shows the sprite, which also restarts the interval.
 */
#include "bonus/gif_player.h"

#include <algorithm>
#include <utility>

#include "platform/core/time.h"
#include "platform/ui/ui.h"

namespace cw {

void GIFPlayer::Init(std::vector<std::shared_ptr<Sprite>> frames) {
  _image = Ref<Image>(gameObject().GetComponent<Image>());
  sprites = std::move(frames);
  currentSprite = 0;
  _isGoingUp = true;
  SetImage();
}

void GIFPlayer::SetImage() {
  if (sprites.empty() || !_image) return;
  // The index is public, so it is brought into range before the lookup.
  currentSprite = std::clamp(currentSprite, 0, static_cast<int>(sprites.size()) - 1);
  _image->sprite = sprites[static_cast<std::size_t>(currentSprite)];
  _lastChangeTime = Time::unscaledTime();
}

bool GIFPlayer::IsTimeToChangeSprite() const {
  return !sprites.empty() && Time::unscaledTime() - _lastChangeTime > changeInterval;
}

void GIFPlayer::SetCurrentIndex() {
  const int count = static_cast<int>(sprites.size());
  if (count == 0) return;
  const int c = currentSprite;
  // Both ends turn the direction: three frames give 0, 1, 2, 1, 0. A single frame meets both
  // tests, and the final clamp holds it at 0.
  if (c + 1 >= count) _isGoingUp = false;
  int step = _isGoingUp ? 1 : -1;
  if (c <= 0) {
    _isGoingUp = true;
    step = 1;
  }
  currentSprite = std::clamp(c + step, 0, count - 1);
}

void GIFPlayer::Update() {
  if (!IsTimeToChangeSprite()) return;
  SetCurrentIndex();
  SetImage();
}

CW_REGISTER_COMPONENT(GIFPlayer);

}  // namespace cw
