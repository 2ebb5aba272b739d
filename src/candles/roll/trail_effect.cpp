/*
 * Spawns speed lines on a timer from a pool that grows on demand up to maxLines. Update asks Spawn
 * for an idle or new line, then places it and gives its TrailMover a speed and a life. The mover
 * deactivates the line when its life ends, and being inactive is what marks it free for reuse.
 */
#include "candles/roll/trail_effect.h"

#include "candles/roll/trail_mover.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace cw {

std::size_t TrailEffect::liveLines() const {
  std::size_t n = 0;
  for (const Ref<GameObject>& line : lines_) n += line && line->activeSelf() ? 1u : 0u;
  return n;
}

GameObject* TrailEffect::Spawn() {
  for (const Ref<GameObject>& line : lines_) {
    if (line && !line->activeSelf()) return line.get();
  }
  if (lines_.size() >= maxLines || trailTemplate == nullptr) return nullptr;
  GameObject& line = trailTemplate->Instantiate(&transform());
  line.AddComponent<TrailMover>();
  lines_.emplace_back(line);
  return &line;
}

void TrailEffect::Update() {
  time += Time::deltaTime();
  if (time <= spawnRate) return;
  // Reset even when no line is free, so the next try comes a full interval later. The excess is
  // dropped: at 60 frames a second and a rate of 0.08, a line is due every fifth frame.
  time = 0.0f;
  GameObject* line = Spawn();
  if (line == nullptr) return;
  const float x = Random::Range(xRange[0], xRange[1]);
  const float y = Random::Range(yRange[0], yRange[1]);
  const float length = Random::Range(trailWidth[0], trailWidth[1]);
  line->transform().SetLocalPosition(Vec3(x, y, 0.0f));
  line->transform().SetLocalScale(Vec3(1.0f, 1.0f, length));
  auto* mover = line->GetComponent<TrailMover>();
  mover->speed = trailSpeed;
  mover->life = Random::Range(trailTime[0], trailTime[1]);
  line->SetActive(true);
}

CW_REGISTER_COMPONENT(TrailEffect);

}  // namespace cw
