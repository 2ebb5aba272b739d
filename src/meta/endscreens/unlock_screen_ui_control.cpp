/*
 * Drives the unlock bar and the new-item screen from the run of levels that holds the player's
 * current level. HandleUnlock picks the layout, empties its bar and looks up the run; after a
 * delay, Init sends the bar and its percent label towards targetPercent. ShowEndScreen fills the
 * item screen from the same _currentData, and the actions given to ConnectEndAction follow the tap
 * on its button. HandleUnlock has to come before Init, because no layout is chosen until then.
 */
#include "meta/endscreens/unlock_screen_ui_control.h"

#include <cmath>

#include "framework/ui/progress_bar.h"
#include "meta/endscreens/unlock_screen_ui_object.h"
#include "meta/meta_session.h"
#include "platform/io/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "services/progress/player_progress.h"

namespace cw {

int UnlockScreenUiControl::GetLevel() {
  return PlayerProgress::Level();
}

const UnlockItemsDataHolder* UnlockScreenUiControl::Holder() const {
  // An installed function has the last word, even when it returns nullptr; the session is asked
  // only when none is set.
  if (holder) return holder();
  const MetaSession* session = MetaSession::Get();
  return session != nullptr ? session->UnlockItems() : nullptr;
}

std::optional<UnlockScreenLevelsData> UnlockScreenUiControl::GetCurrentItemData(int offset) const {
  const UnlockItemsDataHolder* h = Holder();
  if (h == nullptr) return std::nullopt;
  const int level = GetLevel() + offset;
  for (const UnlockScreenLevelsData& data : h->unlockItemsData) {
    // The run is half-open: from 5 with 3 levels covers 5, 6 and 7, but not 8. Where runs overlap,
    // the earlier one in the list wins.
    if (data.from <= level && level < data.from + std::max(1, data.howManyLevels)) return data;
  }
  return std::nullopt;
}

float UnlockScreenUiControl::GetCurrentPercentageRatio(int levelOffset) const {
  if (!_currentData) return 0.0f;
  return static_cast<float>(_currentData->GetCurrentPercent(levelOffset + GetLevel() + 1)) / 100.0f;
}

bool UnlockScreenUiControl::IsUnlockedInLevel(int offset) {
  // A run that was found is kept, so a later call with another offset measures that level against
  // the same run until HandleUnlock looks it up again.
  if (!_currentData) _currentData = GetCurrentItemData(offset);
  if (!_currentData) return false;
  return std::fabs(GetCurrentPercentageRatio(offset) - 1.0f) <= 0.01f;
}

void ProgressBarInLevel::SetSprite(const std::shared_ptr<Sprite>& sprite) const {
  if (fillImage && sprite) fillImage->sprite = sprite;
}

const ProgressBarInLevel* UnlockScreenUiControl::progressBar() const {
  if (progressBar_ < 0 || progressBar_ >= static_cast<int>(progressBars.size())) return nullptr;
  return &progressBars[static_cast<std::size_t>(progressBar_)];
}

void UnlockScreenUiControl::ShowBar(bool shown) const {
  const ProgressBarInLevel* layout = progressBar();
  if (layout != nullptr && layout->progressBar) layout->progressBar->gameObject().SetActive(shown);
}

namespace {
void EmptyFirstFill(const ProgressBarInLevel* layout) {
  if (layout == nullptr || !layout->progressBar || layout->progressBar->fillData.empty()) return;
  qel::ui::ProgressBarFillData& fill = layout->progressBar->fillData.front();
  fill.SetDirectly(0.0f);
  fill.SetRatio(0.0f);
}
}  // namespace

// Takes the first layout whose bar is active in the hierarchy, so the right reward screen must
// already be up when this is called.
void UnlockScreenUiControl::HandleUnlock() {
  progressBar_ = -1;
  for (std::size_t i = 0; i < progressBars.size(); ++i) {
    const Ref<qel::ui::ProgressBar>& bar = progressBars[i].progressBar;
    if (bar && bar->gameObject().activeInHierarchy()) {
      progressBar_ = static_cast<int>(i);
      break;
    }
  }
  const ProgressBarInLevel* layout = progressBar();
  targetImage = layout != nullptr ? layout->fillImage : Ref<Image>();
  EmptyFirstFill(layout);
  if (layout != nullptr && layout->progressBar && !layout->progressBar->fillData.empty()) {
    // Subscribed before the delayed Init sets the ratio, so the effects are ready when the bar
    // reports its fill.
    layout->progressBar->fillData.front().FillEvent.Add(this,
                                                        &UnlockScreenUiControl::OnProgressBarFill);
  }
  _currentData = GetCurrentItemData(0);
  if (_currentData) {
    if (layout != nullptr) layout->SetSprite(_currentData->fillSprite);
    targetPercent = GetCurrentPercentageRatio(0);
  } else {
    ShowBar(false);
  }
  Tweens::DelayedCall(delay, [this] { Init(); }).SetTarget(*this);
}

void UnlockScreenUiControl::Init() {
  const ProgressBarInLevel* layout = progressBar();
  EmptyFirstFill(layout);
  if (unlockItemsScreen) unlockItemsScreen->SetActive(false);
  if (!_currentData) {
    ShowBar(false);
    return;
  }
  ShowBar(true);
  if (layout == nullptr) return;
  layout->SetSprite(_currentData->fillSprite);
  if (layout->progressBar) layout->progressBar->SetRatio(targetPercent, 0);
  // The label cuts its target to an int, so the product is rounded first: 28.999998 would
  // otherwise show as 28 instead of 29.
  if (UnlockScreenUiObject* percent = layout->percent.get()) {
    percent->InitUnlockScreen(0.0f, std::round(targetPercent * 100.0f), layout->fullObjects);
  }
}

void UnlockScreenUiControl::OnProgressBarFill(qel::ui::ProgressBarFillData*) {
  for (const Ref<GameObject>& effect : activateEffectObject) {
    if (effect) effect->SetActive(true);
  }
}

void UnlockScreenUiControl::ShowEndScreen() {
  if (!unlockItemsScreen) return;
  if (unlockItemsText && _currentData) unlockItemsText->text = _currentData->unlockText;
  if (_currentData) {
    if (unlockItemsImage && _currentData->unlockSprite) {
      unlockItemsImage->sprite = _currentData->unlockSprite;
      unlockItemsImage->color = Color::white();
    }
    if (unlockItemsName) unlockItemsName->text = _currentData->itemName;
  }
  unlockItemsScreen->SetActive(true);
}

void UnlockScreenUiControl::ConnectEndAction(std::function<void()> action) {
  if (!action) return;
  endActions_.push_back(std::move(action));
  // The first action attaches the one listener; later actions only join the list, which that
  // listener reads at the tap.
  if (!unlockItemsButton || endActions_.size() > 1) return;
  Ref<UnlockScreenUiControl> self(this);
  unlockItemsButton->onClick.AddListener([self] {
    if (!self || self->tapped_) return;
    // Set before the actions run, so a second tap cannot start them again.
    self->tapped_ = true;
    if (self->unlockItemsButton) self->unlockItemsButton->interactable = false;
    // The loop runs over a copy, since an action may connect further actions or destroy this
    // component while it is going on.
    const auto actions = self->endActions_;
    for (const auto& a : actions) a();
  });
}

CW_REGISTER_COMPONENT(UnlockScreenUiControl);

}  // namespace cw
