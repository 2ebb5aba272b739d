#pragma once
// The bubbles of a pop-it toy, drawn as one mesh. When it starts, every bubble (a Form child)
// is combined into the body's mesh and its own renderer is switched off; a popped bubble's
// block of vertices is then mirrored through its base over animDuration (popped inward) along
// animCurve. Each bubble keeps its own vertex block, so bubbles of different detail animate
// correctly. Once the bubbles are poppable (SetColliders) the hand hint points at the first
// bubble not yet popped after 2 s without a pop; when the last one pops the finish event is
// raised once and the body switches itself off half a second later.

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/events/callback_list.h"
#include "platform/base/curve.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/mesh/mesh.h"

namespace cw {

class Form;

class SubMeshDeformer : public Component {
  CW_COMPONENT(SubMeshDeformer)

 public:
  SubMeshDeformer() = default;
  SubMeshDeformer(const SubMeshDeformer& other);

  AnimationCurve animCurve;
  float animDuration = 0.25f;
  float timer = 0.4f;
  bool timerOn = false;
  bool isAllPopitsArePressed = false;
  bool finishThisStep = false;

  CallbackList<> _onFinishEvent;

  void SetColliders();
  void PopAllForms();
  bool AreWeFinishThePopit() const;
  void PlayTheGuide();
  void AnimateForm(int index);
  // Recomputes the normals once if any bubble moved since the last flush (the frame does it).
  void FlushMesh();
  void CombineMesh();
  void OnFinishEvent();

  // The bubbles in working order.
  std::vector<Form*> Forms() const;
  std::size_t formCount() const noexcept { return _forms.size(); }
  // First vertex and vertex count of bubble `index` in the combined mesh.
  std::size_t FormFirstVertex(std::size_t index) const { return _formStart[index]; }
  std::size_t FormVertexCount(std::size_t index) const { return _formCount[index]; }
  const std::vector<Vec3>& startVertices() const noexcept { return _vertConst; }
  std::shared_ptr<Mesh> mesh() const { return _mesh; }
  bool poppable() const noexcept { return poppable_; }
  // Seconds after PopAllForms at which bubble `index` pops (negative before any call).
  float popDelay(std::size_t index) const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Form_onPressEvent();
  void GatherForms();
  bool Pressed(std::size_t index) const;

  std::vector<Vec3> _vertices;
  std::vector<Vec3> _vertConst;
  std::shared_ptr<Mesh> _mesh;
  std::vector<Ref<Form>> _forms;
  std::vector<std::size_t> _formStart;
  std::vector<std::size_t> _formCount;
  std::vector<float> animationTimers;
  std::vector<float> popDelays_;
  bool started_ = false;
  bool poppable_ = false;
  bool changed_ = false;
};

}  // namespace cw
