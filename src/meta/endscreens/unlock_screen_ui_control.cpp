#include "meta/endscreens/unlock_screen_ui_control.h"

#include <cmath>

#include "meta/meta_session.h"
#include "platform/io/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_tweens.h"
#include "services/progress/player_progress.h"

namespace cw {

int UnlockScreenUiControl::GetLevel() {
  return PlayerProgress::Level();
}

const UnlockItemsDataHolder* UnlockScreenUiControl::Holder() const {
  if (holder) return holder();
  const MetaSession* session = MetaSession::Get();
  return session != nullptr ? session->UnlockItems() : nullptr;
}

std::optional<UnlockScreenLevelsData> UnlockScreenUiControl::GetCurrentItemData(int offset) const {
  const UnlockItemsDataHolder* h = Holder();
  if (h == nullptr) return std::nullopt;
  const int level = GetLevel() + offset;
  for (const UnlockScreenLevelsData& data : h->unlockItemsData) {
    if (data.from <= level && level < data.from + std::max(1, data.howManyLevels)) return data;
  }
  return std::nullopt;
}

float UnlockScreenUiControl::GetCurrentPercentageRatio(int levelOffset) const {
  if (!_currentData) return 0.0f;
  return static_cast<float>(_currentData->GetCurrentPercent(levelOffset + GetLevel() + 1)) / 100.0f;
}

bool UnlockScreenUiControl::IsUnlockedInLevel(int offset) {
  if (!_currentData) _currentData = GetCurrentItemData(offset);
  if (!_currentData) return false;
  return std::fabs(GetCurrentPercentageRatio(offset) - 1.0f) <= 0.01f;
}

void UnlockScreenUiControl::HandleUnlock() {
  if (fillImage) fillImage->fillAmount = 0.0f;
  _currentData = GetCurrentItemData(0);
  if (_currentData) {
    targetPercent = GetCurrentPercentageRatio(0);
  } else if (barObject) {
    barObject->SetActive(false);
  }
  Tweens::DelayedCall(delay, [this] { Init(); }).SetTarget(*this);
}

void UnlockScreenUiControl::Init() {
  if (fillImage) fillImage->fillAmount = 0.0f;
  if (unlockItemsScreen) unlockItemsScreen->SetActive(false);
  if (!_currentData) {
    if (barObject) barObject->SetActive(false);
    return;
  }
  if (barObject) barObject->SetActive(true);
  if (fillImage) DOFillAmount(*fillImage, targetPercent, 0.8f).SetUpdate(true);
  if (percentLabel) {
    percentLabel->text = std::to_string(static_cast<int>(std::lround(targetPercent * 100))) + "%";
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
  if (!unlockItemsButton || endActions_.size() > 1) return;
  Ref<UnlockScreenUiControl> self(this);
  unlockItemsButton->onClick.AddListener([self] {
    if (!self || self->tapped_) return;
    self->tapped_ = true;
    if (self->unlockItemsButton) self->unlockItemsButton->interactable = false;
    const auto actions = self->endActions_;
    for (const auto& a : actions) a();
  });
}

CW_REGISTER_COMPONENT(UnlockScreenUiControl);

}  // namespace cw
