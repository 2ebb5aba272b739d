/*
 * Raises a flattened wax mesh back to its true shape under the hits of a stream. Start keeps the
 * true vertices, picks the decoration spots from them, flattens the working copy and then builds
 * the smoothing tables, which need both shapes. From then on Deform and the finish tweens change
 * only the working vertices and set a dirty flag, and FlushMesh turns them into what is drawn.
 * Smoothed positions never flow back, so progress is judged on the raw vertices. Both ways of
 * ending meet in FinishRoutine, which holds back the collider update while tweens still run.
 */
#include "waxmold/mesh_deformer_to_object.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/fx/paint.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "services/audio/vibration.h"
#include "waxmold/standard_shader_utils.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

// Takes over the settings and FirePosHolder only. Mesh, progress, spots and both callback lists
// begin empty, so a copy builds its own state in Start and listeners have to subscribe to it
// again.
MeshDeformerToObject::MeshDeformerToObject(const MeshDeformerToObject& other)
    : Component(other),
      recalculateNormals(other.recalculateNormals),
      stepRadius(other.stepRadius),
      radius(other.radius),
      strength(other.strength),
      strengthFactorOverTime(other.strengthFactorOverTime),
      AutoCompleteDistance(other.AutoCompleteDistance),
      distanceBetweenPoints(other.distanceBetweenPoints),
      divisionOfTheYAxisInMaxHeight(other.divisionOfTheYAxisInMaxHeight),
      spotEdgeMargin(other.spotEdgeMargin),
      smoothPouredSurface(other.smoothPouredSurface),
      FirePosHolder(other.FirePosHolder) {}

void MeshDeformerToObject::Start() {
  auto* filter = GetComponent<MeshFilter>();
  mesh_ = filter != nullptr ? filter->mesh() : nullptr;
  if (!mesh_) {
    Debug::LogError("MeshDeformerToObject has no mesh", this);
    // An empty mesh lets the rest of Start run without null checks; with no vertices there are no
    // spots and nothing to flatten.
    mesh_ = Mesh::Create("Empty cavity");
  }
  mesh_->MarkDynamic();
  if (auto* collider = GetComponent<MeshCollider>()) collider->SetMesh(mesh_);
  vertices_ = mesh_->GetVertices();
  startVertices_ = vertices_;
  startNormals_ = mesh_->GetNormals();
  finishVertices_.assign(vertices_.size(), 0);
  finishedCount_ = 0;
  Deformer = true;
  workRadius_ = radius;
  if (auto* renderer = GetComponent<MeshRenderer>()) {
    StandardShaderUtils::ChangeRenderMode(*renderer->material(),
                                          StandardShaderUtils::BlendMode::Transparent);
  }
  // The order of these three counts: the spots read the true shape, InitTheMesh then overwrites
  // vertices_, and BuildSurfaceSmoothing records the result as the flat shape. With the last two
  // swapped, flat and true would be equal, every rise would come out as 1 and the full candle
  // would show at once.
  CreateListOfPositionsForObjects();
  InitTheMesh();
  BuildSurfaceSmoothing();
  started_ = true;
}

// Heights and distances are measured in world space, so the object's scale counts, but each spot
// is stored in local space and stays valid when the candle moves.
void MeshDeformerToObject::CreateListOfPositionsForObjects() {
  // Spots lie on the face the player sees: the top band of the true shape, greedily thinned in
  // vertex order so that no two are closer than distanceBetweenPoints.
  spots_.clear();
  if (startVertices_.empty()) return;
  const Mat4 toWorld = transform().localToWorldMatrix();
  std::vector<Vec3> world(startVertices_.size());
  float top = -std::numeric_limits<float>::infinity();
  float bottom = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < world.size(); ++i) {
    world[i] = Vec3(toWorld * Vec4(startVertices_[i], 1.0f));
    top = std::max(top, world[i].y);
    bottom = std::min(bottom, world[i].y);
  }
  const float division =
      divisionOfTheYAxisInMaxHeight > 0.0f ? divisionOfTheYAxisInMaxHeight : 6.0f;
  // With top 1.2, bottom 0 and division 6 the limit is 1.0, and only vertices strictly above it
  // qualify. A mesh with no height puts the limit at its own top and so gets no spots.
  spotHeight_ = top - (top - bottom) / division;
  std::vector<char> excluded(world.size(), 0);
  const float minSq = distanceBetweenPoints * distanceBetweenPoints;
  for (std::size_t i = 0; i < world.size(); ++i) {
    if (excluded[i] || world[i].y <= spotHeight_) continue;
    if (!KeepsClearOfTheOutline(i, world)) continue;
    excluded[i] = 1;
    const Vec3 normal = i < startNormals_.size() ? startNormals_[i] : Vec3(0, 1, 0);
    spots_.push_back({startVertices_[i], normal});
    for (std::size_t j = 0; j < world.size(); ++j) {
      if (excluded[j]) continue;
      const Vec3 d = world[j] - world[i];
      // The chosen vertex shuts out its near neighbours, including duplicates at the same
      // position, which hard edges produce. Vertices already passed over gain nothing from this,
      // so the result depends on the vertex order.
      if (glm::dot(d, d) < minSq) excluded[j] = 1;
    }
  }
}

// Looks for side-wall vertices near the candidate, horizontally only, since the outline may lie at
// any height. With a margin of 0.1, a wall vertex offset by 0.06 in both x and z rejects it:
// 0.0072 is less than 0.01. It scans the whole mesh for each candidate that faces up, which is
// affordable because it runs while the list is built, not per hit.
bool MeshDeformerToObject::KeepsClearOfTheOutline(std::size_t index,
                                                  const std::vector<Vec3>& world) const {
  if (spotEdgeMargin <= 0.0f) return true;
  const glm::mat3 toWorld(transform().localToWorldMatrix());
  auto worldNormal = [&](std::size_t i) {
    const Vec3 n = i < startNormals_.size() ? toWorld * startNormals_[i] : Vec3(0, 1, 0);
    const float length = glm::length(n);
    return length > 1e-5f ? n / length : Vec3(0, 1, 0);
  };
  constexpr float kFacingUp = 0.85f;  // a spot on the face, not on the rim's curve
  constexpr float kSideWall = 0.3f;   // normals this flat belong to the sides: the outline
  if (worldNormal(index).y < kFacingUp) return false;
  const float marginSq = spotEdgeMargin * spotEdgeMargin;
  for (std::size_t j = 0; j < world.size(); ++j) {
    if (std::abs(worldNormal(j).y) >= kSideWall) continue;
    const float dx = world[j].x - world[index].x;
    const float dz = world[j].z - world[index].z;
    if (dx * dx + dz * dz < marginSq) return false;
  }
  return true;
}

void MeshDeformerToObject::InitTheMesh() {
  if (vertices_.empty()) return;
  float lowest = std::numeric_limits<float>::infinity();
  for (const Vec3& v : vertices_) lowest = std::min(lowest, v.y);
  // Every vertex keeps its local x and z, so Deform can still find it by horizontal distance from
  // the hit; only the height is lost.
  for (Vec3& v : vertices_) v.y = lowest - 0.01f;
  dirty_ = true;
  FlushMesh();
  if (auto* collider = GetComponent<MeshCollider>()) collider->SetMesh(mesh_);
}

// A vertex counts from the moment its finish tween begins, so this can read 100 while the last
// vertices are still moving.
float MeshDeformerToObject::FillValue() const {
  if (vertices_.empty()) return 100.0f;
  return 100.0f * static_cast<float>(finishedCount_) / static_cast<float>(vertices_.size());
}

float MeshDeformerToObject::LowestWorldY() const {
  const Mat4 toWorld = transform().localToWorldMatrix();
  float lowest = std::numeric_limits<float>::infinity();
  // After Start the working vertices are flattened, so the saved true shape is used. Before Start
  // that copy does not exist yet and the shared mesh is read instead; with no mesh either, the
  // result is positive infinity.
  const std::vector<Vec3>& source = started_ ? startVertices_ : vertices_;
  if (!started_) {
    if (auto* filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh()) {
      for (const Vec3& v : filter->sharedMesh()->vertices()) {
        lowest = std::min(lowest, (toWorld * Vec4(v, 1.0f)).y);
      }
      return lowest;
    }
  }
  for (const Vec3& v : source) lowest = std::min(lowest, (toWorld * Vec4(v, 1.0f)).y);
  return lowest;
}

void MeshDeformerToObject::Update() {
  timer_ -= Time::deltaTime();
  if (timer_ < 0.0f) {
    // Deform sets the timer back to 1 s on each hit, so the widened radius falls back only after
    // about a second without wax.
    workRadius_ = radius;
    timer_ = 1.0f;
  }
}

void MeshDeformerToObject::LateUpdate() {
  FlushMesh();
}

void MeshDeformerToObject::BuildSurfaceSmoothing() {
  weldOf_.clear();
  // Must run after flattening. An empty weldOf_ is also the sign for FlushMesh that smoothing is
  // off, so it is cleared before the early return.
  flatVertices_ = vertices_;
  if (!smoothPouredSurface || !mesh_ || startVertices_.size() != vertices_.size()) return;
  // Weld the vertices that share a true position (hard edges split them).
  struct Key {
    long long x, y, z;
    bool operator<(const Key& o) const { return std::tie(x, y, z) < std::tie(o.x, o.y, o.z); }
  };
  std::map<Key, int> points;
  weldOf_.resize(vertices_.size());
  for (std::size_t i = 0; i < startVertices_.size(); ++i) {
    const Vec3 p = startVertices_[i] * 1e4f;
    const Key key{std::llround(p.x), std::llround(p.y), std::llround(p.z)};
    // Positions are rounded to 1/10000 of a local unit, so x = 0.50001 and x = 0.50004 both become
    // 5000. A new key gets the next free number, while emplace leaves a known key alone and hands
    // back its existing number.
    weldOf_[i] = points.emplace(key, static_cast<int>(points.size())).first->second;
  }
  const std::size_t count = points.size();
  std::vector<std::vector<int>> near(count);
  const std::vector<std::uint32_t>& triangles = mesh_->triangles();
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    for (int e = 0; e < 3; ++e) {
      const auto a = static_cast<std::size_t>(triangles[t + static_cast<std::size_t>(e)]);
      const auto b = static_cast<std::size_t>(triangles[t + static_cast<std::size_t>((e + 1) % 3)]);
      if (a >= weldOf_.size() || b >= weldOf_.size() || weldOf_[a] == weldOf_[b]) continue;
      near[static_cast<std::size_t>(weldOf_[a])].push_back(weldOf_[b]);
      near[static_cast<std::size_t>(weldOf_[b])].push_back(weldOf_[a]);
    }
  }
  // The neighbour lists are packed end to end, with point w owning the range from start[w] up to
  // start[w + 1]. Two points with 2 and 3 neighbours give the offsets 0, 2, 5; the leading 0
  // spares the first point a special case.
  weldNeighbourStart_.assign(1, 0);
  weldNeighbours_.clear();
  for (std::vector<int>& n : near) {
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
    weldNeighbours_.insert(weldNeighbours_.end(), n.begin(), n.end());
    weldNeighbourStart_.push_back(static_cast<int>(weldNeighbours_.size()));
  }
  // Points whose way up is a small share of the tallest do not steer their neighbours.
  float tallest = 0.0f;
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    tallest = std::max(tallest, glm::length(startVertices_[i] - flatVertices_[i]));
  }
  weldCarries_.assign(count, 0);
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    // If the tallest way is 1.0, a point needs more than 0.05 to take part. Points near the base
    // have almost nothing to climb, and their rise would otherwise pull the wall beside them up or
    // down.
    if (glm::length(startVertices_[i] - flatVertices_[i]) > 0.05f * tallest) {
      weldCarries_[static_cast<std::size_t>(weldOf_[i])] = 1;
    }
  }
  weldMembers_.assign(count, 0);
  for (int w : weldOf_) ++weldMembers_[static_cast<std::size_t>(w)];
  rise_.assign(count, 0.0f);
  smoothedRise_.assign(count, 0.0f);
}

void MeshDeformerToObject::ShowSmoothedRise(std::span<Vec3> out) {
  // Each vertex lies on the way from its flat place to its true one: its rise is that share.
  std::fill(rise_.begin(), rise_.end(), 0.0f);
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const Vec3 way = startVertices_[i] - flatVertices_[i];
    const float lengthSq = glm::dot(way, way);
    // Projects the progress onto the way home: a vertex 0.3 along a way of 1.2 has a rise of 0.25.
    // A vertex with no way to go counts as fully risen, which also avoids dividing by zero.
    const float rise =
        lengthSq > 1e-12f ? glm::dot(vertices_[i] - flatVertices_[i], way) / lengthSq : 1.0f;
    rise_[static_cast<std::size_t>(weldOf_[i])] += std::clamp(rise, 0.0f, 1.0f);
  }
  for (std::size_t w = 0; w < rise_.size(); ++w) {
    rise_[w] /= static_cast<float>(std::max(1, weldMembers_[w]));
  }
  constexpr int kPasses = 8;
  // Each pass reads rise_ and writes smoothedRise_, so the point order has no influence, and the
  // swap leaves the newest values in rise_. A point at 1 between two neighbours at 0 drops to 1/3
  // in the first pass. When all points are at 1 the averages stay 1.
  for (int pass = 0; pass < kPasses; ++pass) {
    for (std::size_t w = 0; w < rise_.size(); ++w) {
      if (!weldCarries_[w]) {
        smoothedRise_[w] = rise_[w];
        continue;
      }
      float sum = rise_[w];
      int n = 1;
      for (int k = weldNeighbourStart_[w]; k < weldNeighbourStart_[w + 1]; ++k) {
        const auto other = static_cast<std::size_t>(weldNeighbours_[static_cast<std::size_t>(k)]);
        if (!weldCarries_[other]) continue;
        sum += rise_[other];
        ++n;
      }
      smoothedRise_[w] = sum / static_cast<float>(n);
    }
    rise_.swap(smoothedRise_);
  }
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const float rise = rise_[static_cast<std::size_t>(weldOf_[i])];
    // At full rise the true position is copied rather than computed, so rounding cannot leave the
    // finished shape slightly off.
    out[i] = rise >= 1.0f ? startVertices_[i]
                          : flatVertices_[i] + (startVertices_[i] - flatVertices_[i]) * rise;
  }
}

void MeshDeformerToObject::FlushMesh() {
  // The vertex counts must agree because the copy below fills the mesh's own buffer. On a mismatch
  // the dirty flag stays set.
  if (!dirty_ || !mesh_ || mesh_->vertexCount() != vertices_.size()) return;
  dirty_ = false;
  std::span<Vec3> out = mesh_->mutableVertices();
  if (!weldOf_.empty()) {
    ShowSmoothedRise(out);
  } else {
    std::copy(vertices_.begin(), vertices_.end(), out.begin());
  }
  if (recalculateNormals) {
    mesh_->RecalculateNormals();
  } else {
    mesh_->MarkModified();
  }
  mesh_->RecalculateBounds();
}

void MeshDeformerToObject::Deform(Vec3 point) {
  // A finished cavity reports nothing more: its value no longer moves.
  if (!Deformer || !started_) return;
  // Reports the fill from before this hit. The hit after the last vertex finishes therefore still
  // sends out 100 before the cavity ends below.
  onBarDataUpdate.Invoke(FillValue(), this);
  timer_ = 1.0f;
  workRadius_ += 0.01f;
  // Together with the formula for t this gives strength * (1 - d / workRadius_) * dt *
  // strengthFactorOverTime. With strength 4, workRadius_ 0.51, d 0.255, a factor of 1 and a frame
  // of 1/30 s, a vertex covers about 6.7% of its remaining gap. As workRadius_ grows with steady
  // pouring, the outer vertices rise faster.
  const float k = stepRadius / workRadius_ * strength;
  const float dt = Time::deltaTime();
  const bool allFinishedBefore = finishedCount_ == static_cast<int>(vertices_.size());
  const Mat4 toWorld = transform().localToWorldMatrix();
  const Mat4 toLocal = transform().worldToLocalMatrix();
  const float snapSq = AutoCompleteDistance * AutoCompleteDistance;
  for (std::size_t j = 0; j < vertices_.size(); ++j) {
    if (finishVertices_[j]) continue;
    const Vec3 v = Vec3(toWorld * Vec4(vertices_[j], 1.0f));
    const float dx = point.x - v.x;
    const float dz = point.z - v.z;
    // Height is left out, since the stream lands on the floor while the vertices to lift may
    // already be well above it.
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d >= radius) continue;
    const Vec3 s = Vec3(toWorld * Vec4(startVertices_[j], 1.0f));
    const Vec3 gap = s - v;
    if (glm::dot(gap, gap) < snapSq) {
      // From here the tween alone moves this vertex: the mark makes later hits skip it and keeps
      // it from being counted or tweened twice.
      finishVertices_[j] = 1;
      ++finishedCount_;
      TweenHome(j);
      continue;
    }
    const float t =
        std::clamp((strength - k * (d / stepRadius)) * dt * strengthFactorOverTime, 0.0f, 1.0f);
    vertices_[j] = Vec3(toLocal * Vec4(v + gap * t, 1.0f));
    dirty_ = true;
  }
  if (allFinishedBefore && LevelSession().RemoteSwitch("autocomplete_sand", true)) FinishRoutine();
}

void MeshDeformerToObject::TweenHome(std::size_t index) {
  ++runningTweens_;
  Tweens::To([this, index] { return vertices_[index]; },
             [this, index](Vec3 value) {
               vertices_[index] = value;
               dirty_ = true;
             },
             startVertices_[index], 0.3f)
      .SetTarget(this)
      .OnComplete([this] { OnFinishTweenEnded(); });
}

void MeshDeformerToObject::OnFinishTweenEnded() {
  runningTweens_ = std::max(0, runningTweens_ - 1);
  if (runningTweens_ == 0 && colliderPending_) {
    // The last tween values may not be uploaded yet, and the collider is given mesh_, so the flush
    // has to come first.
    FlushMesh();
    SetMeshCollider();
    colliderPending_ = false;
  }
}

void MeshDeformerToObject::Autocomplete() {
  if (finished_) return;
  // The finish button always brings the whole candle home; the remote switch only decides
  // whether a full cavity may end by itself.
  for (std::size_t j = 0; j < vertices_.size(); ++j) {
    // These vertices are not added to finishedCount_, so FillValue keeps the share reached by
    // pouring. The tweens must begin before FinishRoutine, which would otherwise see none running
    // and hand the collider a half-raised shape.
    if (!finishVertices_[j]) TweenHome(j);
  }
  FinishRoutine();
}

void MeshDeformerToObject::FinishRoutine() {
  if (finished_) return;
  // Both flags are set before the listeners run, so a listener that calls Deform or Autocomplete
  // returns at once instead of ending the cavity twice.
  finished_ = true;
  Deformer = false;
  if (auto* paint = GetComponent<PaintableSurface>()) paint->SetEnabled(false);
  onFinishEvent.Invoke(this);
  FlushMesh();
  if (runningTweens_ == 0) {
    SetMeshCollider();
  } else {
    colliderPending_ = true;
  }
}

void MeshDeformerToObject::SetMeshCollider() {
  if (auto* collider = GetComponent<MeshCollider>()) collider->SetMesh(mesh_);
}

void MeshDeformerToObject::WaxCooling(std::function<void()> done) {
  Vibration::Instance().Light();
  auto* renderer = GetComponent<MeshRenderer>();
  if (renderer == nullptr) {
    if (done) done();
    return;
  }
  std::shared_ptr<Material> material = renderer->material();
  // The progress lives on the heap because the update callback outlives this call. It gains 100 /
  // 1.5 per second, so it shows about 50 after 0.75 s, and the cap hides an overshoot in the last
  // frame.
  auto timer = std::make_shared<float>(0.0f);
  constexpr float kCoolTime = 1.5f;
  Tweens::To([material] { return material->GetFloat("_Density"); },
             [material](float v) { material->SetFloat("_Density", v); }, 5.0f, kCoolTime)
      .SetTarget(this)
      .OnStart([] { LevelHud().ShowProgress(true); })
      .OnUpdate([timer] {
        *timer += Time::deltaTime() * 100.0f / kCoolTime;
        LevelHud().SetProgress(std::min(*timer, 100.0f));
      })
      .OnComplete([done] {
        Vibration::Instance().Light();
        // Only this tween reports the end; the one below runs for the same time and just changes
        // the look. The progress display is still on while `done` runs.
        if (done) done();
        LevelHud().ShowProgress(false);
      });
  Tweens::To([material] { return material->GetFloat("_DepthFadeDist"); },
             [material](float v) { material->SetFloat("_DepthFadeDist", v); }, 0.09f, kCoolTime)
      .SetTarget(this);
}

CW_REGISTER_COMPONENT(MeshDeformerToObject);

}  // namespace cw
