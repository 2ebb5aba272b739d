/*
 * Plays one guide, or a repeating list of them, until a touch outside the UI or a request ends it.
 * The SetGuide calls start an animation and raise guideOn, which Update needs before it looks at
 * input. Both ways of ending meet in Dismiss, which resets the animators, clears the flags and
 * runs the stored action once. SetGuideList drives the same SetGuide from a routine that lives as
 * long as ListguideOn.
 */
#include "hud/guide_script.h"

#include <algorithm>

#include "platform/core/input.h"
#include "platform/ui/ui_events.h"

namespace cw {

CW_REGISTER_COMPONENT(GuideScript);

const char* GuideScript::StateOf(TypeOfGuide type) {
  switch (type) {
    case TypeOfGuide::HandDown:
      return "HandUp";
    case TypeOfGuide::HandInfinity:
      return "HandInfinityIdle";
    case TypeOfGuide::HandLeftToRight:
      return "HandLefttoRight";
    case TypeOfGuide::HandRightToLeft:
      return "HandRighttoLeft";
    case TypeOfGuide::HandTap:
      return "HandTap";
    // Shares the tap animation; only the mold variant plays the hold state.
    case TypeOfGuide::HandTapAndHold:
      return "HandTap";
    case TypeOfGuide::HandTapAndHoldMold:
      return "HandTapandHold";
    case TypeOfGuide::DotsHandSwipeLeft:
      return "DotsHandSwipeLeft";
    case TypeOfGuide::DotsHandSwipeRight:
      return "DotsHandSwipeRight";
    case TypeOfGuide::DotsHandTap:
      return "DotsHandTap";
    case TypeOfGuide::NoAds:
      return "";
    case TypeOfGuide::HandCarving:
      return "HandCarving";
    case TypeOfGuide::HandSandDrag:
      return "HandSandDrag";
  }
  return "";
}

bool GuideScript::IsTrail(TypeOfGuide type) {
  return type == TypeOfGuide::DotsHandSwipeLeft || type == TypeOfGuide::DotsHandSwipeRight ||
         type == TypeOfGuide::DotsHandTap;
}

void GuideScript::Awake() {
  SetInstance(this);
  if (!handAnimator) handAnimator = GetComponentInChildren<Animator>(true);
}

// Position and size matter to trail guides only, since both act on the dots' holder; a hand plays
// where it stands.
void GuideScript::SetGuide(TypeOfGuide type, float xPos, float yPos, float size,
                           bool setDotsEnabled) {
  guideOn = true;
  SetSize(size);
  for (const Ref<Image>& dot : dots) {
    if (dot) dot->SetEnabled(setDotsEnabled);
  }
  if (type == TypeOfGuide::NoAds) {
    // The notice removes itself after 3 seconds, but guideOn stays set, so the next touch still
    // runs the action.
    if (noAdsTemplate != nullptr) Destroy(&noAdsTemplate->Instantiate(&transform()), 3.0f);
    return;
  }
  if (IsTrail(type)) {
    if (dotAnimatorHolder) dotAnimatorHolder->transform().SetPosition(Vec3(xPos, yPos, 0.0f));
    if (dotAnimator) dotAnimator->Play(StateOf(type));
    return;
  }
  if (handAnimator) handAnimator->Play(StateOf(type));
}

void GuideScript::SetGuide(TypeOfGuide type, std::function<void()> followUp) {
  SetGuide(type, 0.0f, 0.0f, 1.0f, true);
  // Set after the guide starts. The plain SetGuide leaves action alone, which lets a list's
  // follow-up survive each step of the loop.
  action = std::move(followUp);
}

void GuideScript::SetGuideList(std::vector<TypeOfGuide> list) {
  // An empty list would make RunGuideList index nothing and divide by zero.
  if (list.empty()) return;
  ListguideOn = true;
  // One loop at a time: while one runs, the new list is not taken up.
  if (!GuideList.running()) GuideList = StartRoutine(RunGuideList(std::move(list)));
}

void GuideScript::SetGuideList(std::vector<TypeOfGuide> list, std::function<void()> followUp) {
  SetGuideList(std::move(list));
  action = std::move(followUp);
}

// The list is taken by value because the routine outlives its caller across the waits. The flag is
// read between rounds, so the loop ends up to one wait after Dismiss.
Routine GuideScript::RunGuideList(std::vector<TypeOfGuide> list) {
  std::size_t next = 0;
  while (ListguideOn) {
    SetGuide(list[next], 0.0f, 0.0f, 1.0f, true);
    // Wraps round: a list of two plays 0, 1, 0, 1.
    next = (next + 1) % list.size();
    // The pause lets the animator enter the new state before its length is read.
    co_await Wait::Seconds(0.1f);
    float wait = 0.0f;
    if (handAnimator) {
      const AnimatorStateInfo info = handAnimator->GetCurrentAnimatorStateInfo(0);
      wait = info.length + info.normalizedTime - 0.3f;
    }
    // A very short state would give a negative wait.
    co_await Wait::Seconds(std::max(wait, 0.0f));
  }
}

void GuideScript::SetOffTheGuide() {
  // Ignored with no guide up, or the request would linger and dismiss the next guide as soon as it
  // appeared.
  if (guideOn) setOffTheGuide = true;
}

void GuideScript::Reset() {
  if (handAnimator) handAnimator->SetTrigger("Reset");
  if (dotAnimator) dotAnimator->SetTrigger("Reset");
}

void GuideScript::SetSize(float size) {
  if (dotAnimatorHolder) dotAnimatorHolder->transform().SetLocalScale(Vec3(size, size, 0.0f));
}

void GuideScript::SetInstructions(Instructions::InstructionType type,
                                  std::function<void()> followUp) {
  if (instructions) instructions->SetInstruction(type, std::move(followUp));
}

bool GuideScript::InstructionsShown() const {
  const Instructions* prompt = instructions.get();
  return prompt != nullptr && prompt->isShown();
}

void GuideScript::SetHoldHand(bool on) {
  if (on) {
    SetGuide(TypeOfGuide::HandTapAndHold, 0.0f, 0.0f, 1.0f, true);
  } else {
    Reset();
  }
}

bool GuideScript::PointerIsDown() const {
  return Input::GetMouseButton(0) || Input::touchCount() > 0;
}

void GuideScript::Update() {
  if (!guideOn) return;
  // A requested dismissal needs no touch, so where the pointer rests does not matter.
  if (setOffTheGuide) {
    Dismiss();
    return;
  }
  // A press on the UI leaves the guide up, so buttons stay usable beneath it.
  if (PointerIsDown() && !UiEventSystem::IsPointerOverGameObject()) Dismiss();
}

void GuideScript::SetGuideHint(const std::string& hint) {
  if (hintText) hintText->text = hint;
  if (hintHolder) hintHolder->SetActive(!hint.empty());
}

void GuideScript::Dismiss() {
  Reset();
  SetGuideHint("");
  guideOn = false;
  ListguideOn = false;
  setOffTheGuide = false;
  // Moved out and cleared before the call, with the flags already down, so a follow-up may start
  // another guide with its own action without having it wiped here.
  std::function<void()> followUp = std::move(action);
  action = nullptr;
  if (followUp) followUp();
}

}  // namespace cw
