#pragma once
// One bubble of a pop-it toy. The pointer passing over its collider pops it (once): the press
// event is raised, a light tap is felt, the pop sounds and a puff of particles plays. Bubbles
// cannot be popped while their collider is still a trigger (before the candle is lifted).

#include "framework/events/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/physics/physics.h"

namespace cw {

class MeshFilter;
class PopItPlayer;

class Form : public Component, public PointerOverListener {
  CW_COMPONENT(Form)

 public:
  Ref<MeshFilter> meshFilter;
  bool isPressed = false;
  float animationTimer = 0.0f;
  Ref<PopItPlayer> PopitPlayer;

  // Raised when any bubble pops. Bindings to destroyed components are skipped, and every
  // listener removes itself when it goes.
  static inline CallbackList<> onPressEvent;

  void Pop();
  void OnPressEvent();
  void MakePopParticle();
  bool poppable() const;

  void OnPointerOver() override { Pop(); }

 protected:
  void Awake() override;
  void OnEnable() override { isPressed = false; }
  void OnDisable() override { isPressed = false; }
};

}  // namespace cw
