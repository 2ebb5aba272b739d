/*
 * Deforms a mesh by moving each vertex along its own path through the keyframe shapes. Each
 * MeltPosition call advances the vertex ratios, averages them into progress, writes the positions
 * to the mesh and checks for the end or a failure. The vertex table is built on first need, and
 * Update stops the drips once the calls cease. MeltingEnded reports both a failure and a full
 * melt, so listeners have to read IsFailed to tell them apart.
 */
#include "bonus/melting/melting_candle.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

namespace cw {

void MeltingCandle::Start() {
  EnsureVertexTable();
}

void MeltingCandle::EnsureVertexTable() {
  if (_tableBuilt) return;
  // Set before the work, so a failed build is not repeated, with its errors, on each melting
  // frame.
  _tableBuilt = true;
  if (!appliedMeshFilter)
    appliedMeshFilter = Ref<MeshFilter>(gameObject().GetComponent<MeshFilter>());
  if (appliedMeshFilter) {
    _currentMesh = appliedMeshFilter->mesh();
    if (_currentMesh) _currentMesh->MarkDynamic();
  }
  // The collider follows the very mesh that melts.
  if (meshCollider && _currentMesh) meshCollider->SetMesh(_currentMesh);
  BuildVertexTable();
}

void MeltingCandle::BuildVertexTable() {
  _meltingVertices.clear();
  if (!_currentMesh) {
    Debug::LogError("MeltingCandle: the candle has no mesh to melt", this);
    return;
  }
  std::vector<const Mesh*> keys;
  const std::size_t count = _currentMesh->vertexCount();
  for (const auto& key : meshFilters) {
    // Vertices are paired by index across the shapes, so a shape with another count cannot be
    // used.
    if (key && key->vertexCount() == count) {
      keys.push_back(key.get());
    } else {
      Debug::LogError("MeltingCandle: a keyframe shape does not fit the candle mesh; skipped",
                      this);
    }
  }
  if (keys.size() < 2) {
    Debug::LogError("MeltingCandle: melting needs at least two keyframe shapes", this);
    return;
  }
  // The ratio span between two neighbouring shapes: five shapes give 1 / 4 = 0.25.
  _spacing = 1.0f / static_cast<float>(keys.size() - 1);
  _meltingVertices.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    MeltingVertex vertex(static_cast<int>(i), static_cast<int>(keys.size()));
    for (const Mesh* key : keys) vertex.AddPoint(key->vertices()[i]);
    _meltingVertices.push_back(std::move(vertex));
  }
  _positions = _currentMesh->GetVertices();
}

Vec3 MeltingCandle::MoveRatio(int vertexIndex, float speed) {
  MeltingVertex& v = _meltingVertices[static_cast<std::size_t>(vertexIndex)];
  v.currentRatio = std::clamp(v.currentRatio + Time::deltaTime() * speed, 0.0f, 1.0f);
  return v.GetCurrentPosition(v.currentRatio);
}

void MeltingCandle::SetAllowedLevel() {
  // With progress 0.3 and spacing 0.25 this is floor(1.2) + 1 = 2, which puts the gate in
  // MeltPosition at 0.5.
  _allowedLevel = static_cast<int>(std::floor(progress / _spacing)) + 1;
}

void MeltingCandle::SetParticleEmission(float ratio) {
  if (!meltParticle) return;
  meltParticle->emission.rateOverTime = std::clamp(ratio, 0.0f, 1.0f) * maxEmitPerTime;
  if (!meltParticle->isPlaying()) meltParticle->Play();
}

void MeltingCandle::MeltPosition(Vec3 worldPosition, float meltingDistance) {
  EnsureVertexTable();
  if (_meltingVertices.empty()) {
    // Nothing can melt: the candle counts as melted, so the game does not hang on it.
    if (!_hasMelted) Finish();
    return;
  }
  // Distances are compared in the candle's local space, so meltingDistance is in local units too.
  const Vec3 local = transform().InverseTransformPoint(worldPosition);
  const float gate = _spacing * static_cast<float>(_allowedLevel);
  const float reach2 = meltingDistance * meltingDistance;
  int near = 0;
  double sum = 0.0;
  for (MeltingVertex& v : _meltingVertices) {
    const std::size_t i = static_cast<std::size_t>(v.index);
    const float r = v.currentRatio;
    const Vec3 d = _positions[i] - local;
    if (glm::dot(d, d) < reach2) {
      // Nearly melted vertices no longer count, so the drips thin out as the spot under the flame
      // is used up.
      if (r < 0.95f) ++near;
      // A vertex past the gate stands still until the average has raised the allowed level.
      if (r <= gate) _positions[i] = MoveRatio(v.index, meltingSpeed);
    } else if (r <= gate) {
      _positions[i] = MoveRatio(v.index, meltingSpeed / 3.0f);
    }
    sum += v.currentRatio;
  }
  SetAllowedLevel();
  // Five near vertices out of a maxVertexCount of 10 give ratio 0.5, hence a rate of 8 at the
  // default maxEmitPerTime.
  SetParticleEmission(static_cast<float>(near) / static_cast<float>(std::max(maxVertexCount, 1)));
  progress = static_cast<float>(sum / static_cast<double>(_meltingVertices.size()));
  SetVerticesToMesh(_positions);
  if (!_hasMelted && MappedProgress() > 0.9999f) {
    Finish();
    return;
  }
  // Failing does not stop the melting: later calls go on and can still reach Finish. IsFailed is
  // set before the event, so listeners already see it.
  if (failLevel && !IsFailed && MappedProgress() > failProgress) {
    IsFailed = true;
    MeltingEnded.Invoke();
  }
}

void MeltingCandle::Finish() {
  // Must be set before MeltPosition is called again below, or that call could enter Finish once
  // more.
  _hasMelted = true;
  if (!_meltingVertices.empty()) MeltPosition(transform().position(), 3.0f);
  MeltingEnded.Invoke();
}

void MeltingCandle::SetVerticesToMesh(const std::vector<Vec3>& points) {
  if (!_currentMesh || points.size() != _currentMesh->vertexCount()) return;
  // Written in place, in the same order: the triangles, uv and the collider's tree stay valid.
  std::copy(points.begin(), points.end(), _currentMesh->mutableVertices().begin());
  _currentMesh->MarkModified();
  _currentMesh->RecalculateNormals();
  _currentMesh->RecalculateBounds();
  _lastMeltTime = Time::time();
  if (meshCollider) meshCollider->Refresh();
}

void MeltingCandle::Update() {
  if (meltParticle && meltParticle->isPlaying() &&
      Time::time() - _lastMeltTime > particleStopTime) {
    meltParticle->emission.rateOverTime = 0.0f;
    meltParticle->Stop();
  }
}

CW_REGISTER_COMPONENT(MeltingCandle);

}  // namespace cw
