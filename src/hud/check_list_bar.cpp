/*
 * Picks two decoration goals, shows their icons and ticks them as matching decorations are
 * reported. ShowCanvas clears the ticks and starts a routine that sorts the options into free and
 * locked one frame later, and PickTargets then draws a goal from each group.
 */
#include "hud/check_list_bar.h"

#include <string>

#include "platform/base/log.h"
#include "platform/base/random.h"

namespace cw {

CW_REGISTER_COMPONENT(CheckListBar);

void CheckListBar::ShowCanvas(std::vector<UiDecorationsChoose*> options) {
  if (!panel) return;
  panel->SetActive(true);
  if (correct0) correct0->SetActive(false);
  if (correct1) correct1->SetActive(false);
  // Held as Refs across the frame wait, so the routine can test each option before using it.
  std::vector<Ref<UiDecorationsChoose>> kept(options.begin(), options.end());
  StartRoutine(PickNextFrame(std::move(kept)));
}

Routine CheckListBar::PickNextFrame(std::vector<Ref<UiDecorationsChoose>> options) {
  co_await Wait::NextFrame();
  std::vector<int> freeValues, lockedValues;
  for (const Ref<UiDecorationsChoose>& option : options) {
    if (!option) continue;
    const int value = static_cast<int>(option->GetOption());
    (option->IsLock() ? lockedValues : freeValues).push_back(value);
  }
  PickTargets(freeValues, lockedValues);
}

int CheckListBar::RandomIconIndex() const {
  // With 5 icons the draw is from 0 to 4, so a fallback goal has an icon whenever icons are set.
  const int count = emojiIcons.empty() ? kDecorationTypeCount : static_cast<int>(emojiIcons.size());
  return Random::Range(0, count);
}

void CheckListBar::PickTargets(const std::vector<int>& freeValues,
                               const std::vector<int>& lockedValues) {
  target0 = freeValues.empty() ? RandomIconIndex()
                               : freeValues[static_cast<std::size_t>(
                                     Random::Range(0, static_cast<int>(freeValues.size())))];
  if (!lockedValues.empty()) {
    target1 = lockedValues[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(lockedValues.size())))];
  } else {
    // Redraws until the goals differ; the limit ends the loop when the only index available equals
    // target0.
    for (int draw = 0; draw < 100; ++draw) {
      target1 = RandomIconIndex();
      if (target1 != target0) break;
    }
  }
  ShowIcon(icon0, target0);
  ShowIcon(icon1, target1);
}

void CheckListBar::ShowIcon(const Ref<Image>& icon, int type) const {
  if (!icon) return;
  if (type < 0 || type >= static_cast<int>(emojiIcons.size())) {
    Debug::LogWarning("CheckListBar: no icon for decoration " + std::to_string(type));
    return;
  }
  icon->sprite = emojiIcons[static_cast<std::size_t>(type)];
}

void CheckListBar::HideCanvas() {
  if (panel) panel->SetActive(false);
}

void CheckListBar::OnOEmojiUsed(int decorationType) {
  // Separate tests, so one placement ticks both goals when they are the same kind.
  if (decorationType == target0 && correct0) correct0->SetActive(true);
  if (decorationType == target1 && correct1) correct1->SetActive(true);
}

}  // namespace cw
