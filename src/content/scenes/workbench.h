#pragma once
// The workbench: a development scene that runs the engine core without any
// level content. A behaviour processor drives a small candle line through its
// states (pour, cool, light, shelve), with tweens, routines, delayed calls,
// events and the seeded random source, so headless runs show at a glance that
// the core is deterministic.

#include <vector>

#include "framework/state/behaviour_process.h"
#include "framework/state/behaviour_processor.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw::content {

inline constexpr const char* kWorkbenchScene = "Workbench";

void RegisterWorkbenchScene();

// The processor of the line; it holds the candle being made and the shelf.
class WorkbenchLine : public qel::state::BehaviourProcessor {
  CW_COMPONENT(WorkbenchLine)
 public:
  int shelfSlots = 6;

  GameObject* currentCandle() const { return current_.get(); }
  int candlesMade() const { return made_; }
  // A fresh candle at the pouring spot.
  GameObject& StartCandle();
  // Moves the current candle to the next free shelf slot; the oldest candle
  // leaves the shelf when it is full.
  void ShelveCurrent();

 protected:
  void Start() override;

 private:
  Ref<GameObject> current_;
  std::vector<Ref<GameObject>> shelf_;
  int made_ = 0;
};

class WorkbenchState_Pour : public qel::state::BehaviourProcess {
  CW_COMPONENT(WorkbenchState_Pour)
 public:
  void OnEnter() override;
};

class WorkbenchState_Cool : public qel::state::BehaviourProcess {
  CW_COMPONENT(WorkbenchState_Cool)
 public:
  void OnEnter() override;
};

class WorkbenchState_Light : public qel::state::BehaviourProcess {
  CW_COMPONENT(WorkbenchState_Light)
 public:
  void OnEnter() override;

 private:
  Routine Flicker(Ref<GameObject> flame);
};

class WorkbenchState_Shelve : public qel::state::BehaviourProcess {
  CW_COMPONENT(WorkbenchState_Shelve)
 public:
  void OnEnter() override;
};

}  // namespace cw::content
