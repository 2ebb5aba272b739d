#pragma once
// The states, parameters and transitions an Animator plays, built once in code and shared by
// every Animator that uses it (each Animator keeps its own parameter values and playback).
//
//   auto controller = AnimatorControllerBuilder("Lid")
//       .Bool("Open").Trigger("Shut").Float("Speed", 1.0f)
//       .State("Closed", closedClip)
//       .State("Opening", openClip).SpeedParameter("Speed")
//       .Transition("Closed", "Opening").If("Open").Duration(0.1f)
//       .AnyStateTransition("Closed").If("Shut")
//       .Build();
//
// A state plays one clip, or a 1D blend tree: clips at thresholds of a float parameter, the
// two neighbours of the parameter's value weighted linearly. Transitions fire when all their
// conditions hold (and, with an exit time, once the state has played that far); a trigger is
// used up by the transition it fires. Any-state transitions are tried before the current
// state's own, each list in the order added. Crossfade durations are seconds.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace cw {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  int parameter = -1;  // index into the controller's parameters
  float threshold = 0.0f;
};

struct BlendChild {
  float threshold = 0.0f;
  std::shared_ptr<AnimationClip> clip;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // a plain state
  std::vector<BlendChild> children;     // a blend tree (sorted by threshold)
  int blendParameter = -1;
  float speed = 1.0f;
  int speedParameter = -1;  // multiplies speed when set

  bool isBlendTree() const noexcept { return !children.empty(); }
};

struct AnimatorTransition {
  int from = -1;  // -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  // Normalized time of the source state (how far it has played, backward too); a looping
  // state counts its passes, so 0.9 is reached once and stays reached.
  float exitTime = 1.0f;
  float duration = 0.0f;             // seconds of crossfade; 0 switches at once
  bool canTransitionToSelf = false;  // any-state transitions only
};

class AnimatorController {
 public:
  const std::string& name() const noexcept { return name_; }
  const std::vector<AnimatorState>& states() const noexcept { return states_; }
  const std::vector<AnimatorParameter>& parameters() const noexcept { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const noexcept { return transitions_; }
  int defaultState() const noexcept { return defaultState_; }

  // -1 when there is no such state / parameter.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

 private:
  friend class AnimatorControllerBuilder;
  std::string name_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;  // any-state ones first
  int defaultState_ = 0;
};

// Builds a controller. State and transition options chain off what State()/Transition() return;
// the builder's State(), Transition(), Build()... can be chained from there too (builder() for
// the rest, such as Bool()). Mistakes (unknown names, a parameter of the wrong type, a
// transition that could never stop firing) are logged as errors by Build() and the faulty part
// is left out.
class AnimatorControllerBuilder {
 public:
  class StateDraft;
  class TransitionDraft;

  explicit AnimatorControllerBuilder(std::string name);
  // Drafts point back at their builder, so it stays where it was made.
  AnimatorControllerBuilder(const AnimatorControllerBuilder&) = delete;
  AnimatorControllerBuilder& operator=(const AnimatorControllerBuilder&) = delete;

  AnimatorControllerBuilder& Float(std::string name, float value = 0.0f);
  AnimatorControllerBuilder& Int(std::string name, int value = 0);
  AnimatorControllerBuilder& Bool(std::string name, bool value = false);
  AnimatorControllerBuilder& Trigger(std::string name);

  StateDraft& State(std::string name, std::shared_ptr<AnimationClip> clip);
  StateDraft& BlendTree(std::string name, std::string parameter, std::vector<BlendChild> children);
  TransitionDraft& Transition(std::string from, std::string to);
  TransitionDraft& AnyStateTransition(std::string to);
  // The first state added, unless set.
  AnimatorControllerBuilder& DefaultState(std::string name);

  std::shared_ptr<const AnimatorController> Build() const;

  // What both drafts offer besides their own options: the builder's calls, to go on chaining.
  class DraftChain {
   public:
    AnimatorControllerBuilder& builder() { return *owner_; }
    StateDraft& State(std::string name, std::shared_ptr<AnimationClip> clip) {
      return owner_->State(std::move(name), std::move(clip));
    }
    StateDraft& BlendTree(std::string name, std::string parameter, std::vector<BlendChild> c) {
      return owner_->BlendTree(std::move(name), std::move(parameter), std::move(c));
    }
    TransitionDraft& Transition(std::string from, std::string to) {
      return owner_->Transition(std::move(from), std::move(to));
    }
    TransitionDraft& AnyStateTransition(std::string to) {
      return owner_->AnyStateTransition(std::move(to));
    }
    std::shared_ptr<const AnimatorController> Build() const { return owner_->Build(); }

   private:
    friend class AnimatorControllerBuilder;
    AnimatorControllerBuilder* owner_ = nullptr;
  };

  class StateDraft : public DraftChain {
   public:
    StateDraft& Speed(float speed) {
      speed_ = speed;
      return *this;
    }
    // A float parameter multiplying the speed (-1 plays the state backward from its end).
    StateDraft& SpeedParameter(std::string parameter) {
      speedParameter_ = std::move(parameter);
      return *this;
    }

   private:
    friend class AnimatorControllerBuilder;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    std::string blendParameter_;
    std::vector<BlendChild> children_;
    bool blendTree_ = false;
    float speed_ = 1.0f;
    std::string speedParameter_;
  };

  class TransitionDraft : public DraftChain {
   public:
    // Bool true, or a trigger set.
    TransitionDraft& If(std::string parameter) {
      return When(std::move(parameter), ConditionMode::If);
    }
    TransitionDraft& IfNot(std::string parameter) {
      return When(std::move(parameter), ConditionMode::IfNot);
    }
    // Float or int compared with the threshold (Equals / NotEqual: int only).
    TransitionDraft& When(std::string parameter, ConditionMode mode, float threshold = 0.0f) {
      conditions_.push_back({std::move(parameter), mode, threshold});
      return *this;
    }
    TransitionDraft& ExitTime(float normalizedTime) {
      hasExitTime_ = true;
      exitTime_ = normalizedTime;
      return *this;
    }
    TransitionDraft& Duration(float seconds) {
      duration_ = seconds;
      return *this;
    }
    TransitionDraft& CanTransitionToSelf(bool value = true) {
      toSelf_ = value;
      return *this;
    }

   private:
    friend class AnimatorControllerBuilder;
    struct Condition {
      std::string parameter;
      ConditionMode mode;
      float threshold;
    };
    std::string from_;  // empty with anyState_
    std::string to_;
    bool anyState_ = false;
    std::vector<Condition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 1.0f;
    float duration_ = 0.0f;
    bool toSelf_ = false;
  };

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::deque<StateDraft> states_;  // deque: drafts handed out stay where they are
  std::deque<TransitionDraft> transitions_;
  std::string defaultState_;
};

}  // namespace cw
