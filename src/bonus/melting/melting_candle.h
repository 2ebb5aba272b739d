#pragma once
// The candle of the melting game. Its mesh melts vertex by vertex through a
// series of keyframe shapes, from intact (first) to a puddle (last): near the
// flame three times faster than elsewhere, and no vertex more than one stage
// ahead of the candle's average.

#include <memory>
#include <vector>

#include "bonus/melting/melting_vertex.h"
#include "framework/events/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Mesh;
class MeshFilter;
class MeshCollider;
class ParticleSystem;

class MeltingCandle : public Component {
  CW_COMPONENT(MeltingCandle)

 public:
  MeltingCandle() = default;
  MeltingCandle(const MeltingCandle&) = default;

  float progressRemapMax = 1.0f;
  // The keyframe shapes, intact first; each has the candle mesh's vertex count and order.
  std::vector<std::shared_ptr<const Mesh>> meshFilters;
  Ref<MeshFilter> appliedMeshFilter;
  Ref<MeshCollider> meshCollider;
  float meltingSpeed = 0.5f;  // ratio per second near the flame
  float progress = 0.0f;
  Ref<ParticleSystem> meltParticle;
  float maxEmitPerTime = 16.0f;
  int maxVertexCount = 10;
  CallbackList<> MeltingEnded;
  bool failLevel = false;
  float failProgress = 0.6f;
  bool IsFailed = false;
  float particleStopTime = 0.2f;

  float MappedProgress() const noexcept { return progress * progressRemapMax; }
  bool hasMelted() const noexcept { return _hasMelted; }
  int allowedLevel() const noexcept { return _allowedLevel; }
  const std::vector<MeltingVertex>& meltingVertices() const noexcept { return _meltingVertices; }
  // False when the keyframes could not make a vertex table (logged at creation).
  bool canMelt() const noexcept { return !_meltingVertices.empty(); }

  // One frame of melting with the flame at `worldPosition`.
  void MeltPosition(Vec3 worldPosition, float meltingDistance);
  Vec3 MoveRatio(int vertexIndex, float speed);
  void SetAllowedLevel();
  void SetParticleEmission(float ratio);
  void SetVerticesToMesh(const std::vector<Vec3>& points);

 protected:
  void Start() override;
  void Update() override;

 private:
  // Built once, on the first frame or the first melt, from the keyframes set by then.
  void EnsureVertexTable();
  void BuildVertexTable();
  void Finish();

  std::shared_ptr<Mesh> _currentMesh;
  std::vector<MeltingVertex> _meltingVertices;
  std::vector<Vec3> _positions;  // the mesh's positions, rewritten in place
  bool _hasMelted = false;
  bool _tableBuilt = false;
  int _allowedLevel = 1;
  float _lastMeltTime = -1000.0f;
  float _spacing = 1.0f;
};

}  // namespace cw
