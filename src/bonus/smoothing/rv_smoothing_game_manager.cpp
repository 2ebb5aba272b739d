/*
 * Melts a rough candle mesh towards a smooth one, vertex by vertex. InitializeValues must run
 * first: it makes the working mesh, pairs each vertex with a target and builds the grid.
 * SmoothAround and SmoothAll then move currentVertices and mark them dirty, and UpdateMesh copies
 * them into the mesh. CountIfDone keeps a running count of finished vertices, from which
 * IsSmoothEnough decides.
 */
#include "bonus/smoothing/rv_smoothing_game_manager.h"

#include <algorithm>

#include "bonus/smoothing/rv_state_smoothing_game_wait_to_start.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/mesh/mesh.h"
#include "platform/render/renderer.h"

namespace cw {

bool RV_SmoothingGameManager::StartRVGame() {
  if (!RVGameManagerBase::StartRVGame()) return false;
  if (!baseMesh || !targetMesh || !meshTransform || !parentTransform || !candleTransform) {
    Debug::LogError("RV_SmoothingGameManager: the scene lacks the candle, its meshes or the tool",
                    this);
    // True all the same: the start has been used up, but no behaviour is set, so the game does not
    // begin.
    return true;
  }
  SetBehaviour<RVState_SmoothingGame_WaitToStart>();
  return true;
}

void RV_SmoothingGameManager::InitializeValues() {
  _meshFilter = Ref<MeshFilter>(meshTransform->GetComponent<MeshFilter>());
  if (!_meshFilter) {
    Debug::LogError("RV_SmoothingGameManager: the candle has no mesh filter", this);
    return;
  }
  // The melting changes this copy; baseMesh is shared and const and keeps the rough shape.
  mesh_ = baseMesh->Clone();
  mesh_->MarkDynamic();
  _meshFilter->SetSharedMesh(mesh_);
  baseVertices = baseMesh->vertices();
  currentVertices = baseVertices;
  targetVertices = targetMesh->vertices();
  if (targetVertices.size() != baseVertices.size()) {
    Debug::LogError("RV_SmoothingGameManager: the smooth candle has " +
                        std::to_string(targetVertices.size()) + " vertices, the rough one " +
                        std::to_string(baseVertices.size()) +
                        "; vertices without a partner stay as they are",
                    this);
    // A vertex without a partner is its own target.
    targetVertices.resize(baseVertices.size());
    // With 100 targets for 120 vertices, slots 100 to 119 take their own rough positions and so
    // count as done at once. When there are too many targets, the resize cuts them off and this
    // loop does nothing.
    for (std::size_t i = targetMesh->vertexCount(); i < baseVertices.size(); ++i) {
      targetVertices[i] = baseVertices[i];
    }
  }
  grid_.Build(baseVertices, targetVertices, meltDistance);
  done_.assign(currentVertices.size(), 0);
  doneCount_ = 0;
  for (std::size_t i = 0; i < currentVertices.size(); ++i) CountIfDone(i);
  dirty_ = true;
  UpdateMesh();
}

void RV_SmoothingGameManager::CountIfDone(std::size_t i) {
  // A vertex is counted once. It stays done because the smoothing steps only move it closer to its
  // target.
  if (done_[i] != 0) return;
  const Vec3 d = currentVertices[i] - targetVertices[i];
  if (glm::dot(d, d) < kDoneDistance * kDoneDistance) {
    done_[i] = 1;
    ++doneCount_;
  }
}

bool RV_SmoothingGameManager::IsSmoothEnough() const {
  // Without the empty check, a mesh with no vertices would pass as 0 >= 0 and win at once. With
  // 1000 vertices and a rate of 0.9, 900 must be done.
  return !currentVertices.empty() &&
         static_cast<float>(doneCount_) >= successRate * static_cast<float>(currentVertices.size());
}

void RV_SmoothingGameManager::UpdateMesh() {
  if (!mesh_ || !dirty_ || mesh_->vertexCount() != currentVertices.size()) return;
  dirty_ = false;
  std::copy(currentVertices.begin(), currentVertices.end(), mesh_->mutableVertices().begin());
  mesh_->MarkModified();
  mesh_->RecalculateNormals();
  mesh_->RecalculateBounds();
}

void RV_SmoothingGameManager::RotateMesh() {
  if (parentTransform) {
    parentTransform->transform().Rotate(Vec3(0.0f, rotateSpeed * Time::deltaTime(), 0.0f));
  }
}

RV_SmoothingGameManager::Reach RV_SmoothingGameManager::SmoothAround(Vec3 local, float deltaTime) {
  Reach reach;
  // At 15 and a frame of 1/60 s the factor is 0.25, a quarter of the way left. A frame of 0.1 s
  // would give 1.5; the clamp lands the vertex on its target instead of past it.
  const float factor = std::clamp(meltingLerpValue * deltaTime, 0.0f, 1.0f);
  const float reach2 = meltDistance * meltDistance;
  float best = reach2;
  for (std::uint32_t i : grid_.Near(local, meltDistance)) {
    Vec3& v = currentVertices[i];
    const Vec3 d = v - local;
    const float d2 = glm::dot(d, d);
    // The grid narrows the search; this test decides by the vertex's current distance, compared
    // squared to spare the root.
    if (d2 >= reach2) continue;
    if (d2 < best || !reach.any) {
      best = d2;
      reach.closest = static_cast<int>(i);
    }
    reach.any = true;
    v += (targetVertices[i] - v) * factor;
    CountIfDone(i);
    dirty_ = true;
  }
  return reach;
}

void RV_SmoothingGameManager::SmoothAll(float factor) {
  factor = std::clamp(factor, 0.0f, 1.0f);
  for (std::size_t i = 0; i < currentVertices.size(); ++i) {
    currentVertices[i] += (targetVertices[i] - currentVertices[i]) * factor;
    CountIfDone(i);
  }
  dirty_ = true;
}

CW_REGISTER_COMPONENT(RV_SmoothingGameManager);

}  // namespace cw
