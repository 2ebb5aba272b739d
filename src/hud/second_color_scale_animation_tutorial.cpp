/*
 * Makes the option button of one unfinished colour jiggle during a pour. One frame after Start the
 * component either destroys itself, unless the level requests at least two colours, or takes its
 * snapshot of the entries. The first progress report above 30 picks an entry, starts the jiggle of
 * its option and stores the tutorial flag. A routine then polls that entry every frame and
 * destroys the component once the colour is completed.
 */
#include "hud/second_color_scale_animation_tutorial.h"

#include <string>

#include "hud/bars_control.h"
#include "platform/base/log.h"
#include "platform/io/settings.h"

namespace cw {

CW_REGISTER_COMPONENT(SecondColorScaleAnimationTutorial);

void SecondColorScaleAnimationTutorial::Start() {
  StartRoutine(StartNextFrame());
}

Routine SecondColorScaleAnimationTutorial::StartNextFrame() {
  co_await Wait::NextFrame();
  if (!HasTutorial()) {
    Destroy(this);
    co_return;
  }
  // Without a callback the list stays empty, so OnWaxPouring finds no entry to highlight.
  entries_ = requestedColors ? requestedColors() : std::vector<ColorBubbleEntry>{};
}

bool SecondColorScaleAnimationTutorial::HasTutorial() const {
  const HudLevel* level = HudSession::Current();
  return level != nullptr && level->requestedColors.size() > 1;
}

bool SecondColorScaleAnimationTutorial::IsColorBubbleCompleted(const ColorBubbleEntry& entry) {
  // An entry without a callback counts as completed, so GetOneColorData passes over it.
  return !entry.completed || entry.completed();
}

const ColorBubbleEntry* SecondColorScaleAnimationTutorial::GetOneColorData() {
  for (const ColorBubbleEntry& entry : entries_) {
    if (!IsColorBubbleCompleted(entry) && entry.imageActive) return &entry;
  }
  return nullptr;
}

UIJiggleAnimation* SecondColorScaleAnimationTutorial::GetJiggleAnimator(
    const ColorBubbleEntry& entry) const {
  BarsControl* bars = BarsControl::Instance();
  UiWaxColorBar* bar = bars != nullptr ? bars->UIWaxColorBar() : nullptr;
  if (bar == nullptr) {
    Debug::LogWarning("SecondColorScaleAnimationTutorial: no wax colour bar");
    return nullptr;
  }
  for (UiWaxColor* option : bar->GetTheUiSelectObjectAllOption()) {
    if (option->colorType != entry.colorType) continue;
    UIJiggleAnimation* jiggle = option->GetComponent<UIJiggleAnimation>();
    if (jiggle == nullptr) {
      Debug::LogWarning("SecondColorScaleAnimationTutorial: colour option " +
                        option->gameObject().name() + " has no jiggle");
    }
    return jiggle;
  }
  Debug::LogWarning("SecondColorScaleAnimationTutorial: no option for colour " +
                    std::string(ToString(entry.colorType)));
  return nullptr;
}

void SecondColorScaleAnimationTutorial::OnWaxPouring(float progress) {
  // The negated comparison also rejects NaN; exactly 30 does not trigger, 30.5 does.
  if (_hasCreatedTutorial || !(progress > 30.0f)) return;
  // Set before the lookups, so a failed one is not retried, or logged again, on later progress
  // reports.
  _hasCreatedTutorial = true;
  const ColorBubbleEntry* entry = GetOneColorData();
  if (entry == nullptr) return;
  UIJiggleAnimation* jiggle = GetJiggleAnimator(*entry);
  if (jiggle == nullptr) return;
  _selectedJiggleAnim = jiggle;
  jiggle->Play();
  SetTutorialComplete();
  // WatchColor takes the entry by value because it runs on after this call and must not depend on
  // entries_.
  secondColorRoutine = StartRoutine(WatchColor(*entry));
}

Routine SecondColorScaleAnimationTutorial::WatchColor(ColorBubbleEntry entry) {
  while (!IsColorBubbleCompleted(entry)) co_await Wait::NextFrame();
  if (_selectedJiggleAnim) _selectedJiggleAnim->Stop();
  Destroy(this);
}

void SecondColorScaleAnimationTutorial::Stop() {
  // This ends WatchColor too, so after Stop the component no longer destroys itself when the
  // colour is completed.
  StopAllRoutines();
  if (_selectedJiggleAnim) _selectedJiggleAnim->Stop();
}

void SecondColorScaleAnimationTutorial::OnDestroy() {
  // The jiggle belongs to the colour option, which outlives the level.
  if (_selectedJiggleAnim) _selectedJiggleAnim->Stop();
}

void SecondColorScaleAnimationTutorial::SetTutorialComplete() {
  if (!PlayerPrefs::SetInt(Key, 1)) {
    Debug::LogError("SecondColorScaleAnimationTutorial: the tutorial flag could not be stored");
  }
}

}  // namespace cw
