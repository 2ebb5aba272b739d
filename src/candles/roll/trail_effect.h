#pragma once
// Speed lines streaming past the rolling candle. Lines are spawned at a steady rate with a
// random spot, length and width, and live for a while; a line that has lived its time goes
// back to the pool, so the effect never holds more than `maxLines`.

#include <vector>

#include "platform/core/object.h"

namespace cw {

class Template;

class TrailEffect : public Component {
  CW_COMPONENT(TrailEffect)

 public:
  TrailEffect() = default;
  TrailEffect(const TrailEffect&) = default;

  const Template* trailTemplate = nullptr;
  float spawnRate = 0.08f;  // seconds between lines
  float trailSpeed = -6.0f;
  float xRange[2] = {-1.5f, 1.5f};
  float yRange[2] = {0.3f, 1.8f};
  float trailTime[2] = {0.4f, 0.7f};   // how long a line lives
  float trailWidth[2] = {0.6f, 1.4f};  // length multiplier of a line
  float time = 0.0f;
  std::size_t maxLines = 24;

  std::size_t liveLines() const;
  std::size_t pooledLines() const noexcept { return lines_.size(); }

 protected:
  void Update() override;

 private:
  GameObject* Spawn();
  std::vector<Ref<GameObject>> lines_;
};

}  // namespace cw
