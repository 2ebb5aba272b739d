#pragma once
// A wick: when its turn comes it moves from beside the mold to its start pose and can then be
// dragged on its plane; once its box centre, seen from the camera, lies over its marker
// ("Wick Pos", the second child of the wick's parent) it snaps onto the marker and reports
// that it is in place, once.

#include "framework/events/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "waxmold/plane_drag.h"

namespace cw {

class Collider;
struct RaycastHit;

class WickScript : public Component {
  CW_COMPONENT(WickScript)

 public:
  WickScript() = default;
  WickScript(const WickScript& other);

  Ref<GameObject> StartPos;
  Ref<GameObject> InitPos;
  Ref<GameObject> PlaneNormal;
  float planeY = 0.0f;
  Ref<GameObject> meshDeformer;  // the cavity the wick belongs to
  CallbackList<> onFinishEvent;

  void Init();
  void done();
  void OnFinishEvent() { onFinishEvent.Invoke(); }
  // The target marker object (second child of the wick's parent), or nullptr.
  GameObject* Marker() const;
  bool useDrag() const noexcept { return useDrag_; }
  bool placed() const noexcept { return placed_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool RayHitsMarker(RaycastHit* hit) const;
  void DropCheck();
  void SetMarkerColor(Color color);

  Ref<Collider> wickPos_;
  Ref<GameObject> green_;
  PlaneDrag drag_;
  bool useDrag_ = false;
  bool placed_ = false;
  bool dropScheduled_ = false;
};

}  // namespace cw
