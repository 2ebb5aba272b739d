#pragma once
// The wax bottle of the pour step. After a colour is chosen it comes in from its parking pose;
// while the finger is down (away from the UI) it tilts, squeezes and pours a particle stream.
// The finger aims: the wax is meant to land on the surface under the finger, and the bottle
// glides there (it lags a little, never drifts away). The sight is the ring where the stream
// lands right now: green while the wax goes into a cavity that still takes wax, red elsewhere.
// Choosing another colour sends it out and back with the new wax.

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "waxmold/plane_drag.h"

namespace cw {

class ParticleSystem;
class SkinnedMeshRenderer;
class SpherePainter;

class BottleWaxScript : public Component {
  CW_COMPONENT(BottleWaxScript)

 public:
  BottleWaxScript() = default;
  BottleWaxScript(const BottleWaxScript&) = default;

  Ref<GameObject> AllObjec;
  float rotateDuration = 0.3f;
  Ref<GameObject> guidePosition;
  Ref<GameObject> PlaneNormal;
  float planeY = 0.0f;
  Ref<ParticleSystem> waxParticles;
  Ref<GameObject> Wax;
  Ref<SpherePainter> paintSphere;
  Ref<GameObject> StartPos;
  Ref<GameObject> ToPos;
  Ref<GameObject> sight;
  // The colour type of the wax in the bottle (-1: none known); the HUD shows its symbol by the
  // aim.
  int colorType = -1;
  // The sight ring's radius in world units.
  static constexpr float kSightRadius = 0.275f;

  void SetColor(Color color);
  void SetOff();
  void SetWaxingOn();
  void SetWaxingOff();
  void ResetTheDragSystem();

  bool play() const noexcept { return play_; }
  bool pouring() const noexcept { return pouring_; }
  bool dragging() const noexcept { return dragging_; }
  float squeeze() const noexcept { return squeeze_; }
  Color color() const noexcept { return color_; }
  // Whether the sight is over a cavity (green).
  bool sightOnCavity() const noexcept { return sightOnCavity_; }
  // Where the stream lands now: under the nozzle, on the surface the sight sits on.
  Vec3 landingPoint() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetSqueeze(float weight);
  void UpdateSight();
  void ShowAimOnHud(Vec3 landing);
  void HideSight();
  void StopFeedback();
  Transform* Model() const;

  // The finger's point on the surface the wax lands on, if the ray meets it.
  std::optional<Vec3> FingerOnSurface() const;
  // Glides the bottle so that its stream lands at the finger.
  void FollowFinger();
  bool OnScreen(Vec3 bottlePosition) const;

  PlaneDrag drag_;
  Sequence changeColorSequence_;
  Tween squeezeTween_;
  Vec3 sightOffset_{0.0f, -1.0f, 0.0f};
  Color color_ = Color::white();
  float squeeze_ = 100.0f;
  bool play_ = false;
  bool dragging_ = false;
  bool pouring_ = false;
  bool first_ = true;
  bool sightOnCavity_ = false;

 public:
  // How fast the bottle closes on the finger (per second; higher follows tighter).
  float followRate = 14.0f;
};

}  // namespace cw
