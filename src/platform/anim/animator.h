#pragma once
// Plays an AnimatorController on its object: keeps this object's parameter values and the
// playback of the current state (and of the next one during a crossfade), and writes the
// sampled tracks onto the object and its children every frame.
//
// Frame timing: animators run in FrameStage::Update after every component's Update (the
// AnimatorSystem service), so parameters set and Play() called in an Update take effect in
// that frame, and the animated values overwrite whatever scripts wrote to the same
// properties. Routines run after that stage; what they set shows on the next frame.
//
// Each frame an animator advances its state by deltaTime x state speed x speed parameter x
// `speed`, fires the events passed, tries transitions and samples. A state that was just
// entered (Play, a transition, a new controller) is shown at its start time on that frame
// without advancing. Once clips stop at their ends (normalizedTime stays in [0,1]) and hold
// that frame; looping states keep counting (normalizedTime 2.25 is a quarter into the third
// pass). Entering a state whose speed is negative at normalized time 0 starts it at its end.
//
// Only layer 0 exists. Crossfades are a plain weight blend over their duration and are not
// interrupted by other transitions (Play() cancels one). During a crossfade the current state
// is still the source; GetNextAnimatorStateInfo describes the destination.
// Events go to every enabled component on this object implementing AnimationEventReceiver;
// blend trees fire the events of their heaviest clip only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace cw {

struct AnimatorStateInfo {
  std::string name;  // empty when nothing plays
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one pass at speed 1 (blend trees: weighted)
  bool loop = false;
  float speed = 1.0f;  // the effective speed this frame

  bool IsName(std::string_view state) const noexcept { return !name.empty() && name == state; }
};

class Animator : public Component {
  CW_COMPONENT(Animator)
 public:
  Animator() = default;
  // The copy plays the same controller from the same point with the same parameter values.
  Animator(const Animator& other) = default;

  // Resets the parameters to their defaults and enters the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const noexcept {
    return controller_;
  }

  // Multiplies every state's speed.
  float speed = 1.0f;

  // Jumps to the state (cancelling a crossfade); applied on the next animator step.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  // Blends from the current state into `stateName` over `seconds`.
  void CrossFade(std::string_view stateName, float seconds, int layer = 0);

  // Unknown names and parameters of another type are reported and ignored (getters give 0).
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // One animator step of `deltaTime` seconds (the AnimatorSystem calls this every frame).
  void Advance(float deltaTime);

 protected:
  void OnEnable() override;

 private:
  struct Playback {
    int state = -1;
    float normalized = 0.0f;
    bool fresh = true;  // just entered: shown at its start, events there included
  };
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  // A flag a copy does not take over.
  struct NotCopied {
    bool value = false;
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
  };

  const AnimatorState* StateAt(int index) const;
  float StateLength(const AnimatorState& s) const;
  bool StateLoops(const AnimatorState& s) const;
  float EffectiveSpeed(const AnimatorState& s) const;
  // Blend weights of the state's clips (one weight for a plain state).
  void ClipWeights(const AnimatorState& s, std::vector<float>& out) const;
  Playback Enter(int state, float normalizedTime) const;
  // The state a Play/CrossFade enters, or -1 (reported) for another layer or an unknown name.
  int StateToEnter(std::string_view stateName, int layer, const char* purpose) const;
  void Step(Playback& p, float deltaTime, std::vector<std::string>& events) const;
  void CollectEvents(const AnimatorState& s, float from, float to, bool inclusive, bool forward,
                     std::vector<std::string>& events) const;
  void TryTransitions(std::vector<std::string>& events);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Sample(const Playback& p, float weight);
  void Dispatch(const std::vector<std::string>& events);
  AnimatorStateInfo InfoOf(const Playback& p) const;
  Value* ParameterFor(std::string_view name, AnimatorParameterType type, const char* use);
  const Value* ParameterFor(std::string_view name, AnimatorParameterType type,
                            const char* use) const;

  friend class AnimatorSystem;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  Playback current_;
  Playback next_;
  bool transitioning_ = false;
  float fadeElapsed_ = 0.0f;
  float fadeDuration_ = 0.0f;
  AnimationPose pose_;
  NotCopied registered_;
};

// Runs every enabled Animator of the world after the components' Update.
class AnimatorSystem final : public WorldService {
 public:
  void OnStage(FrameStage stage) override;
  void Add(Animator& animator);

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace cw
