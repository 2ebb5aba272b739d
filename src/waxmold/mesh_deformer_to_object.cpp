/*
 * Raises a flattened working copy of the mesh back to its true shape as wax hits arrive. Start has
 * to run first: it keeps the true vertices in startVertices_, picks the decoration spots from them
 * and flattens vertices_, which Deform and the finish tweens then change. Those changes only set
 * dirty_, and FlushMesh writes them to the mesh in LateUpdate, or earlier where the collider needs
 * the current shape. Once flagged in finishVertices_, a vertex is moved by its tween alone.
 * Autocomplete and a full cavity both end in FinishRoutine.
 */
#include "waxmold/mesh_deformer_to_object.h"

#include <algorithm>
#include <limits>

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

// Only the settings are copied. Vertices, progress and listeners keep their defaults, so a copy
// ignores hits until its own Start has run.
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
      FirePosHolder(other.FirePosHolder) {}

void MeshDeformerToObject::Start() {
  auto* filter = GetComponent<MeshFilter>();
  mesh_ = filter != nullptr ? filter->mesh() : nullptr;
  if (!mesh_) {
    Debug::LogError("MeshDeformerToObject has no mesh", this);
    // An empty mesh stands in, so the rest of Start can use mesh_ without null checks.
    mesh_ = Mesh::Create("Empty cavity");
  }
  mesh_->MarkDynamic();
  if (auto* collider = GetComponent<MeshCollider>()) collider->SetMesh(mesh_);
  vertices_ = mesh_->GetVertices();
  // The true shape has to be saved before InitTheMesh flattens vertices_, because every later move
  // aims at it.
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
  CreateListOfPositionsForObjects();
  InitTheMesh();
  // Set last, because from here on Deform accepts hits and LowestWorldY relies on startVertices_.
  started_ = true;
}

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
  const float division = divisionOfTheYAxisInMaxHeight > 0.0f ? divisionOfTheYAxisInMaxHeight : 6.0f;
  // With top 1.2, bottom 0 and division 6 the limit is 1.0, and only vertices strictly above it
  // qualify. A shape that is flat in world space has top equal to bottom and yields no spots.
  spotHeight_ = top - (top - bottom) / division;
  std::vector<char> excluded(world.size(), 0);
  const float minSq = distanceBetweenPoints * distanceBetweenPoints;
  for (std::size_t i = 0; i < world.size(); ++i) {
    if (excluded[i] || world[i].y <= spotHeight_) continue;
    excluded[i] = 1;
    const Vec3 normal = i < startNormals_.size() ? startNormals_[i] : Vec3(0, 1, 0);
    spots_.push_back({startVertices_[i], normal});
    for (std::size_t j = 0; j < world.size(); ++j) {
      if (excluded[j]) continue;
      // Spacing is measured in world space, so the object's scale counts, although the stored spot
      // is local.
      const Vec3 d = world[j] - world[i];
      if (glm::dot(d, d) < minSq) excluded[j] = 1;
    }
  }
}

void MeshDeformerToObject::InitTheMesh() {
  if (vertices_.empty()) return;
  float lowest = std::numeric_limits<float>::infinity();
  for (const Vec3& v : vertices_) lowest = std::min(lowest, v.y);
  // Only the local y changes, so each vertex keeps its x and z and has just the height to regain.
  for (Vec3& v : vertices_) v.y = lowest - 0.01f;
  dirty_ = true;
  FlushMesh();
  if (auto* collider = GetComponent<MeshCollider>()) collider->SetMesh(mesh_);
}

float MeshDeformerToObject::FillValue() const {
  if (vertices_.empty()) return 100.0f;
  // For example, 30 finished vertices out of 120 give 25.
  return 100.0f * static_cast<float>(finishedCount_) / static_cast<float>(vertices_.size());
}

float MeshDeformerToObject::LowestWorldY() const {
  const Mat4 toWorld = transform().localToWorldMatrix();
  float lowest = std::numeric_limits<float>::infinity();
  // Once started, vertices_ holds the wax as filled so far, so the true shape comes from
  // startVertices_; before that it is read from the shared mesh. Without any vertex the result is
  // positive infinity.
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
  // Deform sets timer_ back to 1, so the widened workRadius_ returns to radius only after a second
  // without hits.
  if (timer_ < 0.0f) {
    workRadius_ = radius;
    timer_ = 1.0f;
  }
}

void MeshDeformerToObject::LateUpdate() { FlushMesh(); }

void MeshDeformerToObject::FlushMesh() {
  // The copy below needs equal vertex counts; on a mismatch nothing is written and dirty_ stays
  // set.
  if (!dirty_ || !mesh_ || mesh_->vertexCount() != vertices_.size()) return;
  dirty_ = false;
  std::span<Vec3> out = mesh_->mutableVertices();
  std::copy(vertices_.begin(), vertices_.end(), out.begin());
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
  // Reported before this hit moves anything, so listeners get the value left by the earlier hits.
  onBarDataUpdate.Invoke(FillValue(), this);
  timer_ = 1.0f;
  workRadius_ += 0.01f;
  const float k = stepRadius / workRadius_ * strength;
  const float dt = Time::deltaTime();
  // Taken before the loop, so the hit that finishes the last vertex does not end the cavity; the
  // next hit reports 100 and then ends it.
  const bool allFinishedBefore = finishedCount_ == static_cast<int>(vertices_.size());
  const Mat4 toWorld = transform().localToWorldMatrix();
  const Mat4 toLocal = transform().worldToLocalMatrix();
  const float snapSq = AutoCompleteDistance * AutoCompleteDistance;
  for (std::size_t j = 0; j < vertices_.size(); ++j) {
    if (finishVertices_[j]) continue;
    const Vec3 v = Vec3(toWorld * Vec4(vertices_[j], 1.0f));
    const float dx = point.x - v.x;
    const float dz = point.z - v.z;
    // The distance is horizontal, so the height of the hit point does not matter.
    const float d = std::sqrt(dx * dx + dz * dz);
    if (d >= radius) continue;
    const Vec3 s = Vec3(toWorld * Vec4(startVertices_[j], 1.0f));
    const Vec3 gap = s - v;
    if (glm::dot(gap, gap) < snapSq) {
      finishVertices_[j] = 1;
      ++finishedCount_;
      TweenHome(j);
      continue;
    }
    // The pull is strongest under the hit and fades to zero at workRadius_, while radius stays the
    // outer limit. With strength 4, stepRadius 0.1, workRadius_ 0.51, factor 1 and a frame of 0.02
    // s, a vertex at distance 0.255 gets (4 - 2) * 0.02 = 0.04, so it covers 4% of its remaining
    // gap. The clamp keeps a long frame from overshooting.
    const float t = std::clamp((strength - k * (d / stepRadius)) * dt * strengthFactorOverTime,
                               0.0f, 1.0f);
    vertices_[j] = Vec3(toLocal * Vec4(v + gap * t, 1.0f));
    dirty_ = true;
  }
  if (allFinishedBefore && LevelSession().RemoteSwitch("autocomplete_sand", true)) FinishRoutine();
}

// The tween finds its vertex by index on each step, so vertices_ must keep its size and order
// while tweens run. Each start is counted in runningTweens_ and taken off again in
// OnFinishTweenEnded.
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
    // The last tween step may not have been uploaded yet, and the collider should get the final
    // shape.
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
    if (!finishVertices_[j]) TweenHome(j);
  }
  FinishRoutine();
}

// Clearing Deformer stops further hits, and finished_ makes a second call do nothing. Listeners
// are told at once, while finish tweens may still be running; in that case colliderPending_ leaves
// the collider to the last of them.
void MeshDeformerToObject::FinishRoutine() {
  if (finished_) return;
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
    // Without a renderer there is nothing to animate, but the caller still gets its callback,
    // immediately.
    if (done) done();
    return;
  }
  std::shared_ptr<Material> material = renderer->material();
  // Shared, because the update callback outlives this call and needs one running total.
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
        // The progress display is hidden only after done has returned.
        if (done) done();
        LevelHud().ShowProgress(false);
      });
  Tweens::To([material] { return material->GetFloat("_DepthFadeDist"); },
             [material](float v) { material->SetFloat("_DepthFadeDist", v); }, 0.09f, kCoolTime)
      .SetTarget(this);
}

CW_REGISTER_COMPONENT(MeshDeformerToObject);

}  // namespace cw
