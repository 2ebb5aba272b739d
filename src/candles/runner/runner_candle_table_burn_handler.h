#pragma once
// Scorch marks left on the table by a flame that lights nothing. They are spaced along the
// burner's path and kept in a ring: past the cap the oldest mark is moved to the newest spot,
// so a long scorching run costs nothing more.

#include <vector>

#include "platform/core/object.h"

namespace cw {

class Template;

class RunnerCandleTableBurnHandler : public Component {
  CW_COMPONENT(RunnerCandleTableBurnHandler)

 public:
  RunnerCandleTableBurnHandler() = default;
  RunnerCandleTableBurnHandler(const RunnerCandleTableBurnHandler&) = default;

  const Template* burnTemplate = nullptr;
  float offset = 0.0f;        // z offset of a mark from the flame
  float spacing = 0.05f;      // no mark closer than this to the last one
  std::size_t maxBurns = 64;  // marks kept at most
  float markHeight = 0.004f;  // above the table top
  std::vector<Ref<GameObject>> burns;
  bool first = true;

  // One frame of the flame at `fire`: a mark when it is on over the table. True when a mark
  // was placed (new or recycled).
  bool Burn(Vec3 fire, bool lightIsOn);
  std::size_t count() const noexcept { return burns.size(); }

 private:
  bool SpacedFromLast(Vec3 at) const;
  std::size_t next_ = 0;  // the ring slot to use once full
  Vec3 last_{0.0f};
  bool any_ = false;
};

}  // namespace cw
