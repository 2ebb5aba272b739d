/*
 * Collects named drafts of parameters, states and transitions, then resolves them in Build into a
 * controller that refers to states and parameters by index. The chained calls only record what
 * they are given, so names may be used before they are declared, and mistakes come to light in
 * Build. Build works in a fixed order, parameters, states, default state, transitions, because
 * each step looks names up among the entries already accepted. It leaves the drafts untouched, so
 * calling it again makes a separate controller that shares the same clips.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>

#include "platform/base/log.h"

namespace cw {

// The comparison is exact and the result is the position in states_, the same number transitions
// store in from and to. Build also calls this on the half-filled controller to spot a name that is
// already taken.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name) : name_(std::move(name)) {}

AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float value) {
  AnimatorParameter p{std::move(name), AnimatorParameterType::Float};
  p.defaultFloat = value;
  parameters_.push_back(std::move(p));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int value) {
  AnimatorParameter p{std::move(name), AnimatorParameterType::Int};
  p.defaultInt = value;
  parameters_.push_back(std::move(p));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool value) {
  AnimatorParameter p{std::move(name), AnimatorParameterType::Bool};
  p.defaultBool = value;
  parameters_.push_back(std::move(p));
  return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
  parameters_.push_back(AnimatorParameter{std::move(name), AnimatorParameterType::Trigger});
  return *this;
}

// A null clip is accepted here and reported by Build, which then leaves the state out. The owner_
// pointer must be set before the draft is returned, since every chained State(), Transition() or
// Build() goes through it.
AnimatorControllerBuilder::StateDraft& AnimatorControllerBuilder::State(
    std::string name, std::shared_ptr<AnimationClip> clip) {
  StateDraft& d = states_.emplace_back();
  d.owner_ = this;
  d.name_ = std::move(name);
  d.clip_ = std::move(clip);
  return d;
}

// The blendTree_ flag records the kind explicitly, so a tree with an empty child list is reported
// as a tree without clips and not taken for a plain state.
AnimatorControllerBuilder::StateDraft& AnimatorControllerBuilder::BlendTree(
    std::string name, std::string parameter, std::vector<BlendChild> children) {
  StateDraft& d = states_.emplace_back();
  d.owner_ = this;
  d.name_ = std::move(name);
  d.blendTree_ = true;
  d.blendParameter_ = std::move(parameter);
  d.children_ = std::move(children);
  return d;
}

AnimatorControllerBuilder::TransitionDraft& AnimatorControllerBuilder::Transition(std::string from,
                                                                                  std::string to) {
  TransitionDraft& d = transitions_.emplace_back();
  d.owner_ = this;
  d.from_ = std::move(from);
  d.to_ = std::move(to);
  return d;
}

// from_ stays empty; Build goes by anyState_ and so does not report the absent source as a missing
// state.
AnimatorControllerBuilder::TransitionDraft& AnimatorControllerBuilder::AnyStateTransition(
    std::string to) {
  TransitionDraft& d = transitions_.emplace_back();
  d.owner_ = this;
  d.anyState_ = true;
  d.to_ = std::move(to);
  return d;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::DefaultState(std::string name) {
  defaultState_ = std::move(name);
  return *this;
}

namespace {

// Decides whether a condition mode makes sense for a parameter type. Equals on a Float gives
// false, for example, as does IfNot on a Trigger, and Build then drops the whole transition.
bool ConditionFits(ConditionMode mode, AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool:
      return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    case AnimatorParameterType::Trigger:
      return mode == ConditionMode::If;
    case AnimatorParameterType::Float:
      return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    case AnimatorParameterType::Int:
      return mode == ConditionMode::Greater || mode == ConditionMode::Less ||
             mode == ConditionMode::Equals || mode == ConditionMode::NotEqual;
  }
  return false;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::Build() const {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorController& c = *controller;
  c.name_ = name_;
  const std::string where = "AnimatorController '" + name_ + "': ";

  for (const AnimatorParameter& p : parameters_) {
    // The first declaration wins: Float("Speed") followed by Int("Speed") keeps the float and logs
    // the second.
    if (c.FindParameter(p.name) >= 0) {
      Debug::LogError(where + "parameter '" + p.name + "' is declared twice");
      continue;
    }
    c.parameters_.push_back(p);
  }
  // Turns a parameter name into its index, or -1. An empty name means the option was not set and
  // passes silently; an unknown or non-float one is logged, but the state using it is still kept,
  // just without that parameter.
  auto floatParameter = [&](const std::string& name, const std::string& use) {
    if (name.empty()) return -1;
    const int index = c.FindParameter(name);
    if (index < 0 ||
        c.parameters_[static_cast<std::size_t>(index)].type != AnimatorParameterType::Float) {
      Debug::LogError(where + use + " '" + name + "' is not a float parameter");
      return -1;
    }
    return index;
  };

  for (const StateDraft& d : states_) {
    if (c.FindState(d.name_) >= 0) {
      Debug::LogError(where + "state '" + d.name_ + "' is declared twice");
      continue;
    }
    AnimatorState s;
    s.name = d.name_;
    s.speed = d.speed_;
    s.speedParameter = floatParameter(d.speedParameter_, "speed parameter");
    if (d.blendTree_) {
      for (const BlendChild& child : d.children_) {
        // Children without a clip are skipped without a message; only a tree left with none at all
        // is an error.
        if (child.clip) s.children.push_back(child);
      }
      if (s.children.empty()) {
        Debug::LogError(where + "blend tree '" + d.name_ + "' has no clips");
        continue;
      }
      // Finding the two neighbours of a value needs ascending thresholds, so 1, 0, 0.5 becomes 0,
      // 0.5, 1. The stable sort keeps children with equal thresholds in the order they were given.
      std::stable_sort(
          s.children.begin(), s.children.end(),
          [](const BlendChild& a, const BlendChild& b) { return a.threshold < b.threshold; });
      s.blendParameter = floatParameter(d.blendParameter_, "blend parameter");
    } else {
      if (!d.clip_) {
        Debug::LogError(where + "state '" + d.name_ + "' has no clip");
        continue;
      }
      s.clip = d.clip_;
    }
    // A state gets its index only here, so rejected ones leave no gap: if the second of three is
    // dropped, the third becomes index 1.
    c.states_.push_back(std::move(s));
  }

  // With no name set, defaultState_ keeps its initial 0, the first state that was accepted. An
  // unknown name falls back to the same one.
  if (!defaultState_.empty()) {
    c.defaultState_ = c.FindState(defaultState_);
    if (c.defaultState_ < 0) {
      Debug::LogError(where + "default state '" + defaultState_ + "' does not exist");
      c.defaultState_ = 0;
    }
  }
  // Index 0 would point past the end of an empty list, so -1 stands for no default state.
  if (c.states_.empty()) c.defaultState_ = -1;

  // Transitions with a source state wait here so that the any-state ones can go first in the
  // finished list.
  std::vector<AnimatorTransition> own;
  for (const TransitionDraft& d : transitions_) {
    const std::string label = (d.anyState_ ? std::string("Any State") : d.from_) + " -> " + d.to_;
    AnimatorTransition t;
    t.from = d.anyState_ ? -1 : c.FindState(d.from_);
    t.to = c.FindState(d.to_);
    // FindState's -1 for an unknown source equals the any-state marker. Without this test a
    // misspelled source would turn into a transition that fires from everywhere.
    if ((!d.anyState_ && t.from < 0) || t.to < 0) {
      Debug::LogError(where + "transition " + label + " names a missing state");
      continue;
    }
    bool valid = true;
    for (const TransitionDraft::Condition& cond : d.conditions_) {
      const int index = c.FindParameter(cond.parameter);
      if (index < 0 ||
          !ConditionFits(cond.mode, c.parameters_[static_cast<std::size_t>(index)].type)) {
        Debug::LogError(where + "transition " + label + " has an unusable condition on '" +
                        cond.parameter + "'");
        // One bad condition discards the whole transition; dropping just the condition would let
        // it fire more easily than was asked for.
        valid = false;
        break;
      }
      t.conditions.push_back({cond.mode, index, cond.threshold});
    }
    if (valid && t.conditions.empty() && !d.hasExitTime_) {
      // It would fire on every frame.
      Debug::LogError(where + "transition " + label + " has neither a condition nor an exit time");
      valid = false;
    }
    if (!valid) continue;
    t.hasExitTime = d.hasExitTime_;
    t.exitTime = d.exitTime_;
    // A negative duration becomes 0, an immediate switch.
    t.duration = std::max(0.0f, d.duration_);
    t.canTransitionToSelf = d.toSelf_;
    (d.anyState_ ? c.transitions_ : own).push_back(std::move(t));
  }
  // Both groups keep their own order: own A, any B, own C, any D ends up as B, D, A, C.
  c.transitions_.insert(c.transitions_.end(), own.begin(), own.end());
  return controller;
}

}  // namespace cw
