/*
 * Merges the bubbles under a toy into one mesh and pops each by mirroring its share of the
 * vertices through the base plane. Start gathers and sorts the Forms and then combines their
 * meshes; from there one index links a bubble to its vertex block, its animation timer and its pop
 * delay. Update reads which Forms are pressed, moves their vertices, refreshes the mesh once and
 * checks whether all are done. It raises the finish event only after SetColliders has opened the
 * toy for popping. PopAllForms pops the remaining bubbles in a timed sweep.
 */
#include "candles/popit/sub_mesh_deformer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "candles/popit/form.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

namespace {
constexpr float kPopSweepSeconds = 1.7f;
constexpr float kHintPause = 2.0f;
}  // namespace

// Copies the settings and the hint timer only. The gathered bubbles, the merged mesh and the
// listeners are left out, so a copy collects its own bubbles in its own Start. A new setting has
// to be added here or copies will lose it.
SubMeshDeformer::SubMeshDeformer(const SubMeshDeformer& other)
    : Component(other),
      animCurve(other.animCurve),
      animDuration(other.animDuration),
      timer(other.timer) {}

void SubMeshDeformer::GatherForms() {
  std::vector<Form*> forms = gameObject().GetComponentsInChildren<Form>(true);
  // By local x, then by local y (both descending): the order only has to be the same for
  // combining and animating.
  std::stable_sort(forms.begin(), forms.end(), [](const Form* a, const Form* b) {
    return a->transform().localPosition().x > b->transform().localPosition().x;
  });
  // Being stable, this second sort keeps the x order among equal heights, so the list runs row by
  // row from the top. PlayTheGuide points at bubbles in this order.
  std::stable_sort(forms.begin(), forms.end(), [](const Form* a, const Form* b) {
    return a->transform().localPosition().y > b->transform().localPosition().y;
  });
  _forms.clear();
  for (Form* f : forms) _forms.emplace_back(f);
}

void SubMeshDeformer::Start() {
  GatherForms();
  // The per-bubble arrays take their size from the gathered list, so GatherForms has to run first.
  // A pop delay of -1 means that no pop is scheduled.
  animationTimers.assign(_forms.size(), 0.0f);
  popDelays_.assign(_forms.size(), -1.0f);
  Form::onPressEvent.Add(this, &SubMeshDeformer::Form_onPressEvent);
  CombineMesh();
  started_ = true;
}

void SubMeshDeformer::OnDestroy() {
  // The event is static and outlives this component, so the handler must be taken off before the
  // component is gone.
  Form::onPressEvent.Remove(this, &SubMeshDeformer::Form_onPressEvent);
}

// The bubbles' meshes one after another in the body's space: bubble i owns the block that
// starts at _formStart[i] and is as long as its own mesh.
void SubMeshDeformer::CombineMesh() {
  _formStart.assign(_forms.size(), 0);
  _formCount.assign(_forms.size(), 0);
  std::vector<Vec3> positions, normals;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> triangles;
  const Mat4 toBody = transform().worldToLocalMatrix();
  for (std::size_t i = 0; i < _forms.size(); ++i) {
    Form* form = _forms[i].get();
    auto* filter = form != nullptr ? form->GetComponent<MeshFilter>() : nullptr;
    std::shared_ptr<Mesh> shared = filter != nullptr ? filter->sharedMesh() : nullptr;
    // The start is stored even for a bubble without a mesh. Its count stays 0, which makes its
    // block empty and keeps the indices of the others in line.
    _formStart[i] = positions.size();
    if (!shared) continue;
    const Mat4 m = toBody * form->transform().localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to the surface even when a bubble is
    // scaled unevenly.
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
    const auto base = static_cast<std::uint32_t>(positions.size());
    const std::vector<Vec3>& v = shared->vertices();
    const std::vector<Vec3>& vn = shared->normals();
    const std::vector<Color>& vc = shared->colors();
    const std::vector<Vec2>& vu = shared->uv();
    for (std::size_t k = 0; k < v.size(); ++k) {
      positions.push_back(Vec3(m * Vec4(v[k], 1.0f)));
      normals.push_back(k < vn.size() ? glm::normalize(n * vn[k]) : Vec3(0, 0, 1));
      colors.push_back(k < vc.size() ? vc[k] : Color::white());
      uvs.push_back(k < vu.size() ? vu[k] : Vec2(0.0f));
    }
    // Indices are shifted by the vertices already merged: with 100 in place, index 5 of this
    // bubble becomes 105.
    for (std::uint32_t t : shared->GetTriangles()) triangles.push_back(base + t);
    _formCount[i] = v.size();
    // The merged mesh now draws this bubble, so its own renderer is switched off to avoid drawing
    // it twice. Its collider is left alone and still takes presses.
    if (auto* r = form->GetComponent<MeshRenderer>()) r->SetEnabled(false);
  }
  _mesh = Mesh::Create("Popit Bubbles");
  // The positions are copied here and not moved, because they are kept below as the rest shape
  // that AnimateForm starts from.
  _mesh->SetVertices(positions);
  _mesh->SetNormals(std::move(normals));
  _mesh->SetColors(std::move(colors));
  _mesh->SetUVs(std::move(uvs));
  _mesh->SetTriangles(triangles);
  _mesh->RecalculateBounds();
  _mesh->MarkDynamic();
  if (auto* filter = GetComponent<MeshFilter>()) filter->SetSharedMesh(_mesh);
  _vertConst = std::move(positions);
  _vertices = _vertConst;
}

// The index must be below the number of gathered bubbles. A bubble that no longer exists counts as
// not pressed.
bool SubMeshDeformer::Pressed(std::size_t index) const {
  const Form* f = _forms[index].get();
  return f != nullptr && f->isPressed;
}

std::vector<Form*> SubMeshDeformer::Forms() const {
  std::vector<Form*> out;
  // Entries can be null for destroyed bubbles; they are kept so that positions match the other
  // per-bubble arrays.
  for (const Ref<Form>& f : _forms) out.push_back(f.get());
  return out;
}

bool SubMeshDeformer::AreWeFinishThePopit() const {
  for (std::size_t i = 0; i < _forms.size(); ++i) {
    if (!Pressed(i)) return false;
  }
  // An empty list also ends here and counts as finished.
  return true;
}

void SubMeshDeformer::Update() {
  if (!started_) return;
  for (std::size_t i = 0; i < _forms.size(); ++i) {
    if (Pressed(i)) AnimateForm(static_cast<int>(i));
  }
  FlushMesh();
  isAllPopitsArePressed = AreWeFinishThePopit();
  // Only once the bubbles can be popped: a toy without bubbles finishes when it is lifted, not
  // before anyone listens.
  if (poppable_ && isAllPopitsArePressed && !finishThisStep) {
    OnFinishEvent();
    return;
  }
  if (timerOn) {
    timer -= Time::deltaTime();
    if (timer < 0.0f) {
      timer = kHintPause;
      PlayTheGuide();
    }
  }
}

void SubMeshDeformer::OnFinishEvent() {
  if (finishThisStep) return;
  // Set before the listeners run, so that one of them calling back in here cannot raise the event
  // twice.
  finishThisStep = true;
  timerOn = false;
  LevelHud().HideGuide();
  _onFinishEvent.Invoke();
  // Update has to keep running for a moment, since the last bubble has only just been pressed.
  // Half a second covers the 0.22 s pop that BuildToy sets.
  Tweens::DelayedCall(0.5f, [self = Ref<SubMeshDeformer>(this)] {
    if (self) self->SetEnabled(false);
  }).SetTarget(this);
}

void SubMeshDeformer::AnimateForm(int index) {
  const auto i = static_cast<std::size_t>(index);
  if (i >= _forms.size() || !_mesh) return;
  float& t = animationTimers[i];
  const float before = t;
  t += Time::deltaTime();
  // A pop without a duration is over at once.
  const float share = animDuration > 0.0f ? std::clamp(t / animDuration, 0.0f, 1.0f) : 1.0f;
  const float shareBefore =
      animDuration > 0.0f ? std::clamp(before / animDuration, 0.0f, 1.0f) : 1.0f;
  // The check on the time before this frame lets the frame that reaches the end still write the
  // final shape. Asking for more than 0 as well lets a pop with no duration move once, on its
  // first frame.
  if (shareBefore >= 1.0f && before > 0.0f) return;  // done: nothing moves any more
  // The curve's value is held between 0 and 1, so a key of 1.08 counts as 1.
  const float c =
      std::clamp(animCurve.keys().empty() ? share : animCurve.Evaluate(share), 0.0f, 1.0f);
  std::span<Vec3> out = _mesh->mutableVertices();
  const std::size_t first = _formStart[i];
  const std::size_t last = std::min(first + _formCount[i], out.size());
  for (std::size_t v = first; v < last; ++v) {
    const float z0 = _vertConst[v].z;
    // At c = 0 the vertex is at rest, at 0.5 it is on the base plane, and at 1 it is mirrored: the
    // peak at 0.13 ends at -0.13, turning the dome into a dimple. It is computed from the rest
    // shape each time, so rounding errors do not build up.
    out[v].z = z0 + c * (-2.0f * z0);
    _vertices[v].z = out[v].z;
  }
  changed_ = true;
}

// One upload and one normal pass per frame, however many bubbles moved.
void SubMeshDeformer::FlushMesh() {
  if (!changed_ || !_mesh) return;
  changed_ = false;
  // A mirrored dome slopes the other way, so the normals stored for its old shape no longer fit.
  _mesh->RecalculateNormals();
}

void SubMeshDeformer::SetColliders() {
  // This relies on Start having filled the list; before that there are no spheres to switch.
  for (const Ref<Form>& f : _forms) {
    if (!f) continue;
    if (auto* sphere = f->GetComponent<SphereCollider>()) sphere->isTrigger = false;
  }
  poppable_ = true;
  timerOn = true;
}

void SubMeshDeformer::PlayTheGuide() {
  Camera* cam = Camera::main();
  if (cam == nullptr) return;
  for (std::size_t i = 0; i < _forms.size(); ++i) {
    // Finds the first bubble still unpressed, shows one hint there and stops.
    if (Pressed(i) || !_forms[i]) continue;
    const Vec3 s = cam->WorldToScreenPoint(_forms[i]->transform().position());
    LevelHud().ShowGuide(WaxGuide::DotsHandTap, Vec2(s.x, s.y));
    return;
  }
}

void SubMeshDeformer::Form_onPressEvent() {
  LevelHud().HideGuide();
  // The press event is shared by all Forms, so any press hides the hint and restarts the
  // two-second pause.
  timer = kHintPause;
}

float SubMeshDeformer::popDelay(std::size_t index) const {
  return index < popDelays_.size() ? popDelays_[index] : -1.0f;
}

// The pops sweep across the toy from the bubble nearest the top-left of the view to the
// farthest one in 1.7 s. Bubbles all at one spot (or a single bubble) pop at once.
void SubMeshDeformer::PopAllForms() {
  Camera* cam = Camera::main();
  if (_forms.empty()) return;
  Vec3 reference(0.0f);
  if (cam != nullptr) {
    const Transform& t = cam->transform();
    // A point far to the upper left of the camera, so the nearest bubble is the one at that corner
    // of the view. Without a camera the world origin is used.
    reference = t.position() - t.right() * 10.4f + t.up() * 10.0f;
  }
  std::size_t nearest = 0, farthest = 0;
  float nearD = std::numeric_limits<float>::infinity(), farD = -1.0f;
  for (std::size_t i = 0; i < _forms.size(); ++i) {
    if (!_forms[i]) continue;
    const float d = glm::length(_forms[i]->transform().position() - reference);
    if (d < nearD) nearD = d, nearest = i;
    if (d > farD) farD = d, farthest = i;
  }
  // If every bubble is gone, both indices are still 0 and point to an empty reference, so this
  // check ends the sweep.
  if (!_forms[nearest] || !_forms[farthest]) return;
  const Vec3 from = _forms[nearest]->transform().position();
  const float span = glm::length(_forms[farthest]->transform().position() - from);
  popDelays_.assign(_forms.size(), -1.0f);
  for (std::size_t i = 0; i < _forms.size(); ++i) {
    if (!_forms[i] || Pressed(i)) continue;
    const float d = glm::length(_forms[i]->transform().position() - from);
    // The delay grows with the distance from the first bubble: halfway along the span it is 0.85
    // s. The small threshold avoids dividing by zero when the bubbles share one spot.
    const float delay = span > 1e-5f ? d / span * kPopSweepSeconds : 0.0f;
    popDelays_[i] = delay;
    // The bubble may be destroyed during the delay, so the call holds a Ref and checks it before
    // popping.
    Tweens::DelayedCall(delay, [form = _forms[i]] {
      if (form) form->Pop();
    }).SetTarget(this);
  }
}

CW_REGISTER_COMPONENT(SubMeshDeformer);

}  // namespace cw
