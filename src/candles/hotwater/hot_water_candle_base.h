#pragma once
// The soft candle of a hot-water level. While the player drags down it sinks towards the pot
// (DipInHotWater) until it meets the water, splashes in and reports the dip once. While it is
// shaped, horizontal drags over its touch pads raise its bend values (blend weights) towards
// the level's targets; a value never moves away from its target, is pulled in once it is close
// and is done within 3. The six candle variants decide which drag drives which value, which
// blend shapes show them and where the hand guide points.

#include <vector>

#include "candles/hotwater/hot_water_types.h"
#include "framework/events/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/physics/physics.h"

namespace cw {

class Collider;
class SkinnedMeshRenderer;

// What one kind of drag does: it raises value `value` (1..4) when it goes `right` (or left)
// over pad `pad` (-1: anywhere).
struct BendDrive {
  int value = 1;
  int pad = -1;
  bool right = false;
};

class HotWaterCandleBase : public Component, public TriggerListener {
 public:
  std::vector<Ref<Collider>> ClicksPads;
  bool dip = true;
  Vec3 oldPosMouse{0.0f};
  HotWaterCandleData hotWaterCandleData;
  std::vector<Ref<SkinnedMeshRenderer>> skinnedsMeshRenderer;
  float P1Collider = 0.0f, P2Collider = 0.0f, P3Collider = 0.0f, P4Collider = 0.0f;
  float P1ColliderPrev = 0.0f, P2ColliderPrev = 0.0f, P3ColliderPrev = 0.0f, P4ColliderPrev = 0.0f;
  // Weight gained per pixel of horizontal drag, per second of the fixed step.
  float blendSpeed = 3.0f;
  bool AddVib = false;
  bool NeedGuide = true;
  float GuideTimer = 0.8f;
  bool P1Done = false, P2Done = false, P3Done = false, P4Done = false;
  // The water the candle dips into: only this collider ends the dip. The candle never sinks
  // below lowestDipY.
  Ref<Collider> water;
  float lowestDipY = -1.0e9f;
  float splashLocalY = 5.3f;
  // What sits on top of each column (wick and fire position): it follows the column's bends.
  std::vector<Ref<GameObject>> tops;

  CallbackList<> onDipedEvent;

  // One frame of dipping: while the pointer is down and moves down, the candle sinks.
  void DipInHotWater(float YFactor);
  // One frame of shaping; true once every value is done.
  bool Shape();
  virtual void SetColor(Color color) = 0;
  // The drags this candle answers to.
  virtual std::vector<BendDrive> Drives() const = 0;
  // The hand guide at the next pad still to bend.
  void ShowGuide() { SetGuid(); }

  // The candle seen from the front when every value is at its target: per column, its left
  // and right edge from the foot up (`rows` heights), in the candle's own space (x across,
  // y up). The candle itself is left as it was.
  std::vector<std::vector<Vec2>> TargetOutline(int rows);

  bool diped() const noexcept { return diped_; }
  float Value(int n) const;
  bool Done(int n) const;

  void OnTriggerEnter(Collider& other) override;

 protected:
  void Start() override;
  void OnDestroy() override;

  virtual void SetGuid() = 0;
  virtual void SetBlendNumbers() = 0;
  virtual void CalculeteTheUserInput() = 0;

  // Helpers for the variants.
  float DragPixels() const;
  bool DragRight() const;
  bool DragLeft() const;
  bool OverPad(int index) const;
  // What one frame of drag adds to a driven value.
  float DragGain() const;
  void GuideAtPad(int index, bool right) const;
  SkinnedMeshRenderer* RendererAt(int index) const;
  void TakeRenderers();
  // Puts every top where its column's highest point is under the current bends.
  void FollowTheTops();

 private:
  void VibrationOn();
  void VibrationOff();
  void ClampValues();

  bool diped_ = false;
  bool pushed_ = false;
};

}  // namespace cw
