#pragma once
// The decoration tool of a level: the decorations bar picks a shaker, the finger drags it over
// the candle (dragFactor times the finger's movement) and it shakes; the bar's finish button
// ends the step.

#include <vector>

#include "framework/events/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "waxmold/plane_drag.h"
#include "waxmold/wax_types.h"

namespace cw {

class SandDecorationManager;

class SandGameDecoration : public Component {
  CW_COMPONENT(SandGameDecoration)
 public:
  SandGameDecoration() = default;
  SandGameDecoration(const SandGameDecoration& other);

  Ref<GameObject> PlaneNormal;
  float dragFactor = 2.0f;
  float planeY = 0.0f;
  std::vector<Ref<SandDecorationManager>> decorationManagers;
  Ref<GameObject> StartPos;
  CallbackList<> _onFinishEvent;

  void SetOn();
  void SetOff();
  void SetDecoration(DecorationType type);
  void OnFinishEvent();
  SandDecorationManager* active() const { return decorationManager_.get(); }
  bool playing() const noexcept { return play_; }
  std::vector<DecorationType> Kinds() const;

 protected:
  void Update() override;

 private:
  Ref<SandDecorationManager> decorationManager_;
  PlaneDrag drag_;
  bool play_ = false;
  bool dragging_ = false;
};

}  // namespace cw
