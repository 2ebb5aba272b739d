#pragma once
// One mold cavity: the wax body of one candle. When it starts, its mesh is flattened to a sheet
// just under its lowest point; every hit of the wax stream (Deform) lifts the nearby vertices
// towards their true place, and a vertex that comes within AutoCompleteDistance snaps home
// with a short tween and counts as finished. The share of finished vertices is the cavity's
// fill value (0..100), reported on every hit until the cavity ends.
//
// A cavity ends once: through the finish button (Autocomplete, which always brings every
// vertex home) or, with the remote switch "autocomplete_sand" on, by itself on the first hit
// after every vertex has finished. Vertex changes mark the mesh dirty and it is uploaded at
// most once per frame; the mesh collider takes the final shape when the last finish tween has
// ended.
//
// The cavity also holds the free decoration spots (positions with their normals, on the face
// the player sees) and the fire positions of its wicks (colliders under FirePosHolder), and
// runs the cooling look of its wax material ("_Density", "_DepthFadeDist").

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "framework/events/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/mesh/mesh.h"

namespace cw {

class MeshCollider;
class PaintableSurface;

// A free decoration spot: local position and the mesh normal there.
struct DecorationSpot {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
};

class MeshDeformerToObject : public Component {
  CW_COMPONENT(MeshDeformerToObject)

 public:
  MeshDeformerToObject() = default;
  MeshDeformerToObject(const MeshDeformerToObject& other);

  bool recalculateNormals = true;
  float stepRadius = 0.1f;
  float radius = 0.5f;
  float strength = 4.0f;
  float strengthFactorOverTime = 1.0f;
  float AutoCompleteDistance = 0.5f;
  float distanceBetweenPoints = 0.06f;
  float divisionOfTheYAxisInMaxHeight = 6.0f;
  // How far (horizontally, world units) a decoration spot keeps from the candle's outline, so
  // a piece sitting on it stays inside; with a margin, spots also lie only where the face looks
  // up (not on a rounded rim). 0: every spot of the top band.
  float spotEdgeMargin = 0.0f;
  // Shows the poured wax with each vertex's rise evened out with its neighbours', so it swells
  // smoothly instead of in spikes and steps; the shape is exact again once every vertex is home.
  bool smoothPouredSurface = true;
  Ref<GameObject> FirePosHolder;

  CallbackList<MeshDeformerToObject*> onFinishEvent;
  CallbackList<float, MeshDeformerToObject*> onBarDataUpdate;

  // One wax hit at a world point.
  void Deform(Vec3 point);
  // Finish now: every vertex goes home over 0.3 s, then the cavity ends.
  void Autocomplete();
  // The cooling look over 1.5 s, then `done`.
  virtual void WaxCooling(std::function<void()> done);
  // The live list of free spots (other code removes the ones it uses).
  std::vector<DecorationSpot>& GetDecorationsPositions() { return spots_; }
  const std::vector<DecorationSpot>& GetDecorationsPositions() const { return spots_; }
  virtual void CreateListOfPositionsForObjects();
  void SetMeshCollider();

  // Fill value 0..100 (100 for a cavity without vertices: nothing to fill).
  float FillValue() const;
  bool finished() const noexcept { return finished_; }
  bool deforming() const noexcept { return Deformer; }
  int NumberOfVerticesThatFinish() const noexcept { return finishedCount_; }
  int runningFinishTweens() const noexcept { return runningTweens_; }
  std::size_t vertexCount() const noexcept { return vertices_.size(); }
  const std::vector<Vec3>& vertices() const noexcept { return vertices_; }
  const std::vector<Vec3>& StartVertices() const noexcept { return startVertices_; }
  float workRadius() const noexcept { return workRadius_; }
  float spotHeight() const noexcept { return spotHeight_; }
  std::shared_ptr<Mesh> mesh() const { return mesh_; }
  // Lowest point of the wax in world space (the true shape).
  float LowestWorldY() const;
  // Uploads pending vertex changes now (the frame does it in LateUpdate).
  void FlushMesh();

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  virtual void InitTheMesh();
  // For variants that flatten the mesh their own way: the working vertices, and the mark that
  // they changed (uploaded with the next flush).
  std::vector<Vec3>& WorkingVertices() noexcept { return vertices_; }
  void MarkVerticesChanged() noexcept { dirty_ = true; }

 private:
  void FinishRoutine();
  void TweenHome(std::size_t index);
  void OnFinishTweenEnded();
  bool KeepsClearOfTheOutline(std::size_t index, const std::vector<Vec3>& world) const;
  void BuildSurfaceSmoothing();
  void ShowSmoothedRise(std::span<Vec3> out);

  std::shared_ptr<Mesh> mesh_;
  std::vector<Vec3> vertices_;
  std::vector<Vec3> startVertices_;
  std::vector<Vec3> startNormals_;
  std::vector<char> finishVertices_;
  std::vector<DecorationSpot> spots_;
  // The smoothed look: vertices welded by their true position into points, each point's
  // neighbours (offsets into weldNeighbours_), the flattened positions, and per-point scratch.
  std::vector<Vec3> flatVertices_;
  std::vector<int> weldOf_;
  std::vector<int> weldNeighbourStart_;
  std::vector<int> weldNeighbours_;
  std::vector<char> weldCarries_;  // the point has height to rise through
  std::vector<float> rise_, smoothedRise_;
  std::vector<int> weldMembers_;
  int finishedCount_ = 0;
  int runningTweens_ = 0;
  bool Deformer = true;
  bool finished_ = false;
  bool started_ = false;
  bool dirty_ = false;
  bool colliderPending_ = false;
  float workRadius_ = 0.5f;
  float timer_ = 1.0f;
  float spotHeight_ = 0.0f;
};

}  // namespace cw
