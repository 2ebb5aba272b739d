#pragma once
// The smoothing bonus game: a rough candle spins on a turntable; wherever the
// heat tool comes close, its surface flows towards the smooth candle. When most
// of it is smooth the rest melts smooth by itself, the candle lights, won.

#include <cstdint>
#include <memory>
#include <vector>

#include "bonus/rv_game_manager_base.h"
#include "bonus/smoothing/vertex_grid.h"
#include "platform/base/mathf.h"
#include "platform/core/ref.h"

namespace cw {

class CandleMoveSystem;
class Mesh;
class MeshFilter;
class ParticleSystem;

class RV_SmoothingGameManager : public RVGameManagerBase {
  CW_COMPONENT(RV_SmoothingGameManager)

 public:
  RV_SmoothingGameManager() = default;
  RV_SmoothingGameManager(const RV_SmoothingGameManager&) = default;

  float successRate = 0.9f;
  float meltDistance = 0.25f;  // reach of the tool, in the mesh's own units
  float meltingLerpValue = 15.0f;
  // Done: a vertex this close to its target.
  static constexpr float kDoneDistance = 0.05f;
  std::shared_ptr<const Mesh> baseMesh;    // the rough candle
  std::shared_ptr<const Mesh> targetMesh;  // the smooth candle, same vertex order
  Ref<CandleMoveSystem> candleMoveSystem;
  Ref<GameObject> candleTransform;  // the tool
  Ref<GameObject> parentTransform;  // the turntable
  Ref<GameObject> meshTransform;    // the candle
  Ref<ParticleSystem> pfx_Completed;
  Ref<ParticleSystem> pfx_CandleFlame;
  Ref<ParticleSystem> pfx_Dripping;
  std::vector<Vec3> baseVertices;
  std::vector<Vec3> currentVertices;
  std::vector<Vec3> targetVertices;
  float rotateSpeed = 90.0f;      // degrees per second
  int drippingParticleRate = 12;  // drips per second while smoothing
  // Where a drip starts, from the vertex being smoothed (towards the camera).
  Vec3 dripOffset{0.0f, 0.0f, -0.3f};

  bool StartRVGame() override;
  void Initialize() { InitializeValues(); }
  void InitializeValues();
  void UpdateMesh();
  void RotateMesh();

  struct Reach {
    bool any = false;
    int closest = -1;
  };
  // One frame of the tool at `local` (mesh space): the vertices in reach flow towards their
  // targets. Only the vertices near the tool are visited.
  Reach SmoothAround(Vec3 local, float deltaTime);
  // Every vertex flows towards its target by the factor (clamped to 1).
  void SmoothAll(float factor);
  int doneCount() const noexcept { return doneCount_; }
  int vertexCount() const noexcept { return static_cast<int>(currentVertices.size()); }
  bool IsSmoothEnough() const;

 private:
  void CountIfDone(std::size_t i);

  Ref<MeshFilter> _meshFilter;
  std::shared_ptr<Mesh> mesh_;
  VertexGrid grid_;
  std::vector<std::uint8_t> done_;
  int doneCount_ = 0;
  bool dirty_ = false;
};

}  // namespace cw
