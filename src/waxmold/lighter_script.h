#pragma once
// The lighter of the last step: chosen from the lighter bar, it flies to its lighting pose and
// turns its flame on; the player drags it so that its flame point passes over every fire
// position of the candles (colliders tagged "SetFirePoint"). Each position reached is lit once
// and reported; after the last one the lighter goes back and switches off.

#include "framework/events/callback_list.h"
#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "waxmold/plane_drag.h"

namespace cw {

class ParticleSystem;

class LighterScript : public Component {
  CW_COMPONENT(LighterScript)

 public:
  LighterScript() = default;
  LighterScript(const LighterScript& other);

  Ref<GameObject> ToPos;
  Ref<GameObject> firePos;
  Vec3 StartPos{0.0f};
  Vec3 IdleRot{0.0f, -90.0f, 30.0f};
  Vec3 FireRot{0.0f, -90.0f, 0.0f};
  Ref<GameObject> PlaneNormal;
  float planeY = 0.0f;
  float numOfFires = 0.0f;
  Ref<ParticleSystem> fireEffect;
  CallbackList<> LightingEnded;
  CallbackList<GameObject*> onFinishEvent;
  static inline bool CanLight = true;

  void SetLighterToLightPosition(int numOfWicks, float movementDuration, bool setLightsOnEnd);
  void SetLightOn();
  void SetOffLighter();
  void SetPauseLighter();
  void SetLighterValues(LighterScript& other) const;
  void SetTargetFire(GameObject& target);
  void OnFinishEvent(GameObject* target) { onFinishEvent.Invoke(target); }
  bool play() const noexcept { return play_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void LightAt(GameObject& target);

  PlaneDrag drag_;
  bool play_ = false;
};

}  // namespace cw
