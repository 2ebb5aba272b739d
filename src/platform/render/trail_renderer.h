#pragma once
// Leaves a fading ribbon behind a moving object. Positions are recorded once per frame (in
// LateUpdate) whenever the object moved at least minVertexDistance, and dropped `time` seconds
// of game time later. The ribbon turns to face the camera that draws it.

#include <deque>
#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/world_mesh.h"

namespace cw {

class TrailRenderer : public Renderer {
  CW_COMPONENT(TrailRenderer)
 public:
  // Starts with the shared default trail material ("Particle", Transparent).
  TrailRenderer();
  // The copy starts with no recorded points.
  TrailRenderer(const TrailRenderer& other);

  // Seconds a recorded position lives.
  float time = 5.0f;
  float widthMultiplier = 1.0f;
  // Width factors at the head (newest) and the tail (oldest).
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 0.1f;
  // While false no new positions are recorded (the old ones still fade).
  bool emitting = true;

  // Forgets every recorded position.
  void Clear();
  int positionCount() const noexcept { return static_cast<int>(points_.size()); }
  Vec3 GetPosition(int index) const;

  static std::shared_ptr<Material> DefaultMaterial();

  bool GetRenderPiece(const RenderView& view, RenderPiece& out) override;

 protected:
  void LateUpdate() override;
  bool GetBoundsPiece(RenderPiece& out) const override;

 private:
  struct Point {
    Vec3 position;
    float time;
  };
  void DropExpired(float now);

  std::deque<Point> points_;
  std::vector<Point> line_;  // reused by every draw
  WorldMesh strip_{"Trail"};
};

}  // namespace cw
