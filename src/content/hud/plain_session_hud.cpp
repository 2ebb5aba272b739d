/*
 * Builds a plain in-level HUD in code and drives it: a start screen with play and skip buttons,
 * and a bar of dots for the levels of the current day. Build creates the objects and stores
 * references that the other methods test before use. SetInstruction arms the start callback, which
 * a tap on the play button consumes. Day numbers, the end-of-day test and the dots all come from
 * DayOf, so they agree.
 */
#include "content/hud/plain_session_hud.h"

#include <algorithm>
#include <utility>

#include "levelflow/game_manager.h"
#include "meta/options/options_panel.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"
#include "services/uikit/ui_kit.h"

namespace cw::content {

PlainSessionHud::Day PlainSessionHud::DayOf(int levelIndex) const {
  // Negative indices count as level 0, and target is 1-based. With day sizes {3, 5} and levelIndex
  // 4, target is 5: day one covers 3, so the result is day 2, size 5, position 2.
  const int target = std::max(0, levelIndex) + 1;
  Day day;
  int before = 0;
  for (int d = 0;; ++d) {
    // Days past the end of the list reuse its last size, and an empty list means one level per
    // day. The minimum of 1 makes before grow on each pass, so the loop ends.
    const int size = std::max(
        1, NumberOfLevelsInDay.empty()
               ? 1
               : NumberOfLevelsInDay[std::min<std::size_t>(static_cast<std::size_t>(d),
                                                           NumberOfLevelsInDay.size() - 1)]);
    if (before + size >= target) {
      day.number = d + 1;
      day.size = size;
      day.position = target - before;
      return day;
    }
    before += size;
  }
}

int PlainSessionHud::DayNumber(int levelIndex) {
  return DayOf(levelIndex).number;
}

bool PlainSessionHud::IsEndOfTheDay(int levelIndex) {
  const Day day = DayOf(levelIndex);
  return day.position == day.size;
}

void PlainSessionHud::ShowDay(int levelIndex) {
  if (!daysBar) return;
  const Day day = DayOf(levelIndex);
  Transform& dots = daysBar->transform();
  for (std::size_t i = 0; i < dots.childCount(); ++i) {
    GameObject& dot = dots.GetChild(i).gameObject();
    if (dot.name() != "Dot") continue;
    // This is the child index, not a count of dots, so a differently named child placed ahead of
    // them would shift the numbering.
    const int index = static_cast<int>(i);
    dot.SetActive(index < day.size);
    // The day's dots sit centred in the bar.
    if (auto* rect = dot.GetComponent<RectTransform>()) {
      // For a day of 3 the offsets are -1, 0 and 1, giving x = -80, 0 and 80.
      const float offset = static_cast<float>(index) - static_cast<float>(day.size - 1) * 0.5f;
      rect->SetAnchoredPosition({80.0f * offset, 34.0f});
    }
    if (auto* image = dot.GetComponent<Image>()) {
      // Position is 1-based, so the current level's dot is lit too.
      image->color = index < day.position ? uikit::kWax : Color(1, 1, 1, 0.35f);
    }
  }
  if (dayLabel) dayLabel->text = "Day " + std::to_string(day.number);
}

void PlainSessionHud::SetDaysBar(bool on) {
  if (daysBar) daysBar->SetActive(on);
}

void PlainSessionHud::HideOptionsPanel() {
  if (auto* options = FindObjectOfType<qel::ui::OptionsPanel>()) options->Hide();
}

void PlainSessionHud::SetStartScreen(bool on) {
  if (startScreen) startScreen->SetActive(on);
}

void PlainSessionHud::SetInstruction(const LevelData&, std::function<void()> onStart) {
  onStart_ = std::move(onStart);
  SetStartScreen(true);
  // The previous tap disabled the button, so each new instruction must enable it again.
  if (startButton) startButton->interactable = true;
}

PlainSessionHud& PlainSessionHud::Build(Transform& canvas) {
  using namespace uikit;
  GameObject& root = Fill("Session HUD", canvas).gameObject();
  PlainSessionHud& hud = root.AddComponent<PlainSessionHud>();

  RectTransform& screen = Fill("Start Screen", root.transform());
  hud.startScreen = Ref<GameObject>(screen.gameObject());
  Ref<PlainSessionHud> self(hud);
  Button& start = AddButton("Start Button", screen.transform(), {640, 200}, {0, 330}, "TAP TO PLAY",
                            kWax,
                            [self] {
                              if (!self || !self->onStart_) return;
                              // The callback is moved out and cleared before it runs, so a second
                              // tap does nothing and a callback set during go() is kept.
                              auto go = std::move(self->onStart_);
                              self->onStart_ = nullptr;
                              if (self->startButton) self->startButton->interactable = false;
                              go();
                            },
                            {0.5f, 0.0f});
  hud.startButton = Ref<Button>(start);
  DOScale(start.transform(), 1.06f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  Button& skip = AddButton("Skip Button", screen.transform(), {260, 96}, {0, 150}, "SKIP",
                           Color(0.45f, 0.38f, 0.50f, 0.9f),
                           [] {
                             if (GameManager* gm = GameManager::instance.get()) gm->Skip();
                           },
                           {0.5f, 0.0f});
  hud.skipButton = Ref<Button>(skip);

  RectTransform& bar = Box("Days Bar", root.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {620, 150},
                           {0, -330});
  hud.daysBar = Ref<GameObject>(bar.gameObject());
  // Seven dots span x = -240 to 240, the layout ShowDay gives a seven-level day.
  for (int i = 0; i < 7; ++i) {
    RectTransform& dot = Box("Dot", bar.transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {58, 58},
                             {-240.0f + 80.0f * static_cast<float>(i), 34});
    AddImage(dot, UiSprites::Circle(), Color(1, 1, 1, 0.35f));
  }
  return hud;
}

CW_REGISTER_COMPONENT(PlainSessionHud);

}  // namespace cw::content
