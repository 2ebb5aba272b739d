/*
 * Connects the decorations bar and the pointer to the shakers. SetOn only opens the bar; dragging
 * works once SetDecoration has made a shaker active. Update then passes press, hold and release on
 * to that shaker, and OnFinishEvent tells the listeners that the player is done. SetOff stops the
 * input, closes the bar and sends the shaker home.
 */
#include "waxmold/sand_game_decoration.h"

#include "platform/core/input.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "waxmold/sand_decoration_manager.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

// Copies the authored fields only. Listeners, the active shaker and the drag state start empty, so
// a copy does not report to the original's listeners.
SandGameDecoration::SandGameDecoration(const SandGameDecoration& other)
    : Component(other),
      PlaneNormal(other.PlaneNormal),
      dragFactor(other.dragFactor),
      planeY(other.planeY),
      decorationManagers(other.decorationManagers),
      StartPos(other.StartPos) {}

std::vector<DecorationType> SandGameDecoration::Kinds() const {
  std::vector<DecorationType> kinds;
  for (const auto& m : decorationManagers) {
    if (m) kinds.push_back(m->type);
  }
  return kinds;
}

void SandGameDecoration::SetOn() {
  // The bar keeps these callbacks, so they hold a Ref and do nothing once this component is gone.
  const Ref<SandGameDecoration> self(this);
  LevelHud().ShowDecorationBar(
      Kinds(),
      [self](DecorationType type) {
        if (self) self->SetDecoration(type);
      },
      [self] {
        if (self) self->OnFinishEvent();
      });
  // The check-list draws its two goals from the bar: one free kind and one locked kind.
  if (LevelSession().RemoteSwitch("RV_hostage", true)) LevelHud().ShowCheckList(Kinds());
}

void SandGameDecoration::SetDecoration(DecorationType type) {
  play_ = true;
  if (decorationManager_) {
    // Picking the active kind again changes nothing, so its shaker does not repeat the fly-in.
    if (decorationManager_->type == type) return;
    decorationManager_->CallWhenRelease();
    decorationManager_->SetOff();
  }
  // Cleared before the search, so a kind without a shaker leaves none active and Update returns
  // early.
  decorationManager_.reset();
  for (const auto& m : decorationManagers) {
    if (m && m->type == type) {
      decorationManager_ = m;
      break;
    }
  }
  if (decorationManager_) decorationManager_->SetOn();
}

void SandGameDecoration::Update() {
  if (!play_ || !decorationManager_) return;
  // A drag can begin only on a press outside the UI; a press on the bar that slides onto the
  // candle moves nothing.
  if (Input::GetMouseButtonDown(0) && !PlaneDrag::IsPointerOverUIObject()) {
    const Vec3 origin = StartPos ? StartPos->transform().position() : transform().position();
    drag_.Begin(origin, PlaneNormal.get(), planeY);
    dragging_ = drag_.active();
  }
  if (Input::GetMouseButton(0) && dragging_) {
    // Runs before the shaker is moved, so the sight and the ray work from the position the shaker
    // had at the start of this frame.
    decorationManager_->CallWhenDrag();
    Transform& shaker = decorationManager_->transform();
    if (std::optional<Vec3> next = drag_.Drag(shaker.position(), dragFactor)) {
      shaker.SetPosition(*next);
    }
  }
  if (Input::GetMouseButtonUp(0) && dragging_) {
    decorationManager_->CallWhenRelease();
    dragging_ = false;
    drag_.End();
  }
}

void SandGameDecoration::OnFinishEvent() {
  // Without a listener the button stays silent, with neither sound nor vibration.
  if (_onFinishEvent.empty()) return;
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Button);
  Vibration::Instance().Selection();
  _onFinishEvent.Invoke();
}

void SandGameDecoration::SetOff() {
  // Both flags drop first, so a finger still held down no longer drags the shaker while it flies
  // home.
  play_ = false;
  dragging_ = false;
  LevelHud().HideDecorationBar();
  LevelHud().ShowProgress(false);
  if (decorationManager_) {
    decorationManager_->CallWhenRelease();
    decorationManager_->SetOff();
  }
}

CW_REGISTER_COMPONENT(SandGameDecoration);

}  // namespace cw
