/*
 * Plays a controller's states on one game object. On each Update the system advances its
 * registered animators; an advance moves the clock of the current state (and of the next one
 * during a fade), tries transitions when no fade is running, blends the sampled clips into a pose,
 * writes the pose to the objects and then delivers the events passed on the way. Time is kept
 * normalized, where 1.0 is one full pass of the state. Parameters live in a value array parallel
 * to the controller's parameter list, and states, blend trees, speeds and conditions all read from
 * it by index.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(Animator);

namespace {

// Maps normalized time to seconds in the clip. With a 2 second clip, 2.25 becomes 0.5 s when
// looping and 2.0 s when not.
float ClipTime(const AnimationClip& clip, float normalized, bool loop) {
  const float n = loop ? Repeat(normalized, 1.0f) : Clamp01(normalized);
  return n * clip.length();
}

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

// --- setup
// ----------------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  current_ = Playback{};
  next_ = Playback{};
  transitioning_ = false;
  pose_.Clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) {
    // Pushed in parameter order, so an index from the controller is also an index into values_.
    values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  // Entering must come after the values are filled, because Enter may read the state's speed
  // parameter from values_.
  if (controller_->defaultState() >= 0) current_ = Enter(controller_->defaultState(), 0.0f);
}

void Animator::OnEnable() {
  // The flag stays set until the system drops the entry during an Update, so disabling and
  // enabling again in between does not add a second entry that would advance the animator twice
  // per frame.
  if (registered_.value) return;
  registered_.value = true;
  World::Current().GetService<AnimatorSystem>().Add(*this);
}

// --- playing
// --------------------------------------------------------------------------------------

int Animator::StateToEnter(std::string_view stateName, int layer, const char* purpose) const {
  if (layer != 0) {
    Debug::LogWarning("Animator: only layer 0 exists", this);
    return -1;
  }
  const int state = controller_ ? controller_->FindState(stateName) : -1;
  if (state < 0) {
    Debug::LogWarning("Animator: no state '" + std::string(stateName) + "' " + purpose, this);
  }
  return state;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const int state = StateToEnter(stateName, layer, "to play");
  if (state < 0) return;
  // Replaces the state at once and abandons a running fade. The objects keep their old pose until
  // the next Advance.
  current_ = Enter(state, normalizedTime);
  transitioning_ = false;
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer) {
  if (seconds <= 0.0f) {
    Play(stateName, layer, 0.0f);
    return;
  }
  const int state = StateToEnter(stateName, layer, "to fade to");
  if (state < 0) return;
  // A new fade during a running one starts from the state that was being faded to; the older state
  // is dropped whatever weight it still had.
  if (transitioning_) current_ = next_;
  next_ = Enter(state, 0.0f);
  transitioning_ = true;
  fadeElapsed_ = 0.0f;
  fadeDuration_ = seconds;
}

Animator::Playback Animator::Enter(int state, float normalizedTime) const {
  Playback p;
  p.state = state;
  const AnimatorState* s = StateAt(state);
  if (s == nullptr) return p;
  // A looping state keeps a start time beyond 0..1, since sampling wraps it later.
  if (!StateLoops(*s)) normalizedTime = Clamp01(normalizedTime);
  // Played backwards, a state entered at its start would have nowhere to go, so it begins at its
  // end: time 0 with speed -1 becomes 1.0.
  if (normalizedTime <= 0.0f && EffectiveSpeed(*s) < 0.0f) normalizedTime = 1.0f;
  p.normalized = normalizedTime;
  return p;
}

void Animator::Advance(float deltaTime) {
  // Without a valid current state nothing is written, so the objects keep whatever values they
  // have.
  if (!controller_ || StateAt(current_.state) == nullptr) return;
  std::vector<std::string> events;
  Step(current_, deltaTime, events);
  if (transitioning_) {
    Step(next_, deltaTime, events);
    fadeElapsed_ += deltaTime;
    // When the fade ends, the target carries on with the time it has already played. Transitions
    // out of it are first tried on the next Advance.
    if (fadeElapsed_ >= fadeDuration_) {
      current_ = next_;
      transitioning_ = false;
    }
  } else {
    TryTransitions(events);
  }

  // The pose adds up contributions, so last frame's must go before the two states are sampled into
  // it.
  pose_.Clear();
  if (transitioning_) {
    // The weights sum to 1: 0.05 s into a 0.25 s fade gives 0.8 for the current state and 0.2 for
    // the next.
    const float w = Clamp01(fadeElapsed_ / fadeDuration_);
    Sample(current_, 1.0f - w);
    Sample(next_, w);
  } else {
    Sample(current_, 1.0f);
  }
  pose_.Apply(gameObject());
  // Events go out last, when the pose is already applied and this frame's stepping is done, so a
  // handler may call Play or CrossFade and have it take effect on the next Advance.
  Dispatch(events);
}

void Animator::Step(Playback& p, float deltaTime, std::vector<std::string>& events) const {
  const AnimatorState* s = StateAt(p.state);
  if (s == nullptr) return;
  // The first step after entering moves no time, so the entry frame is shown and events lying
  // exactly on it fire.
  if (p.fresh) {
    p.fresh = false;
    CollectEvents(*s, p.normalized, p.normalized, true, EffectiveSpeed(*s) >= 0.0f, events);
    return;
  }
  const float length = StateLength(*s);
  const float speedNow = EffectiveSpeed(*s);
  const bool loop = StateLoops(*s);
  const float from = p.normalized;
  float to = from;
  if (length > 0.0f) {
    // Time is not wrapped for loops: 0.5 s at speed 1 in a 2 second clip takes 0.9 to 1.15. Exit
    // times and event collection rely on the running count.
    to = from + deltaTime * speedNow / length;
  } else if (!loop && speedNow != 0.0f) {
    // A state with no length cannot advance by division, so a one-shot jumps straight to the end
    // it is heading for, which lets exit times be reached.
    to = speedNow > 0.0f ? 1.0f : 0.0f;
  }
  if (!loop) to = Clamp01(to);
  p.normalized = to;
  // A one-shot held at its end no longer moves, so its last event is not fired again each frame.
  if (to != from) CollectEvents(*s, from, to, false, to > from, events);
}

void Animator::CollectEvents(const AnimatorState& s, float from, float to, bool inclusive,
                             bool forward, std::vector<std::string>& events) const {
  const AnimationClip* clip = s.clip.get();
  if (s.isBlendTree()) {
    std::vector<float> weights;
    ClipWeights(s, weights);
    // A blend tree takes events from its heaviest child alone, so blended clips with matching
    // events do not fire them twice. On equal weights the earlier child wins.
    const auto heaviest = std::max_element(weights.begin(), weights.end()) - weights.begin();
    clip = s.children[static_cast<std::size_t>(heaviest)].clip.get();
  }
  if (clip == nullptr || clip->events().empty() || clip->length() <= 0.0f) return;
  const bool loop = StateLoops(s);
  const float lo = std::min(from, to);
  const float hi = std::max(from, to);

  // t is the event's place on the unwrapped time line, at its place within one pass of the clip.
  // The interval leaves out its start and includes its end, so consecutive steps that share a
  // boundary fire an event there once.
  auto passes = [&](float t, float at) {
    if (t < lo || t > hi) return false;
    if (t != from) return true;
    // The start of the interval was already shown last frame, unless the state was just
    // entered. An event at the clip's far end does not fire on entering at its near end.
    return inclusive && (forward ? at < 1.0f : at > 0.0f);
  };
  for (const AnimationEvent& e : clip->events()) {
    const float at = Clamp01(e.time / clip->length());
    if (!loop) {
      if (passes(at, at)) events.push_back(e.functionName);
      continue;
    }
    // Tries the event in each pass the step could touch. Going from 0.9 to 1.2, an event at 0 is
    // found at 1.0 with k = 1, while one at 0.5 gives 0.5 and 1.5 and does not fire.
    const int first = static_cast<int>(std::floor(lo)) - 1;
    const int last = static_cast<int>(std::floor(hi)) + 1;
    for (int k = first; k <= last; ++k) {
      if (passes(at + static_cast<float>(k), at)) events.push_back(e.functionName);
    }
  }
}

// Takes the first transition, in the controller's order, whose source, exit time and conditions
// all fit; later ones wait for another frame.
void Animator::TryTransitions(std::vector<std::string>& events) {
  const AnimatorState* s = StateAt(current_.state);
  if (s == nullptr) return;
  // Progress runs forward in either direction: played backwards at 0.2, a state has done 0.8. For
  // loops it passes 1, so an exit time of 0.9 stays met after the first pass.
  const float progress =
      EffectiveSpeed(*s) >= 0.0f ? current_.normalized : 1.0f - current_.normalized;
  for (const AnimatorTransition& t : controller_->transitions()) {
    // A negative source matches whatever state is current. Without the self check, such a
    // transition could restart its own target for as long as its conditions hold.
    if (t.from < 0) {
      if (t.to == current_.state && !t.canTransitionToSelf) continue;
    } else if (t.from != current_.state) {
      continue;
    }
    if (t.hasExitTime && progress < t.exitTime) continue;
    if (!ConditionsHold(t)) continue;
    // Triggers are used up only by the transition that is taken; one that failed on another
    // condition leaves them set.
    for (const AnimatorCondition& c : t.conditions) {
      const auto index = static_cast<std::size_t>(c.parameter);
      if (controller_->parameters()[index].type == AnimatorParameterType::Trigger) {
        values_[index].b = false;
      }
    }
    if (t.duration <= 0.0f) {
      current_ = Enter(t.to, 0.0f);
      // A zero step uses up the entry frame now, so entry events go out this frame and time starts
      // moving on the next one.
      Step(current_, 0.0f, events);
    } else {
      next_ = Enter(t.to, 0.0f);
      Step(next_, 0.0f, events);
      transitioning_ = true;
      fadeElapsed_ = 0.0f;
      fadeDuration_ = t.duration;
    }
    return;
  }
}

// All conditions must hold, so a transition without conditions passes and depends on its exit time
// alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const auto index = static_cast<std::size_t>(c.parameter);
    const Value& v = values_[index];
    const bool isInt = controller_->parameters()[index].type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If:
        holds = v.b;
        break;
      case ConditionMode::IfNot:
        holds = !v.b;
        break;
      case ConditionMode::Greater:
        holds = number > c.threshold;
        break;
      case ConditionMode::Less:
        holds = number < c.threshold;
        break;
      case ConditionMode::Equals:
        // The cast drops the fraction of the threshold, so 2.9 compares as 2.
        holds = v.i == static_cast<int>(c.threshold);
        break;
      case ConditionMode::NotEqual:
        holds = v.i != static_cast<int>(c.threshold);
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::Sample(const Playback& p, float weight) {
  const AnimatorState* s = StateAt(p.state);
  if (s == nullptr || weight <= 0.0f) return;
  const bool loop = StateLoops(*s);
  if (!s->isBlendTree()) {
    s->clip->SampleInto(ClipTime(*s->clip, p.normalized, loop), weight, pose_);
    return;
  }
  std::vector<float> weights;
  ClipWeights(*s, weights);
  for (std::size_t i = 0; i < s->children.size(); ++i) {
    if (weights[i] <= 0.0f) continue;
    const AnimationClip& clip = *s->children[i].clip;
    // The state's fade weight scales the child's: 0.4 of a fade times a child weight of 0.25 adds
    // the clip at 0.1. Children share one normalized time, which keeps clips of different lengths
    // in step.
    clip.SampleInto(ClipTime(clip, p.normalized, loop), weight * weights[i], pose_);
  }
}

void Animator::Dispatch(const std::vector<std::string>& events) {
  if (events.empty()) return;
  // Taken first: a receiver may add or remove components.
  std::vector<std::pair<Ref<Component>, AnimationEventReceiver*>> receivers;
  for (Component* c : gameObject().GetComponents<Component>()) {
    if (!c->enabled()) continue;
    if (auto* r = dynamic_cast<AnimationEventReceiver*>(c)) receivers.emplace_back(c, r);
  }
  for (const std::string& name : events) {
    bool delivered = false;
    for (auto& [ref, receiver] : receivers) {
      // A handler may have destroyed this component since the list was taken; the raw pointer is
      // used only while its reference still holds.
      if (!ref) continue;
      receiver->OnAnimationEvent(name);
      delivered = true;
    }
    if (!delivered) Debug::LogWarning("Animator: no receiver for event '" + name + "'", this);
  }
}

// --- states
// ---------------------------------------------------------------------------------------

const AnimatorState* Animator::StateAt(int index) const {
  if (!controller_ || index < 0 ||
      static_cast<std::size_t>(index) >= controller_->states().size()) {
    return nullptr;
  }
  return &controller_->states()[static_cast<std::size_t>(index)];
}

// Gives one weight per child, adding up to 1 with at most two of them above zero. Children must be
// in ascending threshold order; values outside the range hold the first or last child.
void Animator::ClipWeights(const AnimatorState& s, std::vector<float>& out) const {
  if (!s.isBlendTree()) {
    out.assign(1, 1.0f);
    return;
  }
  const std::size_t n = s.children.size();
  out.assign(n, 0.0f);
  const float v =
      s.blendParameter >= 0 ? values_[static_cast<std::size_t>(s.blendParameter)].f : 0.0f;
  if (v <= s.children.front().threshold) {
    out.front() = 1.0f;
    return;
  }
  if (v >= s.children.back().threshold) {
    out.back() = 1.0f;
    return;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float a = s.children[i].threshold;
    const float b = s.children[i + 1].threshold;
    if (v >= a && v < b) {
      // With thresholds 0 and 2 and a value of 0.5, f is 0.25, so the weights are 0.75 and 0.25.
      const float f = b > a ? (v - a) / (b - a) : 1.0f;
      out[i] = 1.0f - f;
      out[i + 1] = f;
      return;
    }
  }
}

// A blend tree's length is the weighted mean of its children: 1 s and 2 s at 0.25 and 0.75 give
// 1.75 s. It shifts with the blend parameter, so the pace does too.
float Animator::StateLength(const AnimatorState& s) const {
  if (!s.isBlendTree()) return s.clip->length();
  std::vector<float> weights;
  ClipWeights(s, weights);
  float length = 0.0f;
  for (std::size_t i = 0; i < s.children.size(); ++i) {
    length += weights[i] * s.children[i].clip->length();
  }
  return length;
}

// One looping child makes the whole tree loop, and the other children are then wrapped along with
// it.
bool Animator::StateLoops(const AnimatorState& s) const {
  if (!s.isBlendTree()) return s.clip->loop();
  return std::any_of(s.children.begin(), s.children.end(),
                     [](const BlendChild& c) { return c.clip->loop(); });
}

// The three factors multiply, so a negative one reverses playback and two negatives cancel out. A
// zero freezes the state.
float Animator::EffectiveSpeed(const AnimatorState& s) const {
  float v = s.speed * speed;
  if (s.speedParameter >= 0) v *= values_[static_cast<std::size_t>(s.speedParameter)].f;
  return v;
}

// --- state info
// -----------------------------------------------------------------------------------

AnimatorStateInfo Animator::InfoOf(const Playback& p) const {
  AnimatorStateInfo info;
  const AnimatorState* s = StateAt(p.state);
  if (s == nullptr) return info;
  info.name = s->name;
  // Unwrapped for loops: 2.25 means a quarter into the third pass.
  info.normalizedTime = p.normalized;
  info.length = StateLength(*s);
  info.loop = StateLoops(*s);
  info.speed = EffectiveSpeed(*s);
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer != 0) return {};
  return InfoOf(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  // next_ keeps its old contents after a fade ends, so the flag decides whether it means anything.
  if (layer != 0 || !transitioning_) return {};
  return InfoOf(next_);
}

bool Animator::IsInTransition(int layer) const {
  return layer == 0 && transitioning_;
}

// --- parameters
// -----------------------------------------------------------------------------------

const Animator::Value* Animator::ParameterFor(std::string_view name, AnimatorParameterType type,
                                              const char* use) const {
  const int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    Debug::LogWarning(
        std::string("Animator: ") + use + ": no parameter '" + std::string(name) + "'", this);
    return nullptr;
  }
  const AnimatorParameter& p = controller_->parameters()[static_cast<std::size_t>(index)];
  // Bools and triggers share the same slot of a value, so this check is what keeps SetBool from
  // firing a trigger.
  if (p.type != type) {
    Debug::LogWarning(std::string("Animator: ") + use + ": '" + p.name + "' is a " +
                          TypeName(p.type) + " parameter",
                      this);
    return nullptr;
  }
  return &values_[static_cast<std::size_t>(index)];
}

Animator::Value* Animator::ParameterFor(std::string_view name, AnimatorParameterType type,
                                        const char* use) {
  // The cast is sound because the value belongs to this object, which is not const here.
  return const_cast<Value*>(std::as_const(*this).ParameterFor(name, type, use));
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = ParameterFor(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = ParameterFor(name, AnimatorParameterType::Float, "GetFloat");
  return v != nullptr ? v->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = ParameterFor(name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = ParameterFor(name, AnimatorParameterType::Int, "GetInteger");
  return v != nullptr ? v->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = ParameterFor(name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* v = ParameterFor(name, AnimatorParameterType::Bool, "GetBool");
  return v != nullptr && v->b;
}
void Animator::SetTrigger(std::string_view name) {
  if (Value* v = ParameterFor(name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = ParameterFor(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}

// --- system
// ---------------------------------------------------------------------------------------

void AnimatorSystem::Add(Animator& animator) {
  animators_.emplace_back(animator);
}

void AnimatorSystem::OnStage(FrameStage stage) {
  if (stage != FrameStage::Update) return;
  const float dt = Time::deltaTime();
  // Index loop: an event handler may enable another animator.
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i].get();
    if (a == nullptr) continue;
    if (!a->isActiveAndEnabled()) {
      a->registered_.value = false;  // OnEnable adds it again
      // Emptied rather than erased, so the indexes of the running loop stay valid; the sweep after
      // the loop removes it.
      animators_[i] = nullptr;
      continue;
    }
    const Scene* scene = a->gameObject().scene();
    // An animator in a hidden scene stays registered but its time stands still, and it resumes
    // where it was when the scene is shown.
    if (scene != nullptr && scene->hidden()) continue;
    a->Advance(dt);
  }
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace cw
